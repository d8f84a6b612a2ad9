// A round played on the dev server earns its achievements for real: they arrive while the round
// holds the queue, wait there with their one-time tokens locked out of the balance, and show one by
// one once the player leaves the room, after which the balance is the server's.

#include "ProfileFixture.h"

#include "core/contracts/IGameRoomModel.h"
#include "core/events/ServiceEvent.h"
#include "core/records/JsonRead.h"
#include "devserver/lib/Store.h"
#include "features/profile/views/AchievementPopupComponent.h"
#include "journeys/ServerRound.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString ROOM = QStringLiteral("city:101:room:0");

TEST(ProfileEarnedInARound, HeldWithItsTokensLockedAndShownAfterwards) {
    SignedIn f;
    const QString userId = f.userId();
    auto profile = f.get<IProfileModel>();
    auto queue = f.get<IAchievementsQueueModel>();
    const qint32 tokensBefore = profile->token();

    ServerRound round(f.driver, ROOM, f.sessionId(), userId);
    ASSERT_EQ(round.call("joinCity", {101, toStd(userId)})["_returnCode"], 0);
    round.runUntil(devserver::round::Countdown);
    const Json bought = round.call("buyCards", {toStd(ROOM), 4, toStd(userId)});
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();
    // The cards are the player's: the round holds the queue from here, as the cards' arrival does.
    queue->setIsActivated(true);
    const Json cards = bought["result"]["cards"];
    const QString roundId = QString::fromStdString(bought["result"]["round"]["id"].get<std::string>());
    round.runUntil(devserver::round::CallingNumbers);
    std::set<std::string> claimed;
    while (round.room().round.state == devserver::round::CallingNumbers && claimed.empty()) {
        f.driver.advance(250);
        for (const Json& card : cards)
            if (round.wins(card)) {
                const Json answer =
                    round.call("bingo", {toStd(roundId), card["id"], round.daubsOf(card), toStd(userId)});
                if (answer["_returnCode"] == 0) claimed.insert(card["id"].get<std::string>());
                break;
            }
    }
    ASSERT_FALSE(claimed.empty()) << "the player called a good bingo";
    round.runUntil(devserver::round::Finishing);

    // The evaluation's reply brings the earned achievements as the channel would.
    auto room = f.get<IGameRoomModel>();
    room->setRoomId(ROOM);
    room->setLastActiveRoundId(roundId);
    room->setLastPlayedRoundId(roundId);
    Json daubs = Json::object();
    for (const Json& card : cards)
        if (!claimed.count(card["id"].get<std::string>())) daubs[card["id"].get<std::string>()] = round.daubsOf(card);
    bool evaluated = false;
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::EVALUATE_RESULTS, daubs, [&](const Json&) { evaluated = true; },
        [](const ServiceFault&) { return QString(); }));
    f.driver.advance(500);
    ASSERT_TRUE(evaluated);

    QStringList held;
    for (const auto& achievement : queue->achievements()) held << achievement->name;
    ASSERT_TRUE(held.contains(QStringLiteral("First Steps"))) << held.join(", ").toStdString();
    ASSERT_TRUE(held.contains(QStringLiteral("Bingo!"))) << held.join(", ").toStdString();
    EXPECT_EQ(f.driver.find(QStringLiteral("achievementPopup")), nullptr) << "nothing interrupts the round";
    qint32 locked = 0;
    for (const auto& achievement : queue->achievements())
        locked += jsonread::wholeNumber(achievement->oneTimeAward, "tokens");
    EXPECT_GT(locked, 0);
    // The balance that came with them is stored; their one-time tokens are out of it, and only they.
    const qint32 serverTokens = f.driver.server().store().account(userId.toLongLong())->tokens;
    EXPECT_NE(serverTokens, tokensBefore);
    EXPECT_EQ(profile->token(), serverTokens - locked) << "the one-time tokens are out of the balance";

    // Leaving the room ends the hold: each shows in the order it came, and the lock goes.
    queue->setIsActivated(false);
    EXPECT_EQ(profile->token(), serverTokens);
    f.driver.advance(1500);
    QStringList shown;
    for (int guard = 0; guard < 10; ++guard) {
        // The round's level-up may come first; it closes as a player would close it.
        if (f.driver.find(QStringLiteral("levelUpPopup"))) {
            f.driver.tap(QStringLiteral("continueButton"));
            f.driver.advance(1500);
            continue;
        }
        auto* popup = qobject_cast<AchievementPopupComponent*>(f.driver.find(QStringLiteral("achievementPopup")));
        if (!popup) break;
        shown << popup->achievementName();
        f.driver.tap(QStringLiteral("continueButton"));
        f.driver.advance(1500);
    }
    EXPECT_EQ(shown, held);
    const auto account = f.driver.server().store().account(userId.toLongLong());
    EXPECT_EQ(profile->token(), account->tokens) << "the last message's balance is the server's";
    EXPECT_EQ(f.get<IAchievementModel>()->achievementOwnedCount(), int(held.size()));
    f.expectNoProblems();
}

}  // namespace
