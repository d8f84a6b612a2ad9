/*
 * Feeds hand-made JSON lobby results to a LobbyModel and checks which lobby and room it then
 * answers with. The helpers build the records, parseResult takes them in, and rooms are mostly
 * compared by name, so a failure shows which room came back. A counter on the context's bus tracks
 * the model's announcements, which also pins down when a change stays silent. Each test gets a new
 * context, model and counter, but parses within one test build on the state the previous one left.
 */
#include "core/models/LobbyModel.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// A room of a lobby record, named after its level unless told otherwise.
Json city(qint32 level, Json extra = Json::object()) {
    Json room = {{"name", "L" + std::to_string(level)}, {"level", level}, {"type", "normal"}};
    // Runs after the defaults, so a key in extra replaces the default of the same name: {"type",
    // "slot"} turns the normal room into a slot room.
    room.update(extra);
    return room;
}

Json lobby(const char* key, Json cities, Json extra = Json::object()) {
    Json record = {{"key", key}, {"cities", std::move(cities)}};
    record.update(extra);
    return record;
}

class LobbyModelTest : public ::testing::Test {
protected:
    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<LobbyModel> model = context.injector().make<LobbyModel>();
    int updates = 0;
    // Declared last, so it is destroyed before the counter its handler writes to and before the
    // context whose bus it listens on.
    Subscription counting = context.bus().on(ModelUpdateEvent::LOBBY_MODEL, [this](const EventPtr&) { ++updates; });

    // Turns a missing room into "none", so a test can compare it as text without dereferencing a
    // null pointer.
    static QString nameOf(const GameRoomPtr& room) { return room ? room->name : QStringLiteral("none"); }
};
}  // namespace

TEST_F(LobbyModelTest, RoomForLevelIsTheLastRoomBeforeTheFirstOneAboveTheLevel) {
    model->parseResult(Json::array({lobby("bingo-normal", {city(1), city(5), city(10)})}));
    // For 7 the first room above is L10, so the one before it, L5, is the answer; 10 and 99 have
    // no room above them and get the last one. Level 0 lies below every room and still gets the
    // first instead of none.
    const std::pair<qint32, const char*> cases[] = {{7, "L5"}, {10, "L10"}, {0, "L1"}, {99, "L10"}};
    for (const auto& [level, expected] : cases) EXPECT_EQ(nameOf(model->getRoomForLevel(level)), expected) << level;

    // On equal levels the later room wins: for level 6 the first room above is L10, and the one
    // just before it is "second".
    model->parseResult(
        Json::array({lobby("bingo-normal", {city(5, {{"name", "first"}}), city(5, {{"name", "second"}}), city(10)})}));
    EXPECT_EQ(nameOf(model->getRoomForLevel(6)), "second");
    EXPECT_EQ(nameOf(model->getRoomForLevel(6, true)), "second");
}

TEST_F(LobbyModelTest, NextRoomIsTheFirstPlayableRoomAboveTheLevel) {
    model->parseResult(
        Json::array({lobby("bingo-normal", {city(1), city(5), city(10, {{"isComingSoon", true}}), city(12)}),
                     lobby("bingo-special", {city(20, {{"type", "special-collection"}})})}));
    // L10 is above 5 but coming soon, so it is passed over for L12.
    EXPECT_EQ(nameOf(model->getRoomForNextLevel(5)), "L12");
    // Above means strictly above, so L12 does not answer for its own level, and L20 of the other
    // lobby is not offered either.
    EXPECT_EQ(nameOf(model->getRoomForNextLevel(12)), "none");
    EXPECT_EQ(nameOf(model->getRoomForNextLevel(5, false)), "L12");
    EXPECT_EQ(nameOf(model->getRoomForNextLevel(5, false, QStringLiteral("video-slots"))), "none");
    // L20 of this lobby is above level 5, yet the answer is none: a higher level alone does not
    // make a room count.
    EXPECT_EQ(nameOf(model->getRoomForNextLevel(5, false, QStringLiteral("bingo-special"))), "none");
}

