// The achievements a round earns: each once, recorded, its one-time award paid, and told to the
// player as an achievement-received message with the achievement, its award and the player's rank.

#include "RoomFixture.h"

#include <set>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Plays whole rounds for one player and checks what the evaluation reply, the store, the profile
// and the achievement catalogue say afterwards. The order matters: a player joins the city, buys
// during the countdown, and evaluates only when the round is finishing, since the daubs are worked
// out from the numbers called by then. The catalogue test then reads one player's achievements
// through another's session to show that the marks follow the owner and not the reader.
class DevServerAchievements : public RoomTest {
protected:
    // With no bots and no treasure or coin squares, those sources stay out of the coin sums
    // compared below.
    Json rules() override {
        return {{"bots", 0}, {"bingos", 2}, {"treasureSquarePercent", 0}, {"coinSquaresPerCard", 0}};
    }

    // Plays one round with two cards, daubing every call, and evaluates it.
    Json playAndEvaluate(const Player& player, int round) {
        runUntil(round::Countdown);
        const Json cards = buy(player, 2)["result"]["cards"];
        runUntil(round::Finishing);
        Json maps = Json::object();
        // Builds a map from card id to daubs, after the calling is over so that each card is
        // daubed with the numbers called in the round.
        for (const Json& card : cards) maps[card["id"].get<std::string>()] = daubsOfCalled(card);
        // The id is composed from the argument rather than read from the room, so the caller must
        // count the rounds played on this server: 1 for the first, then 2, which gives
        // city:101:room:0:round:2.
        const QString roundId = QStringLiteral("city:101:room:0:round:%1").arg(round);
        return game(QStringLiteral("evaluateResult"), {jsonText(player.id), "city:101:room:0", jsonText(roundId), maps},
                    player);
    }
    static std::vector<Json> achievementsIn(const Json& reply) {
        std::vector<Json> found;
        // A reply without notifications falls back to an empty array, so the result is then an
        // empty list. The array is a temporary that the loop keeps alive until it ends.
        for (const Json& message : reply.value("notifications", Json::array()))
            if (message.value("type", std::string()) == "achievement-received") found.push_back(message["data"]);
        return found;
    }
};

TEST_F(DevServerAchievements, TheFirstRoundEarnsItsAchievementOncePaidAndTold) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    // Read before the round so that the award can be measured against it.
    const int coinsBefore = profile(player)["coins"].get<int>();
    const Json first = playAndEvaluate(player, 1);
    ASSERT_EQ(first["_returnCode"], 0) << first.dump();
    const std::vector<Json> earned = achievementsIn(first);
    ASSERT_FALSE(earned.empty()) << first.dump();
    const Json& message = earned.front();
    EXPECT_EQ(message["achievement"]["number"], 1);
    EXPECT_EQ(message["achievement"]["name"], "First Steps");
    // Only the end of the picture's address is looked for, since what comes before it depends on
    // the server.
    EXPECT_TRUE(message["achievement"]["image"].get<std::string>().find("achievements/first-steps.svg") !=
                std::string::npos);
    EXPECT_EQ(message["award"]["coins"], 100);
    const double rank = message["user"]["achievementRank"].get<double>();
    // The rank is a fraction, above 0 and at most 1.
    EXPECT_GT(rank, 0.0);
    EXPECT_LE(rank, 1.0);
    EXPECT_EQ(server->store().achievements(player.id.toLongLong()).count(1), 1u);
    // Its award is in the balance with the round's and the messages' record says so.
    const Json after = profile(player);
    EXPECT_EQ(message["user"]["coins"], after["coins"]);
    // At least 100 more, not exactly, because the round may pay coins of its own.
    EXPECT_GE(after["coins"].get<int>(), coinsBefore + 100);

    // The next round does not earn it again.
    const Json second = playAndEvaluate(player, 2);
    ASSERT_EQ(second["_returnCode"], 0) << second.dump();
    // Other achievements may well arrive in the second round; only number 1 must not return.
    for (const Json& again : achievementsIn(second)) EXPECT_NE(again["achievement"]["number"], 1) << again.dump();
}

TEST_F(DevServerAchievements, TheCatalogueMarksWhatEachPlayerHasEarnedAndAFriendCanReadIt) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    // The reader gives the session and the owner the id, so the two can be different players.
    const auto catalogue = [&](const Player& reader, const Player& owner) {
        return profileCall(QStringLiteral("getAchievements"), {jsonText(owner.id)}, reader.session);
    };
    const Json before = catalogue(ada, ada);
    ASSERT_EQ(before["_returnCode"], 0) << before.dump();
    // An entry comes back for each achievement in the server's data, earned or not.
    ASSERT_EQ(before["result"].size(), server->data().achievements.size());
    for (const Json& entry : before["result"]) EXPECT_FALSE(entry["own"].get<bool>()) << entry.dump();
    EXPECT_TRUE(before["result"][0]["image"].get<std::string>().find("achievements/first-steps.svg") !=
                std::string::npos);

    joinCity(ada);
    ASSERT_EQ(playAndEvaluate(ada, 1)["_returnCode"], 0);
    // Collects numbers in a set so that two replies compare equal whatever order their entries
    // have.
    const auto owned = [](const Json& reply) {
        std::set<int> numbers;
        for (const Json& entry : reply["result"])
            if (entry["own"].get<bool>()) numbers.insert(entry["number"].get<int>());
        return numbers;
    };
    const std::set<int> earned = owned(catalogue(ada, ada));
    EXPECT_EQ(earned.count(1), 1u);
    EXPECT_EQ(owned(catalogue(bo, ada)), earned) << "a friend's profile reads the same";
    // Bo played no round, so his own catalogue stays unmarked even after he has read Ada's.
    EXPECT_TRUE(owned(catalogue(bo, bo)).empty());
    EXPECT_NE(profileCall(QStringLiteral("getAchievements"), {"999999"}, bo.session)["_returnCode"], 0);
}

}  // namespace
