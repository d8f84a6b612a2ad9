// The race lobby's rooms from the dev server in the race room list: a refresh lists them, a header
// sorts them, and the join button joins the topmost room: the room becomes a race room, the server's
// race character is the player's and the room's channel opens.

#include "features/lobby/LobbyDrive.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BingoStateEvent.h"
#include "core/util/SymbolRegistry.h"
#include "features/race/views/RaceRoomsList.h"
#include "support/OutboxChannel.h"
#include "support/Symbols.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsRaceRooms : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsRaceRooms, ListedSortedAndJoined) {
    LobbyDrive drive(GetParam());
    Driver& driver = drive.driver;
    auto channel = OutboxChannel::install(driver);
    auto& injector = driver.app().context().injector();
    defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                          driver.app().engine());
    drive.login(QStringLiteral("Rosa_7"));
    driver.advance(500);

    // The edition's lobby would place the list; the journey places it over the lobby.
    QQuickItem* screens = driver.app().stage()->screens();
    auto* list = makeComponent<RaceRoomsList>(screens, QStringLiteral("RaceRoomsListSkin"));
    list->setZ(1000);
    list->setSize({820, AbstractSkinnableComponent::isPhone() ? 440.0 : 520.0});
    list->setPosition({(screens->width() - list->width()) / 2, (screens->height() - list->height()) / 2 + 10});
    driver.advance(100);

    driver.tap(QStringLiteral("refreshButton"));
    driver.advance(500);
    ASSERT_EQ(list->dataProvider().size(), 5u);
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("anchor Row"));

    // Fewest players first after two clicks on the players' header.
    driver.tap(QStringLiteral("header_playersColumn"));
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("anchor Row"));
    driver.tap(QStringLiteral("header_playersColumn"));
    EXPECT_EQ(list->dataProvider().front()->name(), QStringLiteral("Waterwheel"));
    driver.advance(200);
    driver.shot(QStringLiteral("race-rooms"));

    auto room = drive.get<IGameRoomModel>();
    driver.tap(QStringLiteral("joinButton"));
    EXPECT_TRUE(room->isRace());
    EXPECT_EQ(room->cardCost(), 9);
    driver.advance(1500);
    EXPECT_EQ(room->roomId(), QStringLiteral("race:2:room:3"));
    EXPECT_TRUE(channel->channels().contains(QStringLiteral("race:2:room:3")));
    EXPECT_GE(drive.get<IProfileModel>()->characterId(), 1);
    EXPECT_NE(drive.get<IBingoStateModel>()->currentState(), BingoStateEvent::CONNECT_FAILED);
    delete list;
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRaceRooms, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