TEST_F(LobbyModelTest, RoomByIndexFallsBackToTheFirstRoomAndIndexNeverGoesNegative) {
    model->parseResult(Json::array({lobby("bingo-normal", {city(1), city(5)}, {{"index", 1}})}));
    EXPECT_EQ(nameOf(model->currentGameRoom()), "L5");
    // Both -1 and 2 lie outside the two rooms and give the first one, so a caller cannot tell a
    // bad index from index 0.
    EXPECT_EQ(nameOf(model->getRoomByIndex(-1)), "L1");
    EXPECT_EQ(nameOf(model->getRoomByIndex(2)), "L1");
    EXPECT_EQ(nameOf(model->getRoomByIndex(1)), "L5");
    model->setCurrentRoomByIndex(-3);
    EXPECT_EQ(model->currentCityIndex(), 0);
    model->setCurrentCityIndex(1);
    EXPECT_EQ(model->currentCityIndex(), 1);
    model->setCurrentGameRoom(model->getRoomByIndex(0));
    EXPECT_EQ(nameOf(model->currentGameRoom()), "L5");
    EXPECT_EQ(updates, 1);  // only the parse: index writes announce nothing
}

TEST_F(LobbyModelTest, LockedRoomsAtOrBelowALevelComeHighestFirst) {
    model->parseResult(
        Json::array({lobby("bingo-normal", {city(3, {{"name", "a"}}), city(8, {{"name", "b"}}),
                                            city(1, {{"unlocked", true}}), city(8, {{"name", "c"}}), city(12)})}));
    QStringList names;
    for (const auto& room : model->retrieveAllLockedRoomsAtOrBelowLevel(10)) names << room->name;
    // Of the five rooms, the one at level 1 is unlocked and the one at 12 is too high. The rest
    // sort downwards as 8, 8, 3, and the two eights keep their order from the record, b before c.
    EXPECT_EQ(names, (QStringList{"b", "c", "a"}));
    // The predicate picks the rooms to leave out, not those to keep: with both eights gone only
    // "a" remains.
    auto noEights = [](const GameRoomPtr& room) { return room->level == 8; };
    ASSERT_EQ(model->retrieveAllLockedRoomsAtOrBelowLevel(10, noEights).size(), 1u);
    EXPECT_TRUE(model->retrieveAllLockedRoomsAtOrBelowLevel(2).empty());
    // None of these records carries a realId; id 0 then finds the first room, while 5 finds
    // nothing.
    EXPECT_EQ(nameOf(model->getRoomByRealCityId(0)), "a");
    EXPECT_EQ(nameOf(model->getRoomByRealCityId(5)), "none");
}

TEST_F(LobbyModelTest, FirstLobbyOfTheResultPicksTheCurrentLobby) {
    model->parseResult(
        Json::array({lobby("classic-slots", {city(1, {{"type", "slot"}})}), lobby("bingo-normal", {city(2)})}));
    EXPECT_TRUE(model->inClassicSlotsLobby());
    EXPECT_FALSE(model->inNormalLobby());
    EXPECT_FALSE(model->inSpecialtyLobby());
    EXPECT_EQ(model->currentLobby()->key, QStringLiteral("classic-slots"));
    EXPECT_TRUE(model->isCurrentRoomClassicSlot());
    EXPECT_TRUE(model->isInitialized());
    EXPECT_EQ(updates, 1);

    // The normal lobby again, with its flag already on: no announcement, yet the new lobby is current.
    model->parseResult(Json::array({lobby("bingo-normal", {city(3)})}));
    EXPECT_EQ(updates, 2);
    model->parseResult(Json::array({lobby("bingo-normal", {city(4)})}));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(nameOf(model->currentGameRoom()), "L4");
    EXPECT_TRUE(model->isCurrentRoomNormalBingo());
    EXPECT_FALSE(model->inClassicSlotsLobby());

    // Writing a flag on selects its lobby and announces; off leaves the lobby where it is.
    model->parseResult(Json::array({lobby("bingo-normal", {city(4)}), lobby("bingo-special", {city(6)})}));
    model->setInSpecialtyLobby(true);
    // The count goes from 2 to 3 here, so the parse above added nothing: its first lobby was the
    // normal one, whose flag was already on.
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(model->isCurrentRoomSpecial());
    model->setInSpecialtyLobby(false);
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(model->isCurrentRoomSpecial());
}

