// The dev server's purchases paid with coins and its token-to-coin conversion: each answers with
// the player's new record, a repeat of the same request acts once, and a balance that does not
// cover the price is refused in `error` without a change.

#include "ServerFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class DevServerCoinPurchases : public ServerTest {
protected:
    Json store(const char* method, Json parameters, const Player& player, Json id = nullptr) {
        return call(QStringLiteral("StoreService"), QString::fromLatin1(method), std::move(parameters), player.session,
                    std::move(id));
    }
    void setBalances(const Player& player, int coins, int tokens) {
        Account account = *server->store().account(player.id.toLongLong());
        account.coins = coins;
        account.tokens = tokens;
        server->store().save(account);
    }
};

TEST_F(DevServerCoinPurchases, KeysPowerUpsAndConversionMoveTheBalancesOnce) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    setBalances(ann, 3000, 10);
    const int keysBefore = profile(ann)["keys"].get<int>();

    // The key package at position 2 (1,250 coins, 5 keys); a repeat of the request id acts once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Json reply = store("buyKeys", {jsonText(ann.id), 203}, ann, 77);
        ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
        EXPECT_EQ(reply["result"]["user"]["coins"], 1750);
        EXPECT_EQ(reply["result"]["user"]["keys"], keysBefore + 5);
    }
    const Json held = profile(ann)["powerUps"];
    const Json powerUps = store("buyPowerUps", {jsonText(ann.id), 301}, ann)["result"]["user"];
    EXPECT_EQ(powerUps["coins"], 1350);
    // Three power-ups: one each of the first three kinds.
    EXPECT_EQ(powerUps["powerUps"]["1012"].get<int>(), held["1012"].get<int>() + 1);
    EXPECT_EQ(powerUps["powerUps"]["1013"], held["1013"]);

    const Json converted = store("convertTokenToCoin", {jsonText(ann.id), 3}, ann)["result"]["user"];
    EXPECT_EQ(converted["tokens"], 7);
    EXPECT_EQ(converted["coins"], 1650);
    EXPECT_EQ(profile(ann)["coins"], 1650);
}

TEST_F(DevServerCoinPurchases, ShortBalancesUnknownPackagesAndOtherPlayersChangeNothing) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player bob = newGuest(QStringLiteral("Bob"), QStringLiteral("device-b"));
    setBalances(ann, 1249, 2);

    const Json shortKeys = store("buyKeys", {jsonText(ann.id), 203}, ann);
    EXPECT_EQ(shortKeys["_returnCode"], 0);
    EXPECT_EQ(shortKeys["error"]["code"], -401);
    const Json shortTokens = store("convertTokenToCoin", {jsonText(ann.id), 3}, ann);
    EXPECT_EQ(shortTokens["error"]["code"], -401);
    // A package id that is no number reaches the server as 0.
    EXPECT_EQ(store("buyKeys", {jsonText(ann.id), 0}, ann)["_returnCode"], code::InvalidParameter);
    EXPECT_EQ(store("convertTokenToCoin", {jsonText(ann.id), 0}, ann)["_returnCode"], code::InvalidParameter);
    EXPECT_NE(store("buyKeys", {jsonText(ann.id), 201}, bob)["_returnCode"], 0);

    EXPECT_EQ(profile(ann)["coins"], 1249);
    EXPECT_EQ(profile(ann)["tokens"], 2);
}

}  // namespace
