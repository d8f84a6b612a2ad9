// On the dev server: from the lobby, PLAY on a city takes the game area into the room over that
// city; a tap on a buy button of the room view leads the room from its buy states into the round
// with the player's cards; leaving brings the lobby back.

#include "../lobby/LobbyDrive.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BingoStateEvent.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/GameManagerComponent.h"
#include "features/room/views/GameStatusComponent.h"
#include "features/room/views/MessageWindowComponent.h"
#include "support/Finger.h"
#include "support/OutboxChannel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(RoomJourney, PlayEntersTheRoomAndTheGameAreaFollowsTheRoomStates) {
    LobbyDrive drive;
    auto channel = OutboxChannel::install(drive.driver);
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

    // The room view the switcher made holds the buy buttons; two cards, once the room sells them.
    auto room = drive.get<IGameRoomModel>();
    for (int i = 0; i < 120 && !room->isOpenToJoin(); ++i) drive.driver.advance(1000);
    auto account = drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
    drive.get<IProfileModel>()->setToken(account->tokens);
    QQuickItem* gameView =
        area->part(QStringLiteral("gameArea"))->findChild<QQuickItem*>(QStringLiteral("gameComponent"));
    ASSERT_NE(gameView, nullptr) << "the room view is in the application, not only in pictures";
    auto* two = qobject_cast<CardPurchaseComponent*>(drive.driver.find(QStringLiteral("cardPurchase2")));
    ASSERT_NE(two, nullptr);
    // The round's news shows: the connecting look, put on while the room was off the screen,
    // hides the message window only while it is on.
    auto* message = itemOf<MessageWindowComponent>(gameView);
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->messageText().isEmpty());
    EXPECT_TRUE(message->isVisible());
    EXPECT_NE(itemOf<GameStatusComponent>(gameView), nullptr);
    drive.driver.tap(QStringLiteral("cardPurchase2"));
    for (int i = 0; i < 240 && states.last() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS; ++i)
        drive.driver.advance(1000);
    EXPECT_EQ(two->currentSkinState(), CardPurchaseComponent::BOUGHT);
    EXPECT_EQ(room->cardsPlaying(), 2);
    EXPECT_EQ(states.last(), BingoStateEvent::ROUND_RUNNING_WITH_CARDS) << states.join(',').toStdString();
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::GAME_ROOM_STATE);

    drive.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::EXITING_ROOM));
    EXPECT_EQ(area->currentSkinState(), GameManagerComponent::LOBBY_STATE);
    EXPECT_TRUE(drive.driver.find(QStringLiteral("lobbyComponent"))->isVisible());
}

}  // namespace
