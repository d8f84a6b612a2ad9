// The lobby list.

#include "ServerFixture.h"

namespace caldmere::devserver::testing {
namespace {

class DevServerLobbies : public ServerTest {
protected:
    Json lobbies(const Player& player, const QString& userId) {
        return call(QStringLiteral("GameRoomService"), QStringLiteral("getLobbies"), {jsonText(userId)},
                    player.session);
    }
};

TEST_F(DevServerLobbies, TheBingoLobbiesComeFirstAndCitiesOpenByLevel) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-1"));
    const Json reply = lobbies(ann, ann.id);
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    const Json& list = reply["result"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["key"], "bingo-normal");
    EXPECT_EQ(list[1]["key"], "bingo-special");
    EXPECT_EQ(list[2]["key"], "classic-slots");
    EXPECT_EQ(list[0]["cities"].size(), 16u);

    // A new player stands at level 1: the first city is open, the second not; a special-collection
    // room is open whatever its level.
    const Json& first = list[0]["cities"][0];
    EXPECT_EQ(first["key"], "sanfrancisco");
    EXPECT_EQ(first["cityIndex"], 1);
    EXPECT_EQ(first["unlocked"], true);
    EXPECT_EQ(first["realCityId"], std::to_string(first["realId"].get<int>()));
    EXPECT_EQ(list[0]["cities"][1]["unlocked"], false);
    EXPECT_EQ(list[1]["cities"][0]["type"], "special-collection");
    EXPECT_EQ(list[1]["cities"][0]["unlocked"], true);

    // Every slot machine has a picture the server serves.
    for (const Json& machine : list[2]["cities"]) {
        EXPECT_EQ(machine["type"], "slot");
        const QString url = qText(machine["imageUrl"].get<std::string>());
        const QString path = url.mid(url.indexOf(QStringLiteral("pictures/")) + 9);
        EXPECT_TRUE(server->pictures().resolve(path)) << url.toStdString();
    }
}

TEST_F(DevServerLobbies, AnotherPlayersListIsRefused) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-1"));
    const Player bob = newGuest(QStringLiteral("Bob_2"), QStringLiteral("device-2"));
    EXPECT_NE(lobbies(ann, bob.id)["_returnCode"], 0);
}

}  // namespace
}  // namespace caldmere::devserver::testing
