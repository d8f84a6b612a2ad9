// The race room list's orders and the reading of a getCities result.

#include "features/race/models/RaceRoomSort.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

namespace caldmere::testing {
namespace {

using C = RaceListColumns;

std::shared_ptr<RaceRoomModel> room(const char* name, int users, int cost, int cards = 1,
                                    const char* length = "short") {
    auto row = std::make_shared<RaceRoomModel>();
    row->parse(Json{{"cardsNumber", cards}, {"maxUsers", 10}, {"length", length}, {"costPerGame", cost}},
               Json{{"id", name}, {"usersNumber", users}, {"name", name}});
    return row;
}

// Rows are models: they are made with an injector at hand.
class RaceRoomSort : public ::testing::Test {
    Context context;
    Injector::Scope scope{context.injector()};
};

QStringList names(const RaceRooms& rooms) {
    QStringList out;
    for (const auto& r : rooms) out << r->name();
    return out;
}

TEST_F(RaceRoomSort, DefaultPutsFullerThenDearerRoomsFirstThenNamesIgnoringCase) {
    const RaceRooms rooms = {room("zed", 3, 5), room("Bay", 3, 9), room("apple", 3, 5), room("Dock", 7, 1)};
    EXPECT_EQ(names(sortRaceRooms(rooms, C::DEFAULT)), (QStringList{"Dock", "Bay", "apple", "zed"}));
    // Any other key, and either direction, is the default order.
    EXPECT_EQ(names(sortRaceRooms(rooms, QStringLiteral("nonsense"), false)),
              (QStringList{"Dock", "Bay", "apple", "zed"}));
}

TEST_F(RaceRoomSort, NamesAscendIgnoringCaseAndDescendByCharacterCodes) {
    const RaceRooms rooms = {room("Zeta", 1, 1), room("alpha", 1, 1), room("Beta", 1, 1)};
    EXPECT_EQ(names(sortRaceRooms(rooms, C::NAME_COLUMN, true)), (QStringList{"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(names(sortRaceRooms(rooms, C::NAME_COLUMN, false)), (QStringList{"alpha", "Zeta", "Beta"}));
}

TEST_F(RaceRoomSort, EachColumnBreaksItsTiesWithItsFixedKeys) {
    const RaceRooms rooms = {room("a", 2, 5, 3, "long"), room("b", 6, 5, 2, "short"), room("c", 6, 9, 3, "Long"),
                             room("d", 1, 1, 2, "short")};
    struct Row {
        QString field;
        bool up;
        QStringList order;
    };
    const std::vector<Row> table = {
        {C::COST_COLUMN, true, {"d", "b", "a", "c"}},    {C::COST_COLUMN, false, {"c", "b", "a", "d"}},
        {C::CARDS_COLUMN, true, {"b", "d", "c", "a"}},   {C::CARDS_COLUMN, false, {"c", "a", "b", "d"}},
        {C::LENGTH_COLUMN, true, {"c", "a", "b", "d"}},   // "long" and "Long" tie ignoring case
        {C::LENGTH_COLUMN, false, {"b", "d", "a", "c"}},  // by codes: "short" > "long" > "Long"
        {C::PLAYERS_COLUMN, true, {"d", "a", "c", "b"}}, {C::PLAYERS_COLUMN, false, {"c", "b", "a", "d"}},
    };
    for (const Row& row : table)
        EXPECT_EQ(names(sortRaceRooms(rooms, row.field, row.up)), row.order) << row.field.toStdString() << row.up;
}

TEST_F(RaceRoomSort, ACitiesResultGivesOneRowPerRoomInOrderAndSkipsCitiesWithoutRooms) {
    const Json result = Json::array(
        {Json{{"id", "c1"},
              {"name", "Old Mill"},
              {"costPerGame", 4},
              {"maxUsers", 2},
              {"rooms", Json::array({Json{{"id", "r1"}, {"name", "A"}, {"usersNumber", 2}},
                                     Json{{"id", "r2"}, {"name", "B"}}})}},
         Json{{"id", "c2"}, {"rooms", Json::array()}}, Json{{"id", "c3"}}, nullptr,
         Json{{"id", "c4"}, {"rooms", Json::array({Json{{"id", "r3"}}, Json{{"id", "r4"}}, Json{{"id", "r5"}}})}}});
    const RaceRooms rows = parseRaceCities(result);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->cityName(), "Old Mill");
    EXPECT_EQ(rows[0]->costPerGame(), 4);
    EXPECT_TRUE(rows[0]->isFull());
    EXPECT_FALSE(rows[1]->isFull());
    EXPECT_EQ(rows[4]->roomId(), "r5");
    EXPECT_EQ(rows[4]->cityId(), "c4");
}

}  // namespace
}  // namespace caldmere::testing
