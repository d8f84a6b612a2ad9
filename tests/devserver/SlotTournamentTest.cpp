// The slot machines' tournaments on the dev server: a machine with one names it in its records, the
// first visit starts it with its bots, every second its status goes out on its own channel, a
// player's winning spins score, and the summation pays the leaders and tells each player the end.
// Beside them the machines' pay tables and the jackpot's status.

#include "ServerFixture.h"

#include "devserver/lib/Store.h"

#include <gtest/gtest.h>

#include <functional>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Records every outgoing message from the moment the server is open, so tests can move the clock
// and then look at what was sent. Tests clear the record before a step when they want to count
// that step's messages alone.
class DevServerSlotTournament : public ServerTest {
protected:
    DevServerOptions options() override {
        DevServerOptions chosen;
        chosen.seed = 5;
        return chosen;
    }
    // The base must run first, since it creates the server whose outbox is listened to here.
    void SetUp() override {
        ServerTest::SetUp();
        server->outbox().setListener([this](const OutgoingMessage& message) { sent.push_back(message); });
    }
    Json slots(const QString& method, Json parameters, const Player& player) {
        return call(QStringLiteral("SlotsService"), method, std::move(parameters), player.session);
    }
    // Returns copies, so a result stays usable after the record is cleared or grows.
    std::vector<OutgoingMessage> ofType(const char* type) const {
        std::vector<OutgoingMessage> found;
        for (const OutgoingMessage& message : sent)
            if (message.type() == QLatin1String(type)) found.push_back(message);
        return found;
    }
    // Tests read the record straight after this call, so they rely on the messages due in that
    // span having arrived by the time it returns.
    void advance(qint64 ms) { clock->advance(ms); }

    std::vector<OutgoingMessage> sent;
};

// Compares the lobby's record of a machine with the one joinCity returns, for 301, which has a
// tournament, and 302, which has none.
TEST_F(DevServerSlotTournament, AMachineNamesItsTournamentAndOnlyThoseWithOneDo) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json lobbies =
        call(QStringLiteral("GameRoomService"), QStringLiteral("getLobbies"), {jsonText(player.id)}, player.session);
    std::map<int, Json> slotCities;
    for (const Json& lobby : lobbies["result"])
        for (const Json& city : lobby["cities"])
            if (city["type"] == "slot") slotCities[city["id"].get<int>()] = city;
    // Checked before the lookups below, because operator[] on the map would add an empty entry for
    // a missing id.
    ASSERT_EQ(slotCities.size(), 5u);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(slotCities[301]["tournament"],
              (Json{{"id", "slots-tournament:301"}, {"channel", "slots-tournament:301"}}));
    // A null entry would pass this too; the field checks on 302 further down show that its record
    // is really there.
    EXPECT_FALSE(slotCities[302].contains("tournament"));
    // Every machine names a pay table and a background picture that the server holds.
    for (const auto& [id, city] : slotCities)
        for (const char* field : {"paytableImageUrl", "backgroundImageUrl"}) {
            const std::string url = city.value(field, std::string());
            EXPECT_TRUE(url.ends_with(".svg")) << id << " " << field;
            // Keeps what follows the first "/pictures/": a URL ending in "/pictures/a/b.svg" gives
            // "a/b.svg". Without that part the path would be empty.
            const QString path = qText(url).section(QStringLiteral("/pictures/"), 1);
            EXPECT_TRUE(server->pictures().resolve(path)) << url;
        }

    const Json joined = slots(QStringLiteral("joinCity"), {"301", jsonText(player.id)}, player);
    ASSERT_EQ(joined["_returnCode"], 0) << joined.dump();
    EXPECT_EQ(joined["result"]["city"]["tournament"]["channel"], "slots-tournament:301");
    EXPECT_EQ(joined["result"]["city"]["paytableImageUrl"], slotCities[301]["paytableImageUrl"]);
    EXPECT_EQ(joined["result"]["city"]["backgroundImageUrl"], slotCities[301]["backgroundImageUrl"]);
    for (const char* field : {"bets", "defaultBet", "slotBigWinRate"}) {
        EXPECT_EQ(joined["result"]["city"][field], slotCities[301][field]) << field;
        EXPECT_TRUE(slotCities[302].contains(field)) << field;
    }
    EXPECT_FALSE(slots(QStringLiteral("joinCity"), {"302", jsonText(player.id)}, player)["result"]["city"].contains(
        "tournament"));
    // Both machines have been joined by now, so a status from 302 would show up within these three
    // seconds.
    advance(3000);
    for (const OutgoingMessage& message : ofType("tournament-status"))
        EXPECT_EQ(message.exchange, QStringLiteral("slots-tournament:301")) << "a machine without one says nothing";
}

