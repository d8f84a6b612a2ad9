// Rooms as a lone player finds them: bots that buy, win and chat, and rounds whose pace and chance the
// server's options fix.

#include "RoomFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Runs rooms on advanced time and reads both the room's state and the messages it sent out. The
// first fixture leaves the room rules at their defaults, so bots are present: in one test the
// player only watches them, in the other she races them for bingos. The later tests fix the pace
// of the phases and the seed of the call order, the two options that make a round repeatable.
class DevServerBots : public RoomTest {
protected:
    Json rules() override { return Json::object(); }  // the rooms as the server plays them
};

TEST_F(DevServerBots, BotsFillTheRoomBuyCardsWinAndChat) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json joined = joinCity(player);
    // Only one player has joined, so the other five users are bots.
    EXPECT_EQ(joined["result"]["room"]["usersNumber"], 6);
    for (int rounds = 0; rounds < 4; ++rounds) {
        // Going through EyesDown first makes each pass a new round, so four passes play four
        // rounds.
        runUntil(round::EyesDown);
        runUntil(round::Finishing);
    }
    // Called on the spot, this gives the first eyes-down status sent, or a null Json if there was
    // none, which the checks below cannot index.
    const auto eyesDown = [&] {
        for (const OutgoingMessage& m : ofType(QStringLiteral("game-status")))
            if (m.data()["round"]["state"] == "eyes-down") return m.data();
        return Json();
    }();
    EXPECT_GT(eyesDown["round"]["cardsNumber"].get<int>(), 0);
    EXPECT_GE(eyesDown["round"]["players"].size(), 1u);

    // The bots win every bingo of a round the player sits out, well before the balls run out.
    const auto bingos = ofType(QStringLiteral("bingo-called"));
    // Four rounds with three bingos each make 12.
    ASSERT_EQ(bingos.size(), 4u * 3u);
    for (const OutgoingMessage& bingo : bingos) {
        EXPECT_NE(bingo.data()["winner"]["id"], jsonText(player.id));
        EXPECT_FALSE(bingo.data()["winner"]["name"].get<std::string>().empty());
    }
    // Four rounds that called all 75 balls would send 300 messages; fewer means that play stopped
    // early.
    EXPECT_LT(ofType(QStringLiteral("game-number-called")).size(), 4u * 75u);
    const auto lines = ofType(QStringLiteral("game-chat"));
    ASSERT_FALSE(lines.empty());
    // The player sends no chat here, so the lines are the bots' and carry publisher id 0.
    for (const OutgoingMessage& line : lines) EXPECT_EQ(line.data()["publisherId"], 0);
}

TEST_F(DevServerBots, AQuickPlayerBeatsTheBotsToABingo) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    int won = 0;
    for (int rounds = 0; rounds < 5; ++rounds) {
        runUntil(round::Countdown);
        const Json cards = buy(player, 4)["result"]["cards"];
        runUntil(round::CallingNumbers);
        // The player calls each bingo as soon as the numbers make one.
        while (room().round.state == round::CallingNumbers) {
            // hasBingo is tested first so that only cards with a bingo are claimed. The server may
            // still refuse a claim, which is no failure here: it is just not counted.
            for (const Json& card : cards)
                if (hasBingo(card) &&
                    game(QStringLiteral("bingo"),
                         {jsonText(room().round.id), card["id"], daubsOfCalled(card), jsonText(player.id)},
                         player)["_returnCode"] == 0)
                    ++won;
            // The round moves only as time is advanced, so without this step the loop would never
            // end.
            advance(250);
        }
        runUntil(round::Finishing);
    }
    EXPECT_GT(won, 0);
}

// Starts from the room fixture's own options and changes only the pace, so that with a pace of 10
// each phase lasts a tenth of its timing constant.
class DevServerPace : public RoomTest {
protected:
    DevServerOptions options() override {
        DevServerOptions options = RoomTest::options();
        options.pace = 10;
        return options;
    }
};

TEST_F(DevServerPace, PaceShortensEveryPhase) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    advance(timing::WaitingMs / 10);
    EXPECT_EQ(room().round.state, round::Countdown);
    EXPECT_EQ(ofType(QStringLiteral("game-status")).back().data()["round"]["countdown"], 2);
    advance(timing::CountdownMs / 10);
    EXPECT_EQ(room().round.state, round::EyesDown);
    advance(timing::EyesDownMs / 10);
    // The first number is called at the moment the eyes-down phase ends, and the next one 500 ms
    // later.
    EXPECT_EQ(room().round.called, 1);
    advance(500);
    EXPECT_EQ(room().round.called, 2);
}

TEST(DevServerSeed, TheSeedFixesTheCallOrder) {
    // Opens a new server for each call and joins one player to city 101, which is enough for the
    // round to have its order. The order is returned by value, since the room goes away with the
    // server.
    const auto orderWith = [](quint64 seed) {
        DevServerOptions options;
        options.seed = seed;
        QString error;
        auto server = DevServer::open(options, Clock::fake(), &error);
        Room& room = server->rooms().join(*server->rooms().city(101),
                                          Member{QStringLiteral("1"), QStringLiteral("Ada"), 1, false});
        return room.round.order;
    };
    // Two separate servers with seed 5 must agree, so nothing but the seed may shape the order.
    EXPECT_EQ(orderWith(5), orderWith(5));
    EXPECT_NE(orderWith(5), orderWith(6));
}

}  // namespace
