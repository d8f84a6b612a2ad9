// "PaymentService" "processGoogleInAppBillingReceipt" with purchases signed by the desktop billing's
// test key, as the client sends them: each order is credited once, to the buyer the signed data
// names, and whatever does not check out is refused as invalid.

#include "ServerFixture.h"

#include "app/Options.h"
#include "platform/Settings.h"
#include "platform/extensions/Billing.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class Payment : public ServerTest {
protected:
    // A purchase the store signed for the buyer, made on this device's billing unless told.
    BillingPurchase bought(const QString& productId, const QString& payload, DesktopBilling* on = nullptr) {
        DesktopBilling& store = on ? *on : billing;
        store.purchase(productId, payload);
        store.confirm();
        const BillingPurchase purchase = store.owned().value(0);
        // Consumed at once, so the same product can be bought again.
        store.consume(productId);
        clock->advance(0);
        return purchase;
    }
    Json receipt(const Json& data, const Json& signature, const Json& payload) {
        return call(QStringLiteral("PaymentService"), QStringLiteral("processGoogleInAppBillingReceipt"),
                    {data, signature, payload});
    }
    Json receipt(const BillingPurchase& purchase, const QString& session = {}, Json id = nullptr) {
        return call(QStringLiteral("PaymentService"), QStringLiteral("processGoogleInAppBillingReceipt"),
                    {jsonText(purchase.jsonData), jsonText(purchase.signature), jsonText(purchase.developerPayload)},
                    session, std::move(id));
    }
    static int code(const Json& reply) { return reply.value("error", Json::object()).value("code", 0); }

    static QString signingKey() {
        QString error;
        return Settings::defaults(caldmere::settingsTable(), &error)->text(QStringLiteral("billingTestSigningKey"));
    }

    DesktopBilling billing{clock, nullptr, signingKey(), QStringLiteral("com.caldmere.bingo")};
};

TEST_F(Payment, AnOrderIsCreditedOnceAndItsSecondReceiptIsADuplicate) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    const int coins = profile(ann)["coins"];
    const BillingPurchase purchase = bought(QStringLiteral("coins-2500"), ann.id);

    const Json first = receipt(purchase);  // no session: the start-up sends receipts before login
    EXPECT_EQ(code(first), 0) << first.dump();
    EXPECT_EQ(first["result"]["user"]["coins"], coins + 2500);
    const Json again = receipt(purchase);
    EXPECT_EQ(code(again), -705) << again.dump();
    EXPECT_EQ(profile(ann)["coins"], coins + 2500);
    EXPECT_EQ(server->store().creditedOrders(ann.id.toLongLong()).size(), 1);

    // A new order of the same product is a new credit.
    EXPECT_EQ(code(receipt(bought(QStringLiteral("coins-2500"), ann.id))), 0);
    EXPECT_EQ(profile(ann)["coins"], coins + 5000);
}

// The store promises that any purchase turns off the adverts: the first credited order makes the
// buyer premium, in the receipt's answer and in every later user record; a refused one does not.
TEST_F(Payment, ACreditedOrderMakesTheBuyerPremium) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    EXPECT_EQ(profile(ann)["premium"], false);
    BillingPurchase forged = bought(QStringLiteral("coins-2500"), ann.id);
    forged.signature = QStringLiteral("AAAA");
    EXPECT_EQ(code(receipt(forged)), -719);
    EXPECT_EQ(profile(ann)["premium"], false);

    const Json paid = receipt(bought(QStringLiteral("coins-2500"), ann.id));
    EXPECT_EQ(code(paid), 0) << paid.dump();
    EXPECT_EQ(paid["result"]["user"]["premium"], true);
    EXPECT_EQ(profile(ann)["premium"], true);
}

TEST_F(Payment, TheFirstOrdersOfTwoDevicesAreBothCredited) {
    // Two devices, or one reinstalled, or one whose data cannot be kept: each store starts afresh.
    DesktopBilling otherDevice{clock, nullptr, signingKey(), QStringLiteral("com.caldmere.bingo")};
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    const Player bob = newGuest(QStringLiteral("Bob_1"), QStringLiteral("device-b"));
    const int annCoins = profile(ann)["coins"];
    const int bobCoins = profile(bob)["coins"];
    const BillingPurchase annsOrder = bought(QStringLiteral("coins-2500"), ann.id);
    const BillingPurchase bobsOrder = bought(QStringLiteral("coins-2500"), bob.id, &otherDevice);

    EXPECT_EQ(code(receipt(annsOrder, ann.session)), 0);
    EXPECT_EQ(code(receipt(bobsOrder, bob.session)), 0);
    EXPECT_EQ(profile(ann)["coins"], annCoins + 2500);
    EXPECT_EQ(profile(bob)["coins"], bobCoins + 2500);
    EXPECT_EQ(server->store().creditedOrders(bob.id.toLongLong()).size(), 1);
}

