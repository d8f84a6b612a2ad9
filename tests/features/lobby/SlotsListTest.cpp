// The slot-machine list: its pages of three, the items' pictures and locks, and the one-tap lock.

#include "LobbyDrive.h"

#include "core/events/SlotsEvent.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

TEST(SlotsList, PagesOfThreeFillAShortLastPageFromThePageBefore) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    auto lobbies = drive.get<ILobbyModel>();
    const LobbyPtr slots = lobbies->getLobbyByType(LobbyVO::SLOTS_CLASSIC);
    ASSERT_TRUE(slots);
    SlotsGameListComponent* list = drive.lobby()->casinoGameSelector();
    ASSERT_TRUE(list);
    const auto names = [&list] {
        QStringList out;
        for (const GameRoomPtr& room : list->dataProvider()) out << room->key;
        return out.join(u',');
    };
    // The server's five machines: two pages, the second one the last three.
    list->openPage(1);
    EXPECT_EQ(names(), QStringLiteral("lucky-sevens,fruit-fiesta,gold-rush"));
    EXPECT_TRUE(list->isFirstPage());
    EXPECT_FALSE(list->isLastPage());
    drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    drive.driver.tap(QStringLiteral("rightArrow"));
    EXPECT_EQ(names(), QStringLiteral("gold-rush,diamond-deluxe,pirate-treasure"));
    EXPECT_TRUE(list->isLastPage());
    EXPECT_EQ(list->pageCount(), 2);
    // A lobby-model update keeps the page shown.
    lobbies->setInClassicSlotsLobby(true);
    EXPECT_EQ(list->page(), 2);

    // Seven, four and two machines.
    struct Case {
        int machines, page;
        QString shown;
        bool first, last;
    } cases[] = {{7, 2, "4,5,6", false, false},
                 {7, 3, "5,6,7", false, true},
                 {4, 2, "2,3,4", false, true},
                 {2, 1, "1,2", true, true}};
    for (const Case& c : cases) {
        Json machines = Json::array();
        for (int i = 1; i <= c.machines; ++i)
            machines.push_back({{"key", std::to_string(i)}, {"type", "slot"}, {"level", i}, {"unlocked", true}});
        lobbies->parseResult(Json::array(
            {{{"key", "bingo-normal"}, {"cities", Json::array()}}, {{"key", "classic-slots"}, {"cities", machines}}}));
        list->openPage(c.page);
        EXPECT_EQ(names(), c.shown) << c.machines << " machines, page " << c.page;
        EXPECT_EQ(list->isFirstPage(), c.first);
        EXPECT_EQ(list->isLastPage(), c.last);
    }
}

TEST(SlotsList, AMachineShowsItsPictureAndLockAndOneTapConnectsOnce) {
    LobbyDrive drive;
    drive.login(QStringLiteral("Ann_1"));
    drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    QStringList connected;
    auto connecting = drive.bus().on(SlotsEvent::CONNECTING, [&](const EventPtr& event) {
        connected << *static_cast<const AbstractEvent*>(event.get())->dataAs<QString>();
    });
    SlotsGameListComponent* list = drive.lobby()->casinoGameSelector();
    auto* open = list->part<ClassicSlotsGameIRComponent>(QStringLiteral("item0"));
    auto* closed = list->part<ClassicSlotsGameIRComponent>(QStringLiteral("item1"));
    ASSERT_TRUE(open && closed);
    EXPECT_FALSE(open->isLocked());
    EXPECT_TRUE(closed->isLocked());
    EXPECT_EQ(closed->lockedText(), QStringLiteral("Unlocks at level 3"));

    // A closed machine ignores the tap; an open one connects, and locks every item for 3 s.
    drive.driver.tap(QStringLiteral("item1"));
    drive.driver.tap(QStringLiteral("item0"));
    drive.driver.tap(QStringLiteral("item0"));
    EXPECT_EQ(connected, QStringList{open->room()->realCityId});
    EXPECT_EQ(drive.get<ILobbyModel>()->currentCasinoGame(), open->room());
    // The machine opens over the lobby, so the press after the 3 s goes to the item itself.
    drive.driver.advance(3000);
    open->click();
    EXPECT_EQ(connected.size(), 2);

    // A machine given its data before its picture part exists still shows the picture.
    const GameRoomPtr machine = open->room();
    auto* late = new ClassicSlotsGameIRComponent();
    late->setRoom(machine);
    late->setParentItem(drive.driver.app().stage()->overlay());
    auto* status = static_cast<QQmlParserStatus*>(late);
    status->classBegin();
    status->componentComplete();
    auto* icon = late->part<BitmapLoaderVisualElement>(QStringLiteral("gameIcon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentUrl(), machine->imageUrl);
    delete late;

    // Coming soon wins over an open level.
    const LobbyPtr slots = drive.get<ILobbyModel>()->getLobbyByType(LobbyVO::SLOTS_CLASSIC);
    GameRoomPtr soon = slots->gameRooms().back();
    soon->setUnlocked(true);
    open->setRoom(soon);
    EXPECT_TRUE(open->isLocked());
    EXPECT_TRUE(open->isComingSoon());
    EXPECT_EQ(open->lockedText(), QStringLiteral("Coming soon"));
}

}  // namespace
