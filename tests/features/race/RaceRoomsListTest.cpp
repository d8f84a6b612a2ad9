// The race room list on the screen: the rooms of a reply in the default order, the headers' sorts
// by real clicks, the selection, the join from the button and from a double click with its cost,
// and a failed list that stops waiting.

#include "../round/RoundFixture.h"

#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/ServiceHandlers.h"
#include "features/race/views/RaceRoomsList.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QTest>

namespace caldmere::testing {
namespace {

class RaceRoomsListTest : public ::testing::Test {
protected:
    RaceRoomsListTest() {
        QQuickItem* screens = f.driver.app().stage()->screens();
        list = makeComponent<RaceRoomsList>(screens, QStringLiteral("RaceRoomsListSkin"));
        list->setObjectName(QStringLiteral("raceRoomsList"));
        list->setZ(1000);
        list->setPosition({40, 40});
        list->setSize({820, 520});
        f.driver.advance(100);
        room = f.get<IGameRoomModel>();
    }
    ~RaceRoomsListTest() override { delete list; }

    static Json city(const char* id, const char* name, int cost, int cards, const char* length, Json rooms) {
        return {{"id", id},         {"name", name},        {"cardsNumber", cards},     {"maxUsers", 10},
                {"length", length}, {"costPerGame", cost}, {"rooms", std::move(rooms)}};
    }
    static Json roomOf(const char* id, const char* name, int users) {
        return {{"id", id}, {"name", name}, {"usersNumber", users}};
    }
    // Refresh through the button, answered with two cities of two and three rooms and two cities
    // that give none.
    void load() {
        f.driver.tap(QStringLiteral("refreshButton"));
        ASSERT_FALSE(f.service->calls.empty());
        ASSERT_EQ(f.service->last().method, QStringLiteral("getCities"));
        EXPECT_TRUE(list->isLoading());
        const Json result = Json::array(
            {city("c1", "Harbour Town", 4, 2, "short", {roomOf("r1", "Quayside", 6), roomOf("r2", "anchor Row", 10)}),
             city("c2", "Old Mill", 9, 3, "long",
                  {roomOf("r3", "Millpond", 6), roomOf("r4", "Granary", 2), roomOf("r5", "Waterwheel", 0)}),
             city("c3", "Empty", 1, 1, "short", Json::array()), Json{{"id", "c4"}, {"name", "No rooms"}}});
        f.service->last().onResult(Json{{"result", result}});
        f.driver.advance(100);
    }
    QStringList names() const {
        QStringList out;
        for (const auto& row : list->dataProvider()) out << row->name();
        return out;
    }
    QPointF centre(const QString& name) {
        QQuickItem* item = f.driver.find(name);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
    }