// Follows one round in order on a single clock: first status at 1 s, running by 6 s, bots watched
// until 26 s, the player's win reported at 27 s, and the end within the 300 s after that. Each
// step builds on the state the one before it left.
TEST_F(DevServerSlotTournament, BotsAndSpinsScoreAndTheSummationPaysAndTellsTheEnd) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    ASSERT_EQ(slots(QStringLiteral("joinCity"), {"301", jsonText(player.id)}, player)["_returnCode"], 0);

    // The first status starts the round: the bots and the player join with nothing.
    advance(1000);
    auto statuses = ofType("tournament-status");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].routingKey, QStringLiteral("bingo.broadcast.tournament"));
    const Json first = statuses[0].data();
    EXPECT_EQ(first["round"]["state"], "starting");
    ASSERT_EQ(first["leaderboardDiff"]["newUsers"].size(), 6u) << "five bots and the player";
    EXPECT_EQ(first["rewards"].size(), 3u);
    EXPECT_EQ(first["rewards"][0]["coins"], 5000);

    // Running: the leaderboard call answers, bots score, a spin scores its coins.
    advance(5000);
    statuses = ofType("tournament-status");
    EXPECT_EQ(statuses.back().data()["round"]["state"], "running");
    const Json board = call(QStringLiteral("TournamentService"), QStringLiteral("getLeaderboard"),
                            {"slots-tournament:301"}, player.session);
    ASSERT_EQ(board["_returnCode"], 0) << board.dump();
    EXPECT_EQ(board["result"]["leaderboard"].size(), 6u);
    // Gathered over two looks at the record, at 6 s and at 26 s, since no bot has to have scored
    // by the first. The record is not cleared in between, so the second look covers the earlier
    // messages again, which does no harm to a yes-or-no answer.
    bool botsScored = false;
    for (const OutgoingMessage& status : statuses)
        for (const auto& [id, points] : status.data()["leaderboardDiff"]["pointChanges"].items())
            botsScored = botsScored || (id.starts_with("slot-bot:") && points.get<qint64>() > 0);
    advance(20000);
    for (const OutgoingMessage& status : ofType("tournament-status"))
        for (const auto& [id, points] : status.data()["leaderboardDiff"]["pointChanges"].items())
            botsScored = botsScored || (id.starts_with("slot-bot:") && points.get<qint64>() > 0);
    EXPECT_TRUE(botsScored);

    auto account = server->store().account(player.id.toLongLong());
    ASSERT_TRUE(account);
    // Forty spins at 50 coins cost at most 2000, so the balance cannot run out. The changed
    // account has to be saved back before the server sees it.
    account->coins = 1000000;
    ASSERT_TRUE(server->store().save(*account));
    qint64 won = 0;
    qint64 coins = account->coins;
    for (int i = 0; i < 40 && won == 0; ++i) {
        const Json spun = slots(QStringLiteral("spin"), {301, 10, 5, jsonText(player.id)}, player);
        ASSERT_EQ(spun["_returnCode"], 0) << spun.dump();
        const qint64 after = spun["result"]["user"]["coins"].get<qint64>();
        // The stake is added back to the change in balance. From 1000000, a balance of 999950
        // means nothing won, and 999980 means a win of 30. The loop stops at the first win, so
        // this amount is the player's whole score.
        won = std::max<qint64>(0, after - (coins - 50));
        coins = after;
    }
    ASSERT_GT(won, 0) << "some spin in forty wins";
    sent.clear();
    advance(1000);
    statuses = ofType("tournament-status");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].data()["leaderboardDiff"]["pointChanges"][player.id.toStdString()], won);

    // The end: each player hears its place, prizes and balances; bots hear nothing.
    const qint64 before = server->store().account(player.id.toLongLong())->coins;
    sent.clear();
    advance(300000);
    const auto ends = ofType("user-finished-tournament");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].exchange, QStringLiteral("slots-tournament:301"));
    EXPECT_EQ(ends[0].routingKey, QStringLiteral("bingo.%1.tournament").arg(player.id));
    const Json end = ends[0].data();
    const int place = end["place"].get<int>();
    // Bounds the place before it is used as an index: a place of 0 would turn into a huge unsigned
    // number.
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 6);
    const Json prizes = Json::array({Json{{"coins", 5000}, {"tokens", 20}}, Json{{"coins", 2500}, {"tokens", 10}},
                                     Json{{"coins", 1000}, {"tokens", 0}}});
    // The place depends on how the bots scored, so the expected prize is looked up. Place 2 gives
    // prizes[1], 2500 coins and 10 tokens; place 5 gives zeros.
    const Json expected = place <= 3 ? prizes[std::size_t(place - 1)] : Json{{"coins", 0}, {"tokens", 0}};
    EXPECT_EQ(end["rewards"]["coins"], expected["coins"]);
    EXPECT_EQ(end["rewards"]["tokens"], expected["tokens"]);
    EXPECT_EQ(end["rewards"].contains("products"), place == 1);
    EXPECT_EQ(end["user"]["coins"].get<qint64>(), before + expected["coins"].get<qint64>());
    // The stored balance must match the announced one, which shows that the prize was paid and not
    // just reported.
    EXPECT_EQ(server->store().account(player.id.toLongLong())->coins, end["user"]["coins"].get<qint64>());
}

