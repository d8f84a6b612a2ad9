// A room's tournament on the dev server: the city names it, its status goes out every second on its
// own channel, bingos score, the leaderboard answers, and the summation pays the leaders.

#include "RoomFixture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Gives the first city's room a short tournament and follows it through the published status
// messages and the leaderboard request. The messages gather in the fixture's sent list, so a test
// clears that list before the stretch of time it wants to look at.
class DevServerTournament : public RoomTest {
protected:
    // Extends the base rules instead of replacing them, so the room still has no bots and allows
    // two bingos. Points are keyed by the rank of the bingo as text, and the rewards are listed by
    // place, first place first.
    Json rules() override {
        Json base = RoomTest::rules();
        base["tournament"] = {{"runningSeconds", 600},
                              {"summationSeconds", 3},
                              {"countdownSeconds", 4},
                              {"startingSeconds", 2},
                              {"pointsPerBingo", {{"1", 100}, {"2", 60}}},
                              {"rewards", {{{"coins", 5000}, {"tokens", 50}}, {{"coins", 2500}}}}};
        return base;
    }
    // Returns the statuses since sent was last cleared and checks the address of each on the way.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    std::vector<Json> statuses() const {
        std::vector<Json> found;
        for (const OutgoingMessage& message : ofType(QStringLiteral("tournament-status"))) {
            EXPECT_EQ(message.exchange, QStringLiteral("tournament:101"));
            EXPECT_EQ(message.routingKey, QStringLiteral("bingo.broadcast.tournament"));
            found.push_back(message.data());
        }
        return found;
    }
    Json leaderboard(const Player& player) {
        return call(QStringLiteral("TournamentService"), QStringLiteral("getLeaderboard"), {"tournament:101"},
                    player.session);
    }
};

TEST_F(DevServerTournament, TheRoomsTournamentReportsScoresAndPaysItsLeaders) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json lobbies = game(QStringLiteral("getLobbies"), {jsonText(player.id)}, player);
    EXPECT_EQ(lobbies["result"][0]["cities"][0]["tournament"],
              (Json{{"id", "tournament:101"}, {"channel", "tournament:101"}}));

    ASSERT_EQ(joinCity(player)["_returnCode"], 0);
    Json board = leaderboard(player);
    ASSERT_EQ(board["_returnCode"], 0) << board.dump();
    // Joining the room is enough to be listed, with 0 points and before any bingo.
    ASSERT_EQ(board["result"]["leaderboard"].size(), 1u);
    EXPECT_EQ(board["result"]["leaderboard"][0]["id"], jsonText(player.id));
    EXPECT_EQ(board["result"]["leaderboard"][0]["points"], 0);
    EXPECT_EQ(leaderboard(player)["_returnCode"], 0);
    EXPECT_NE(call(QStringLiteral("TournamentService"), QStringLiteral("getLeaderboard"), {"tournament:999"},
                   player.session)["_returnCode"],
              0);

    advance(3000);
    auto seen = statuses();
    // One status a second gives three in 3000 ms, and the first already has one of the 600 seconds
    // gone.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["round"], (Json{{"state", "running"}, {"timeLeft", 599}}));
    EXPECT_EQ(seen[0]["leaderboardDiff"]["newUsers"][0]["id"], jsonText(player.id));
    // The diff names what changed since the status before, so the player is new in the first one
    // only.
    EXPECT_EQ(seen[1]["leaderboardDiff"]["newUsers"], Json::array());
    EXPECT_EQ(seen[0]["rewards"].size(), 2u);

    // A good bingo scores the first place's points, reported as the new total.
    runUntil(round::Countdown);
    const Json cards = buy(player, 1)["result"]["cards"];
    callUntilBingo(cards[0]);
    ASSERT_EQ(game(QStringLiteral("bingo"),
                   {jsonText(room().round.id), cards[0]["id"], daubsOfCalled(cards[0]), jsonText(player.id)},
                   player)["_returnCode"],
              0);
    // Drops the older statuses, so the one left after a second is the one that carries the new
    // points.
    sent.clear();
    advance(1000);
    seen = statuses();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["leaderboardDiff"]["pointChanges"], (Json{{player.id.toStdString(), 100}}));
    EXPECT_EQ(leaderboard(player)["result"]["leaderboard"][0]["points"], 100);

    // The summation pays the leader; then the countdown and a fresh start with everyone at nothing.
    const int coins = profile(player)["coins"].get<int>();
    const int tokens = profile(player)["tokens"].get<int>();
    std::vector<std::string> phases;
    // A full cycle back to running takes 600 + 3 + 4 + 2 = 609 seconds, so 620 steps are enough
    // from any point in the running phase.
    for (int i = 0; i < 620; ++i) {
        advance(1000);
        for (const Json& status : statuses()) {
            const std::string state = status["round"]["state"];
            // A state is repeated every second, so only a change is added to the list.
            if (phases.empty() || phases.back() != state) phases.push_back(state);
        }
        // Without this the next pass would read the same statuses again.
        sent.clear();
        if (phases.size() == 5) break;
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"running", "summation", "countdown", "starting", "running"}));
    // The player is alone on the board and so takes the first reward. The round's own evaluation
    // is never requested, so no other payment is mixed in.
    EXPECT_EQ(profile(player)["coins"].get<int>() - coins, 5000);
    EXPECT_EQ(profile(player)["tokens"].get<int>() - tokens, 50);
    EXPECT_EQ(leaderboard(player)["result"]["leaderboard"][0]["points"], 0);
}

}  // namespace
