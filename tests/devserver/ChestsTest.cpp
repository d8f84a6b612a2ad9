// The chests a round pays: opened one key each, as many as asked, as were won and as the keys pay
// for; each prize is in the player's record at once, and the round's chests open only once.

#include "RoomFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class DevServerChests : public RoomTest {
protected:
    Json rules() override {
        return {{"bots", 0}, {"bingos", 2}, {"treasureSquarePercent", 100}, {"coinSquaresPerCard", 0}};
    }
    Json open(const Player& player, const Json& round, const Json& count) {
        return game(QStringLiteral("openTreasureChests"), {jsonText(player.id), round, count}, player);
    }
};

TEST_F(DevServerChests, KeysOpenTheRoundsChestsOnceAndEachPrizeIsPaid) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    Account account = *server->store().account(player.id.toLongLong());
    account.keys = 2;
    server->store().save(account);
    joinCity(player);
    runUntil(round::Countdown);
    // Each card has one treasure square; the round calls every number, as nobody calls bingo.
    const Json cards = buy(player, 4)["result"]["cards"];
    runUntil(round::Finishing);
    Json maps = Json::object();
    for (const Json& card : cards) maps[card["id"].get<std::string>()] = daubsOfCalled(card);
    const QString roundId = QStringLiteral("city:101:room:0:round:1");

    // Before the evaluation there is nothing to open.
    EXPECT_NE(open(player, jsonText(roundId), 1)["_returnCode"], 0);
    const Json result = game(QStringLiteral("evaluateResult"),
                             {jsonText(player.id), "city:101:room:0", jsonText(roundId), maps}, player);
    ASSERT_EQ(result["_returnCode"], 0) << result.dump();
    const int won = result["result"]["award"]["treasureChests"].get<int>();
    ASSERT_GE(won, 3) << result.dump();

    const Json before = profile(player);
    EXPECT_NE(open(player, "another round", 1)["_returnCode"], 0);
    EXPECT_NE(open(player, jsonText(roundId), "two")["_returnCode"], 0);
    const Json opened = open(player, jsonText(roundId), won);
    ASSERT_EQ(opened["_returnCode"], 0) << opened.dump();
    const Json& treasures = opened["result"]["treasures"];
    ASSERT_EQ(treasures.size(), 2u) << "two keys open two chests";
    int coins = 0, tokens = 0, keys = 0;
    for (const Json& prize : treasures) {
        ASSERT_EQ(prize.size(), 1u);
        const std::string kind = prize.begin().key();
        const int amount = prize.begin().value().get<int>();
        if (kind == "0") coins += amount;
        if (kind == "1") tokens += amount;
        if (kind == "3") keys += amount;
        EXPECT_TRUE(kind == "0" || kind == "1" || kind == "2" || kind == "3") << prize.dump();
    }
    const Json& user = opened["result"]["user"];
    EXPECT_EQ(user["keys"], keys);
    EXPECT_EQ(user["coins"], before["coins"].get<int>() + coins);
    EXPECT_EQ(user["tokens"], before["tokens"].get<int>() + tokens);
    EXPECT_EQ(profile(player)["keys"], keys);

    // A key won from a chest opens one more; the chests opened stay opened.
    Account more = *server->store().account(player.id.toLongLong());
    more.keys = 10;
    server->store().save(more);
    const Json rest = open(player, jsonText(roundId), 10);
    ASSERT_EQ(rest["_returnCode"], 0) << rest.dump();
    EXPECT_EQ(rest["result"]["treasures"].size(), size_t(won - 2));
    const Json none = open(player, jsonText(roundId), 10);
    EXPECT_EQ(none["result"]["treasures"].size(), 0u);
}

}  // namespace