// Every coin a paid spin wins scores, the wins of its free spins (three free-spin symbols, or a hold)
// as much as its own lines'.
TEST_F(DevServerSlotTournament, APaidSpinScoresTheWinsOfItsFreeSpinsToo) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    ASSERT_EQ(slots(QStringLiteral("joinCity"), {"301", jsonText(player.id)}, player)["_returnCode"], 0);
    advance(6000);  // running
    auto account = server->store().account(player.id.toLongLong());
    ASSERT_TRUE(account);
    // At most 280 times 50 spins at 50 coins cost 700000, far below this balance.
    account->coins = 100000000;
    ASSERT_TRUE(server->store().save(*account));
    // The coins of a spin's lines, its free spins' included, and whether a free spin won any.
    struct Won {
        qint64 coins = 0;
        bool byFreeSpins = false;
    };
    // A std::function, because the lambda calls itself by name to follow free spins within free
    // spins. A paid line of 40 whose free spin wins 100 gives 140 coins and sets byFreeSpins.
    // Missing keys count as nothing won.
    const std::function<void(const Json&, bool, Won&)> count = [&count](const Json& spin, bool free, Won& won) {
        for (const Json& line : spin.value("winningLines", Json::array())) {
            const qint64 coins = line.value("reward", Json::object()).value("coins", qint64(0));
            won.coins += coins;
            won.byFreeSpins = won.byFreeSpins || (free && coins > 0);
            for (const Json& next : line.value("freeSpins", Json::array())) count(next, true, won);
        }
    };
    qint64 points = 0;
    bool freeSpinsScored = false;
    // Fifty spins a second, each second's status checked against all that was won so far.
    for (int second = 0; second < 280 && !freeSpinsScored; ++second) {
        sent.clear();
        qint64 wonThisSecond = 0;
        for (int i = 0; i < 50 && !freeSpinsScored; ++i) {
            const Json spun = slots(QStringLiteral("spin"), {301, 10, 5, jsonText(player.id)}, player);
            ASSERT_EQ(spun["_returnCode"], 0) << spun.dump();
            Won won;
            count(spun["result"]["spinResult"], false, won);
            wonThisSecond += won.coins;
            freeSpinsScored = freeSpinsScored || won.byFreeSpins;
        }
        advance(1000);
        const auto statuses = ofType("tournament-status");
        ASSERT_EQ(statuses.size(), 1u);
        ASSERT_EQ(statuses[0].data()["round"]["state"], "running") << "second " << second;
        points += wonThisSecond;
        // The player need not appear in a status when nothing was won since the last one.
        if (wonThisSecond == 0) continue;
        const Json changes = statuses[0].data()["leaderboardDiff"]["pointChanges"];
        // Must come before the lookup: operator[] on a const Json has no defined result for a
        // missing key.
        ASSERT_TRUE(changes.contains(player.id.toStdString())) << "second " << second;
        // pointChanges carries the running total, not the second's gain: wins of 30, 0 and 20 in
        // three seconds make the third status say 50.
        EXPECT_EQ(changes[player.id.toStdString()].get<qint64>(), points) << "second " << second;
    }
    EXPECT_TRUE(freeSpinsScored) << "some paid spin's free spins won within the tournament";
}

TEST_F(DevServerSlotTournament, TheJackpotGrowsThroughItsPeriodAndStartsOver) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const auto status = [&] {
        // An explicit empty array, since empty braces would make the parameters null.
        return call(QStringLiteral("JackpotService"), QStringLiteral("getStatus"), Json::array(), player.session);
    };
    // Milliseconds to the next full hour: 600000 into the hour leaves 3000000. Exactly on the hour
    // this is a whole period, which again ends on a boundary.
    const qint64 startOfPeriod = 3600000 - clock->now() % 3600000;
    advance(startOfPeriod);
    Json now = status();
    ASSERT_EQ(now["_returnCode"], 0) << now.dump();
    EXPECT_EQ(now["result"], (Json{{"speed", 25}, {"expiresIn", 3600}, {"award", {{"coins", 65480000}}}}));
    advance(10000);
    now = status();
    // Ten seconds at a speed of 25 add 250 coins.
    EXPECT_EQ(now["result"]["award"]["coins"], 65480000 + 250);
    EXPECT_EQ(now["result"]["expiresIn"], 3590);
    // Together with the 10 s above this makes 3600 s, landing exactly on the next boundary, where
    // the award is back at its starting amount.
    advance(3590000);
    EXPECT_EQ(status()["result"]["award"]["coins"], 65480000);
}

}  // namespace
