// On the dev server: from the lobby, PLAY on a city takes the game area into the room over that
// city; buying cards leads the room from its buy states into the round with the player's cards;
// leaving brings the lobby back.

#include "../lobby/LobbyDrive.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/room/views/GameManagerComponent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(RoomJourney, DISABLED_PlayEntersTheRoomAndTheGameAreaFollowsTheRoomStates) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    drive.showCity(0);
    auto* area = qobject_cast<GameManagerComponent*>(drive.driver.find(GameManagerComponent::OBJECT_NAME));
    ASSERT_NE(area, nullptr);
    QStringList states;
    auto watch = drive.bus().on(ModelUpdateEvent::BINGO_STATE_MODEL, [&](const EventPtr&) {
        const QString state = drive.get<IBingoStateModel>()->currentState();
        if (states.isEmpty() || states.last() != state) states << state;
    });

    drive.driver.tap(QStringLiteral("playButton"));
    drive.driver.advance(3000);
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::GAME_ROOM_STATE);
    EXPECT_TRUE(drive.get<IGameRoomModel>()->inGameRoom());
    EXPECT_TRUE(area->cityAssetLinkage().startsWith(GameManagerComponent::BACKGROUND_PREFIX));
    EXPECT_TRUE(states.contains(BingoStateEvent::ENTERED_ROOM)) << states.join(',').toStdString();

    // Buy two cards as the room view does, once the room takes purchases.
    auto room = drive.get<IGameRoomModel>();
    for (int i = 0; i < 120 && !room->isOpenToJoin(); ++i) drive.driver.advance(1000);
    bool bought = false;
    drive.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::PURCHASE_CARDS,
        Json{{"userId", drive.get<IProfileModel>()->userId().toStdString()},
             {"roomId", room->roomId().toStdString()},
             {"cardsToPurchase", 2}},
        [&](const Json&) { bought = true; }, [](const ServiceFault&) { return QStringLiteral("no cards"); }));
    for (int i = 0; i < 240 && states.last() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS; ++i)
        drive.driver.advance(1000);
    EXPECT_TRUE(bought);
    EXPECT_EQ(states.last(), BingoStateEvent::ROUND_RUNNING_WITH_CARDS) << states.join(',').toStdString();
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::GAME_ROOM_STATE);

    drive.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::EXITING_ROOM));
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::LOBBY_STATE);
    EXPECT_TRUE(drive.driver.find(QStringLiteral("lobbyComponent"))->isVisible());
}

}  // namespace
