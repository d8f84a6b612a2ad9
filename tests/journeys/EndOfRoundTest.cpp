// A guest's round in the dev server ends with a win: the client asks the server for the round's
// result, the end-of-game popup shows the celebration, the chests open with the player's keys on
// the server, and continue closes the popup and hands the round's outcome to the profile. The test
// plays the round on the server under the client's own session (the room screen is not part of this
// road) and stands in for the room engine's last step, which asks for the evaluation.

#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/SessionDTO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Rooms.h"
#include "features/rewards/views/EOGPopupComponent.h"
#include "features/rewards/views/EOGTreasureChestFrameComponent.h"
#include "features/rewards/views/TreasureChestIR.h"
#include "journeys/ServerRound.h"
#include "support/Driver.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString ROOM = QStringLiteral("city:101:room:0");

TEST(EndOfRound, AWonRoundsPopupShowsItsFramesInOrderOpensTheChestsAndContinues) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    loginNewGuest(driver, QStringLiteral("Wyn_7"));
    collectDailyBonus(driver);
    closeWelcome(driver);
    auto& injector = driver.app().context().injector();
    const auto session = injector.get<ISessionModel>()->session();
    ASSERT_TRUE(session);
    const QString userId = session->userId;
    auto profile = injector.get<IProfileModel>();

    // Two keys, on the server and as the client knows them.
    devserver::Account account = *driver.server().store().account(userId.toLongLong());
    account.keys = 2;
    driver.server().store().save(account);
    profile->setKeys(2);

    ServerRound round(driver, ROOM, session->sessionId, userId);
    ASSERT_EQ(round.call("joinCity", {101, toStd(userId)})["_returnCode"], 0);
    round.runUntil(devserver::round::Countdown);
    const Json bought = round.call("buyCards", {toStd(ROOM), 4, toStd(userId)});
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();
    const Json cards = bought["result"]["cards"];
    const QString roundId = QString::fromStdString(bought["result"]["round"]["id"].get<std::string>());
    round.runUntil(devserver::round::CallingNumbers);
    std::set<std::string> claimed;
    while (round.room().round.state == devserver::round::CallingNumbers && claimed.empty()) {
        driver.advance(250);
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

    // The room engine's last step: the evaluation of the cards without a bingo, then its event.
    auto room = injector.get<IGameRoomModel>();
    room->setRoomId(ROOM);
    room->setLastActiveRoundId(roundId);
    room->setLastPlayedRoundId(roundId);
    Json daubs = Json::object();
    for (const Json& card : cards)
        if (!claimed.count(card["id"].get<std::string>())) daubs[card["id"].get<std::string>()] = round.daubsOf(card);
    bool evaluated = false;
    driver.app().context().bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::EVALUATE_RESULTS, daubs,
        [&](const Json& reply) {
            room->setRoundResultDTO(makeDTO<RoundResultDTO>(reply["result"]));
            evaluated = true;
            driver.app().context().bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EVALUATE_RESULTS));
        },
        [](const ServiceFault&) { return QString(); }));
    driver.advance(500);
    ASSERT_TRUE(evaluated);
    const auto result = room->roundResultDTO();
    ASSERT_FALSE(result->rankArray.empty());
    ASSERT_GT(result->treasureChests, 0) << "the round paid chests";

    auto* popup = qobject_cast<EOGPopupComponent*>(driver.find(QStringLiteral("eogPopup")));
    ASSERT_NE(popup, nullptr);
    QStringList frames{popup->currentSkinState()};
    QObject::connect(popup, &AbstractSkinnableComponent::skinStateChanged,
                     [&] { frames << popup->currentSkinState(); });
    driver.advance(2500);
    EXPECT_EQ(popup->coins(), result->coin);
    EXPECT_EQ(popup->xp(), result->xp);

    driver.tap(QStringLiteral("openChestsButton"));
    driver.advance(6000);
    auto* chests = popup->treasureChestFrame();
    ASSERT_NE(chests, nullptr);
    const int opened = std::min(2, result->treasureChests);
    EXPECT_EQ(chests->chestsToOpen(), opened);
    for (int i = 0; i < opened; ++i) EXPECT_TRUE(chests->chestView(i)->opened()) << "chest " << i;
    const auto after = driver.server().store().account(userId.toLongLong());
    EXPECT_EQ(after->keys, profile->keys()) << "the keys the chests took and any they held";

    driver.tap(QStringLiteral("continueButton"));
    driver.advance(500);
    EXPECT_EQ(frames, (QStringList{"celebration", "treasureChest"}));
    EXPECT_EQ(driver.find(QStringLiteral("eogPopup")), nullptr);
    EXPECT_EQ(profile->coin(), after->coins) << "the round's and the chests' coins reach the profile";
    EXPECT_FALSE(room->disablePurchasing());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