TEST_F(Payment, ANewReceiptUnderAnIdUsedBeforeIsCreditedAndOnlyItsOwnRepeatIsReplayed) {
    // A client restarted quickly counts its ids again; the session it logged in with may be the same.
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    const int coins = profile(ann)["coins"];
    const BillingPurchase first = bought(QStringLiteral("coins-2500"), ann.id);
    const BillingPurchase second = bought(QStringLiteral("coins-2500"), ann.id);

    EXPECT_EQ(code(receipt(first, ann.session, 5)), 0);
    clock->advance(2000);
    const Json credited = receipt(second, ann.session, 5);
    EXPECT_EQ(code(credited), 0) << credited.dump();
    EXPECT_EQ(credited["result"]["user"]["coins"], coins + 5000);
    // The very same request, repeated, is answered again without a second credit.
    EXPECT_EQ(receipt(second, ann.session, 5), credited);
    EXPECT_EQ(profile(ann)["coins"], coins + 5000);
    EXPECT_EQ(server->store().creditedOrders(ann.id.toLongLong()).size(), 2);
}

TEST_F(Payment, WhatDoesNotCheckOutIsRefusedAsInvalidAndCreditsNothing) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    const Player bob = newGuest(QStringLiteral("Bob_1"), QStringLiteral("device-b"));
    const BillingPurchase coins = bought(QStringLiteral("coins-2500"), ann.id);
    const BillingPurchase other = bought(QStringLiteral("coins-80000"), ann.id);
    const BillingPurchase unknown = bought(QStringLiteral("coins-1"), ann.id);
    const BillingPurchase nobody = bought(QStringLiteral("coins-2500"), QStringLiteral("999999"));
    QString tampered = coins.jsonData;
    tampered.replace(QStringLiteral("coins-2500"), QStringLiteral("coins-80000"));
    struct Case {
        const char* name;
        Json data, signature, payload;
    };
    const Case cases[] = {
        {"data changed after signing", jsonText(tampered), jsonText(coins.signature), jsonText(ann.id)},
        {"another purchase's signature", jsonText(coins.jsonData), jsonText(other.signature), jsonText(ann.id)},
        {"a payload the store did not sign", jsonText(coins.jsonData), jsonText(coins.signature), jsonText(bob.id)},
        {"no signature", jsonText(coins.jsonData), nullptr, jsonText(ann.id)},
        {"not a text", 12, jsonText(coins.signature), jsonText(ann.id)},
        {"a product the server does not sell", jsonText(unknown.jsonData), jsonText(unknown.signature),
         jsonText(ann.id)},
        {"a buyer without an account", jsonText(nobody.jsonData), jsonText(nobody.signature),
         jsonText(QStringLiteral("999999"))},
    };
    for (const Case& c : cases) {
        const Json reply = receipt(c.data, c.signature, c.payload);
        EXPECT_EQ(code(reply), -719) << c.name << ": " << reply.dump();
    }
    EXPECT_TRUE(server->store().creditedOrders(ann.id.toLongLong()).isEmpty());
    EXPECT_TRUE(server->store().creditedOrders(bob.id.toLongLong()).isEmpty());
    // The genuine receipt still goes through.
    EXPECT_EQ(code(receipt(coins)), 0);
}

TEST_F(Payment, PromotionsBoostsAndThePaidSpinCreditWhatTheyHold) {
    const Player ann = newGuest(QStringLiteral("Ann_1"), QStringLiteral("device-a"));
    const Json before = profile(ann);
    int powerUps = 0;
    for (const auto& [kind, count] : before["powerUps"].items()) powerUps += count.get<int>();

    EXPECT_EQ(code(receipt(bought(QStringLiteral("promo-welcome-boost"), ann.id))), 0);
    EXPECT_EQ(code(receipt(bought(QStringLiteral("boost-daub-alert-3"), ann.id))), 0);
    clock->advance(3600 * 1000);
    EXPECT_EQ(code(receipt(bought(QStringLiteral("boost-daub-alert-3"), ann.id))), 0);
    EXPECT_EQ(code(receipt(bought(QStringLiteral("dpg-paid-spin"), ann.id))), 0);

    const Json after = profile(ann);
    EXPECT_EQ(after["coins"], before["coins"].get<int>() + 10000);
    EXPECT_EQ(after["tokens"], before["tokens"].get<int>() + 50);
    int powerUpsAfter = 0;
    for (const auto& [kind, count] : after["powerUps"].items()) powerUpsAfter += count.get<int>();
    EXPECT_EQ(powerUpsAfter, powerUps + 5);
    // Two daub alerts of a day each, the second bought an hour into the first: 47 hours left.
    EXPECT_EQ(after["boosts"]["2050"]["validFor"], 47 * 3600) << after["boosts"].dump();
    EXPECT_EQ(after["boosts"]["2050"]["rate"], 3);
    EXPECT_EQ(server->store().creditedOrders(ann.id.toLongLong()).size(), 4);
}

}  // namespace