    RoundFixture f;
    RaceRoomsList* list = nullptr;
    std::shared_ptr<IGameRoomModel> room;
};

TEST_F(RaceRoomsListTest, ARefreshListsEveryRoomInTheDefaultOrderAndTheHeadersSortByTheirColumns) {
    load();
    EXPECT_FALSE(list->isLoading());
    // More players first; equal players, the dearer room; then the names.
    EXPECT_EQ(names(), QStringList({"anchor Row", "Millpond", "Quayside", "Granary", "Waterwheel"}));
    EXPECT_EQ(list->selectedIndex(), 0);
    auto* first = qobject_cast<RaceRoomListIR*>(f.driver.find(QStringLiteral("raceRoom0")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->roomName(), QStringLiteral("anchor Row"));
    EXPECT_EQ(first->roomIconLinkage(), QStringLiteral("BRaceLocationIconHarbourTown"));
    EXPECT_EQ(first->playersFrame(), 11);
    EXPECT_EQ(first->cost(), 4);
    EXPECT_TRUE(first->selected());

    // Cost: descending first, then each click reverses.
    const QStringList byCost[] = {{"Millpond", "Granary", "Waterwheel", "anchor Row", "Quayside"},
                                  {"anchor Row", "Quayside", "Millpond", "Granary", "Waterwheel"},
                                  {"Millpond", "Granary", "Waterwheel", "anchor Row", "Quayside"}};
    for (const QStringList& expected : byCost) {
        f.driver.tap(QStringLiteral("header_costColumn"));
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(list->selectedIndex(), 0);
    }
    // Names: ascending first, without case; descending by character codes.
    f.driver.tap(QStringLiteral("header_nameColumn"));
    auto* costHeader = qobject_cast<RaceListHeaderIR*>(f.driver.find(QStringLiteral("header_costColumn")));
    ASSERT_TRUE(costHeader);
    EXPECT_FALSE(costHeader->selected());
    EXPECT_EQ(costHeader->direction(), -1);
    EXPECT_EQ(names(), QStringList({"anchor Row", "Granary", "Millpond", "Quayside", "Waterwheel"}));
    f.driver.tap(QStringLiteral("header_nameColumn"));
    EXPECT_EQ(names(), QStringList({"anchor Row", "Waterwheel", "Quayside", "Millpond", "Granary"}));

    // A new reply resets the order and the headers.
    load();
    EXPECT_EQ(list->selectedHeader(), -1);
    EXPECT_EQ(names().first(), QStringLiteral("anchor Row"));
}

TEST_F(RaceRoomsListTest, TheJoinButtonJoinsTheSelectedRoomAtItsCostAndADoubleClickJoinsThatRow) {
    // Nothing is selected before the first reply: the button does nothing.
    const size_t asked = f.service->calls.size();
    list->joinTableClickHandler();
    EXPECT_EQ(f.service->calls.size(), asked);

    load();
    // Picking the third row (Quayside, 4 tokens), then the join button.
    QTest::mousePress(f.driver.window(), Qt::LeftButton, {}, centre(QStringLiteral("raceRoom2")).toPoint());
    QTest::mouseRelease(f.driver.window(), Qt::LeftButton, {}, centre(QStringLiteral("raceRoom2")).toPoint());
    f.driver.advance(10);
    EXPECT_EQ(list->selectedIndex(), 2);
    f.driver.tap(QStringLiteral("joinButton"));
    EXPECT_TRUE(room->isRace());
    EXPECT_EQ(room->cardCost(), 4);
    EXPECT_EQ(room->raceGameCost(), 4);
    ASSERT_TRUE(room->raceRoomModel());
    EXPECT_EQ(room->raceRoomModel()->roomId(), QStringLiteral("r1"));
    EXPECT_EQ(f.service->last().method, QStringLiteral("joinRoom"));
    EXPECT_EQ(f.state(), BingoStateEvent::GAME_CONNECTING);

    // A double click on the full room (the first row) joins it; the price is the selected room's.
    const size_t before = f.service->calls.size();
    QTest::mouseDClick(f.driver.window(), Qt::LeftButton, {}, centre(QStringLiteral("raceRoom1")).toPoint());
    f.driver.advance(10);
    ASSERT_EQ(f.service->calls.size(), before + 1);
    EXPECT_EQ(f.service->last().method, QStringLiteral("joinRoom"));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(room->cardCost(), 9);
}

TEST_F(RaceRoomsListTest, AFailedListStopsLoadingAndLeavesTheTableEmpty) {
    load();
    f.driver.tap(QStringLiteral("refreshButton"));
    EXPECT_TRUE(list->dataProvider().empty());
    // Three attempts, half a second apart, then the fault.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(f.service->last().method, QStringLiteral("getCities"));
        EXPECT_TRUE(list->isLoading());
        f.service->last().onFault(ServiceFault{QStringLiteral("down"), QStringLiteral("GameRoomService"), 500});
        f.driver.advance(600);
    }
    EXPECT_FALSE(list->isLoading());
    EXPECT_TRUE(list->dataProvider().empty());
    EXPECT_TRUE(f.driver.find(QStringLiteral("emptyLabel")));
}

}  // namespace
}  // namespace caldmere::testing
