// The dev server's catalogue: every group the client asks for, in the positions the client
// addresses, and only for the session's own player.

#include "ServerFixture.h"

#include <cmath>
#include <string>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class DevServerPackages : public ServerTest {
protected:
    Json packages(const QString& service, const char* group, const Player& player) {
        return call(service, QStringLiteral("getPackages"), {group, jsonText(player.id)}, player.session);
    }
};

TEST_F(DevServerPackages, TheGroupsHoldWhatTheClientAddressesByPosition) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const QString store = QStringLiteral("StoreService");
    const QString payment = QStringLiteral("PaymentService");

    const Json keys = packages(store, "keys", ann)["result"];
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[2]["coinsPrice"], 1250);
    EXPECT_EQ(keys[3]["coinsPrice"], 2250);
    for (const char* group : {"power-up", "power-up-packages-caldmere"}) {
        const Json powerUps = packages(store, group, ann)["result"];
        ASSERT_GE(powerUps.size(), 3u) << group;
        EXPECT_LE(powerUps[1]["coinsPrice"].get<int>(), 800) << group;
        if (std::string(group) == "power-up") {
            EXPECT_EQ(powerUps[2]["coinsPrice"], 1500);
        }
    }

    // The client sorts coins most first; its fifth package must still hold 2,250.
    const Json coins = packages(payment, "android-coins", ann)["result"];
    ASSERT_GE(coins.size(), 5u);
    std::vector<int> amounts;
    for (const Json& package : coins) amounts.push_back(package["items"]["coins"].get<int>());
    std::sort(amounts.rbegin(), amounts.rend());
    EXPECT_GE(amounts[4], 2250);
    EXPECT_GE(packages(payment, "android", ann)["result"].size(), 2u);

    int welcome = 0;
    const Json promos = packages(payment, "android-promo", ann)["result"];
    for (const Json& promo : promos)
        for (const Json& tag : promo["tags"]) welcome += tag == "welcome-boost" ? 1 : 0;
    EXPECT_EQ(welcome, 1);
    for (const Json& package : coins) EXPECT_TRUE(package["usdPrice"].is_string());

    const Json boosts = call(payment, QStringLiteral("getBoostPackages"), {jsonText(ann.id)}, ann.session)["result"];
    EXPECT_FALSE(boosts.empty());
}

TEST_F(DevServerPackages, UnknownGroupsAndOtherPlayersAreRefused) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player bob = newGuest(QStringLiteral("Bob"), QStringLiteral("device-b"));
    EXPECT_EQ(packages(QStringLiteral("StoreService"), "no-such-group", ann)["_returnCode"], code::InvalidParameter);
    EXPECT_NE(call(QStringLiteral("StoreService"), QStringLiteral("getPackages"), {"keys", jsonText(bob.id)},
                   ann.session)["_returnCode"],
              0);
}

// The partner-currency edition asks the store service for the coin, token and promotion groups,
// and the payment service for the packages of partner currency.
TEST_F(DevServerPackages, APartnerEditionGetsPartnerPricesAndThePartnerCurrencyPackages) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const QString store = QStringLiteral("StoreService");
    for (const char* group : {"android-coins", "android", "android-promo"}) {
        const Json reply = packages(store, group, ann);
        ASSERT_EQ(reply["_returnCode"], 0) << group;
        ASSERT_FALSE(reply["result"].empty()) << group;
        for (const Json& package : reply["result"]) {
            // Ten partner units to the dollar, on the rounded dollar price.
            const double dollars = std::floor(std::stod(package["usdPrice"].get<std::string>()) + 0.5);
            EXPECT_EQ(package["priceInExternalCurrency"].get<double>(), dollars * 10) << package["id"];
        }
    }
    // The store's own groups still come first.
    EXPECT_EQ(packages(store, "keys", ann)["result"][0]["coinsPrice"], 300);

    const Json partner = packages(QStringLiteral("PaymentService"), "tavlo-coins", ann)["result"];
    ASSERT_GE(partner.size(), 3u);
    for (const Json& package : partner) {
        EXPECT_GT(package["items"]["externalCurrency"].get<int>(), 0) << package["id"];
        EXPECT_TRUE(package["usdPrice"].is_string());
    }
}

}  // namespace
