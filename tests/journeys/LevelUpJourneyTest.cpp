// A guest's first round in the dev server takes them to level 2: the server's evaluation earns the
// first achievements and the level-up, which the round held back; the end-of-game popup shows the
// celebration, then the achievements, then the level-up with the city it opens, and its go button
// takes the player there. The test plays the round on the server under the client's own session
// (the room screen is not part of this road) and stands in for the room engine: the cards' arrival
// holds level-ups and achievements back, and its last step asks for the evaluation.

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/SessionDTO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Rooms.h"
#include "features/rewards/views/EOGAchievementFrameComponent.h"
#include "features/rewards/views/EOGLevelUpFrameComponent.h"
#include "features/rewards/views/EOGPopupComponent.h"
#include "journeys/ServerRound.h"
#include "support/Driver.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString ROOM = QStringLiteral("city:101:room:0");

TEST(LevelUpJourney, AFirstRoundThatLevelsUpShowsItsAchievementsThenTheLevelUpAndGoesToTheNewCity) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    loginNewGuest(driver, QStringLiteral("Tam_3"));
    collectDailyBonus(driver);
    closeWelcome(driver);
    auto& injector = driver.app().context().injector();
    const auto session = injector.get<ISessionModel>()->session();
    ASSERT_TRUE(session);
    const QString userId = session->userId;
    auto profile = injector.get<IProfileModel>();
    auto lobby = injector.get<ILobbyModel>();
    const GameRoomPtr cairo = lobby->getRoomByRealCityId(102);
    ASSERT_TRUE(cairo);
    ASSERT_FALSE(cairo->unlocked()) << "the second city waits for level 2";

    // A few points short of level 2.
    devserver::Account account = *driver.server().store().account(userId.toLongLong());
    account.xp = 99;
    driver.server().store().save(account);

    ServerRound round(driver, ROOM, session->sessionId, userId);
    ASSERT_EQ(round.call("joinCity", {101, toStd(userId)})["_returnCode"], 0);
    round.runUntil(devserver::round::Countdown);
    const Json bought = round.call("buyCards", {toStd(ROOM), 2, toStd(userId)});
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();
    const Json cards = bought["result"]["cards"];
    const QString roundId = QString::fromStdString(bought["result"]["round"]["id"].get<std::string>());
    // As the cards' arrival does: what the round earns waits for its end.
    injector.get<ILevelUpQueueModel>()->setIsActivated(true);
    injector.get<IAchievementsQueueModel>()->setIsActivated(true);
    round.runUntil(devserver::round::Finishing);

    auto room = injector.get<IGameRoomModel>();
    room->setRoomId(ROOM);
    room->setLastActiveRoundId(roundId);
    room->setLastPlayedRoundId(roundId);
    Json daubs = Json::object();
    for (const Json& card : cards) daubs[card["id"].get<std::string>()] = round.daubsOf(card);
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
    EXPECT_FALSE(injector.get<IAchievementsQueueModel>()->isEmpty()) << "the first round's achievement waits";
    EXPECT_FALSE(injector.get<ILevelUpQueueModel>()->isEmpty()) << "the level-up waits";
    EXPECT_FALSE(driver.find(QStringLiteral("levelUpPopup"))) << "no popup of its own during the round's end";

    auto* popup = qobject_cast<EOGPopupComponent*>(driver.find(QStringLiteral("eogPopup")));
    ASSERT_NE(popup, nullptr);
    QStringList frames{popup->currentSkinState()};
    QObject::connect(popup, &AbstractSkinnableComponent::skinStateChanged,
                     [&] { frames << popup->currentSkinState(); });
    driver.advance(2500);
    driver.tap(QStringLiteral("continueButton"));
    driver.advance(1500);
    auto* achievements =
        qobject_cast<EOGAchievementFrameComponent*>(popup->frame(EOGPopupComponent::ACHIEVEMENT_STATE));
    ASSERT_NE(achievements, nullptr);
    ASSERT_GE(achievements->achievementCount(), 1);
    EXPECT_EQ(achievements->achievementAt(0)->name, "First Steps");
    EXPECT_TRUE(driver.find(QStringLiteral("achievement0")));

    driver.tap(QStringLiteral("continueButton"));
    driver.advance(1500);
    auto* levelUp = qobject_cast<EOGLevelUpFrameComponent*>(popup->frame(EOGPopupComponent::LEVEL_UP_STATE));
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->level(), 2);
    EXPECT_EQ(profile->level(), 2);
    EXPECT_EQ(levelUp->currentSkinState(), EOGLevelUpFrameComponent::CITY_UNLOCKED_STATE);
    EXPECT_EQ(levelUp->roomToGoTo(), cairo);
    EXPECT_TRUE(cairo->unlocked());
    EXPECT_EQ(frames, (QStringList{"celebration", "achievement", "levelup"}));

    // Go: the popup closes and, the player being in no room here, the way leads straight on.
    driver.tap(QStringLiteral("goButton"));
    driver.advance(1000);
    EXPECT_EQ(driver.find(QStringLiteral("eogPopup")), nullptr);
    EXPECT_EQ(lobby->currentGameRoom(), cairo);
    EXPECT_FALSE(driver.find(QStringLiteral("levelUpPopup"))) << "the level-up is shown once";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
