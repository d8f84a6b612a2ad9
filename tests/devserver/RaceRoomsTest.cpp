// The race lobby: its cities with their rooms, and joining one of its rooms.

#include "ServerFixture.h"

namespace caldmere::devserver::testing {
namespace {

// Adds nothing to the plain server fixture. Unlike RoomTest it writes no rules or lobby files, so
// the counts, prices and room ids in the tests depend on the lobby data the server is set up with.
class DevServerRaceRooms : public ServerTest {};

TEST_F(DevServerRaceRooms, TheRaceLobbyListsItsRoomsAndAJoinAnswersTheRoomAndTheRaceCharacter) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-1"));
    const Json cities =
        call(QStringLiteral("GameRoomService"), QStringLiteral("getCities"), {"bingo-fenn-race-rooms"}, ann.session);
    ASSERT_EQ(cities["_returnCode"], 0) << cities.dump();
    ASSERT_EQ(cities["result"].size(), 2u);
    EXPECT_EQ(cities["result"][1]["rooms"].size(), 3u);
    EXPECT_EQ(cities["result"][1]["costPerGame"], 9);

    const Json joined = call(QStringLiteral("GameRoomService"), QStringLiteral("joinRoom"),
                             {"race:2:room:2", jsonText(ann.id)}, ann.session);
    ASSERT_EQ(joined["_returnCode"], 0) << joined.dump();
    EXPECT_EQ(joined["result"]["room"]["id"], "race:2:room:2");
    // A round without calls answers with an empty list, not with null or a missing field.
    EXPECT_EQ(joined["result"]["round"]["calledNumbers"], Json::array());
    // The test asks for a character of 1 or higher and does not pin down which one is given.
    EXPECT_GE(joined["result"]["user"]["characterId"].get<int>(), 1);
    EXPECT_EQ(joined["result"]["user"]["id"], jsonText(ann.id));

    // Another player's id, an unknown lobby and an unknown room are refused.
    EXPECT_NE(call(QStringLiteral("GameRoomService"), QStringLiteral("joinRoom"), {"race:2:room:2", "other"},
                   ann.session)["_returnCode"],
              0);
    EXPECT_NE(call(QStringLiteral("GameRoomService"), QStringLiteral("getCities"), {"no-such-lobby"},
                   ann.session)["_returnCode"],
              0);
    EXPECT_NE(call(QStringLiteral("GameRoomService"), QStringLiteral("joinRoom"), {"race:9:room:9", jsonText(ann.id)},
                   ann.session)["_returnCode"],
              0);
}

// Runs the race calls from a table. A room that exists answers -9 to each of the four methods
// while its round waits, and an id that is no race room answers -201, whether it is unknown or
// belongs to the bingo lobby.
TEST_F(DevServerRaceRooms, TheCallsOfARaceRoomAreAnsweredAndRefusedWhileItsRoundWaitsForPlayers) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-1"));
    const Json id = jsonText(ann.id);
    struct Case {
        const char* method;
        Json parameters;
        int code;
    };
    // The player's own id is sent in every row, so the code is decided by the room and its round,
    // not by permission.
    const Case cases[] = {
        {"buyCards", {"race:1:room:1", "3", id}, -9},
        {"bingo", {"race:1:room:1:round:1", "card-1", Json::object(), id}, -9},
        {"evaluateResult", {"race:1:room:1:round:1", Json::object(), id}, -9},
        {"usePowerUp", {"race:1:room:1:round:1", 2, "7", id}, -9},
        // A room of the bingo lobby, or none at all, is no race room.
        {"buyCards", {"no-such-room", "3", id}, -201},
        {"bingo", {"bingo-normal:1:round:1", "card-1", Json::object(), id}, -201},
    };
    for (const Case& each : cases) {
        const Json answer =
            call(QStringLiteral("RaceGameService"), QString::fromLatin1(each.method), each.parameters, ann.session);
        // The method name goes into the message because the rows share this one check.
        EXPECT_EQ(answer["_returnCode"], each.code) << each.method << " " << answer.dump();
    }
    // Another player's id is refused before the room is looked at.
    EXPECT_NE(call(QStringLiteral("RaceGameService"), QStringLiteral("buyCards"), {"race:1:room:1", "3", "other"},
                   ann.session)["_returnCode"],
              0);
    // The same parameters with the player's own id give -9. A different code here shows that the
    // foreign id was refused before the state of the round came into it.
    EXPECT_NE(call(QStringLiteral("RaceGameService"), QStringLiteral("buyCards"), {"race:1:room:1", "3", "other"},
                   ann.session)["_returnCode"],
              -9);
}

}  // namespace
}  // namespace caldmere::devserver::testing