TEST_F(LobbyModelTest, ALaterLobbyOfTheSameKeyReplacesTheEarlierInTheMapOnly) {
    model->parseResult(Json::array(
        {lobby("bingo-normal", {city(1)}), lobby("bingo-special", {city(2)}), lobby("bingo-special", {city(3)})}));
    auto later = model->getLobbyByType(QStringLiteral("bingo-special"));
    EXPECT_EQ(nameOf(later->gameRooms().front()), "L3");
    // The list of lobbies keeps both records of the key, which is why the later one sits at 2 and
    // not at 1.
    EXPECT_EQ(model->getLobbyIndex(later), 2);
    EXPECT_EQ(model->getLobbyIndex(makeVO<LobbyVO>()), -1);
    QStringList all;
    for (const auto& room : model->allCities()) all << room->name;
    // L2 belonged to the replaced lobby, so it is missing here although that lobby is still in the
    // list.
    EXPECT_EQ(all, (QStringList{"L1", "L3"}));
}

TEST_F(LobbyModelTest, WithoutALobbyOrARoomTheQuestionsAnswerZeroFalseOrNone) {
    // Run in three states with no room to offer: before any parse, after an empty result, and with
    // a lobby that has no rooms. The two writes at the end have no check of their own; they must
    // simply return when there is nothing to select.
    auto askEverything = [this] {
        EXPECT_EQ(model->totalCities(), 0);
        EXPECT_EQ(model->currentCityIndex(), 0);
        EXPECT_FALSE(model->isCurrentRoomNormalBingo());
        EXPECT_FALSE(model->isCurrentRoomSpecial());
        EXPECT_FALSE(model->isCurrentRoomClassicSlot());
        EXPECT_FALSE(model->isCurrentRoomLocked());
        EXPECT_FALSE(model->currentGameRoom());
        EXPECT_FALSE(model->getRoomByIndex(0));
        EXPECT_FALSE(model->getRoomForLevel(5));
        EXPECT_FALSE(model->getRoomForNextLevel(5, false));
        EXPECT_TRUE(model->gameRooms().empty());
        model->setCurrentRoomByIndex(2);
        model->setCurrentCityIndex(2);
    };
    askEverything();
    EXPECT_FALSE(model->isInitialized());

    // Filling the model first shows that an empty result clears the earlier lobby and cities
    // instead of leaving them in place.
    model->parseResult(Json::array({lobby("bingo-normal", {city(1)})}));
    model->parseResult(Json::array());
    EXPECT_FALSE(model->currentLobby());
    EXPECT_TRUE(model->allCities().empty());
    askEverything();

    // A lobby with no rooms, and an index past the rooms.
    model->parseResult(Json::array({lobby("bingo-normal", Json::array())}));
    askEverything();
    model->parseResult(Json::array({lobby("bingo-normal", {city(1)}, {{"index", 4}})}));
    // With index 4 and a single room the current room is none, whereas getRoomByIndex(4) falls
    // back to the first room, so the two are not interchangeable.
    EXPECT_FALSE(model->currentGameRoom());
    EXPECT_FALSE(model->isCurrentRoomNormalBingo());
    EXPECT_FALSE(model->isCurrentRoomLocked());
    EXPECT_EQ(nameOf(model->getRoomByIndex(4)), "L1");
}
