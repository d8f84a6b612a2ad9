// "DailyPrizeGameService": the day's wheel, one free spin a calendar day that pays its prize into
// the account, the run of days, and spins bought through the store's receipts.

#include "ServerFixture.h"

#include "app/Options.h"
#include "platform/Settings.h"
#include "platform/extensions/Billing.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// The product is 86,400,000, which still fits the int arithmetic it is worked out in.
constexpr qint64 DayMs = 24 * 3600 * 1000;

// Drives the daily wheel by its two requests, getGame for the state and play for a spin, with a
// paid spin added through a receipt sent to the payment service. Days pass only when a test
// advances the fake clock, so a test decides whether two plays fall on the same day.
class PrizeGame : public ServerTest {
protected:
    Json game(const Player& player) {
        return call(QStringLiteral("DailyPrizeGameService"), QStringLiteral("getGame"), {jsonText(player.id)},
                    player.session);
    }
    // The day is the position in the run that getGame reports. A test passes an id of its own when
    // it wants to send the very same request twice.
    Json play(const Player& player, int day, Json id = nullptr) {
        return call(QStringLiteral("DailyPrizeGameService"), QStringLiteral("play"), {jsonText(player.id), day},
                    player.session, std::move(id));
    }
    // Buys the paid spin through the store, as the client's rebuy does.
    void buySpin(const Player& player) {
        QString error;
        // The key that signs the purchase comes from the settings' defaults, so a changed default
        // is followed here without an edit.
        const QString key =
            Settings::defaults(caldmere::settingsTable(), &error)->text(QStringLiteral("billingTestSigningKey"));
        DesktopBilling billing{clock, nullptr, key, QStringLiteral("com.caldmere.bingo")};
        billing.purchase(QStringLiteral("dpg-paid-spin"), player.id);
        billing.confirm();
        // The purchase is read before consume(), while the billing still lists it as owned.
        const BillingPurchase purchase = billing.owned().value(0);
        billing.consume(QStringLiteral("dpg-paid-spin"));
        clock->advance(0);
        const Json reply =
            call(QStringLiteral("PaymentService"), QStringLiteral("processGoogleInAppBillingReceipt"),
                 {jsonText(purchase.jsonData), jsonText(purchase.signature), jsonText(purchase.developerPayload)});
        // A reply without an error object counts as code 0, so both forms of success pass.
        ASSERT_EQ(reply.value("error", Json::object()).value("code", 0), 0) << reply.dump();
    }
};

TEST_F(PrizeGame, TheWheelHasEightPrizesAndTheFreeSpinPaysItsPrizeOncePerDay) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-ann"));
    const Json first = game(ann);
    ASSERT_EQ(first["_returnCode"], 0) << first.dump();
    const Json& result = first["result"];
    ASSERT_EQ(result["prizes"].size(), 8u);
    EXPECT_EQ(result["day"], 1);
    EXPECT_EQ(result["freeGameAllowed"], true);
    EXPECT_EQ(result["paidGameAllowed"], false);
    EXPECT_EQ(result["paidEntryPackage"]["id"], "dpg-paid-spin");
    EXPECT_EQ(result["paidEntryPackage"]["usdPrice"], "0.99");
    for (const Json& prize : result["prizes"]) {
        EXPECT_TRUE(prize["image_url"].get<std::string>().find("/pictures/prizes/") != std::string::npos);
        EXPECT_TRUE(prize["items"].is_object());
    }

    // Taken before the spin, so that the prize can be measured as a difference.
    const Json before = profile(ann);
    // The fixed id 900 lets the same request be repeated further down.
    const Json spin = play(ann, 1, 900);
    ASSERT_EQ(spin["_returnCode"], 0) << spin.dump();
    const std::string prizeId = spin["result"]["prize"]["id"];
    // Stays null if no prize on the wheel has the id that was won, and the assertion after the
    // loop catches that.
    Json won;
    for (const Json& prize : result["prizes"])
        if (prize["id"] == prizeId) won = prize["items"];
    ASSERT_TRUE(won.is_object()) << "the prize is one of the wheel's";
    const Json& user = spin["result"]["user"];
    // A prize may lack some of the three currencies. A missing one counts as 0, so its balance
    // must not have moved.
    EXPECT_EQ(user["coins"].get<int>(), before["coins"].get<int>() + won.value("coins", 0));
    EXPECT_EQ(user["tokens"].get<int>(), before["tokens"].get<int>() + won.value("tokens", 0));
    EXPECT_EQ(user["keys"].get<int>(), before["keys"].get<int>() + won.value("keys", 0));
    EXPECT_EQ(spin["result"]["status"]["freeGameAllowed"], false);
    EXPECT_EQ(profile(ann)["coins"], user["coins"]) << "the account keeps what the spin paid";

    // The same request again is the same answer, not a second spin.
    EXPECT_EQ(play(ann, 1, 900)["result"]["prize"], spin["result"]["prize"]);
    // Sent without the earlier id, so it is a new request. The refusal still carries return code
    // 0; it shows in the error code and in the lack of a result object.
    const Json again = play(ann, 1);
    EXPECT_EQ(again["_returnCode"], 0);
    EXPECT_FALSE(again.contains("result") && again["result"].is_object()) << "no second free spin today";
    EXPECT_NE(again["error"]["code"], 0);
    EXPECT_EQ(game(ann)["result"]["freeGameAllowed"], false);
    EXPECT_GT(game(ann)["result"]["nextGame"]["in"].get<int>(), 0);
}

TEST_F(PrizeGame, TheRunOfDaysGoesOnDayByDayAndStartsAgainAfterAMissedDay) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-ann"));
    for (int day = 1; day <= 6; ++day) {
        const Json today = game(ann)["result"];
        // The run has five days: day 5 gives (5 - 1) % 5 + 1 = 5, and day 6 starts over at 1.
        EXPECT_EQ(today["day"], (day - 1) % 5 + 1) << "day " << day;
        EXPECT_EQ(today["freeGameAllowed"], true);
        // Each day must be played, since a day without a play ends the run.
        ASSERT_EQ(play(ann, today["day"].get<int>())["_returnCode"], 0);
        clock->advance(DayMs);
    }
    // The loop has already moved on to day 7, which nobody plays, so this leads to day 8. Day 6
    // was the first of a new run, so 1 here means a restart and not a continuation.
    clock->advance(DayMs);  // a day missed
    EXPECT_EQ(game(ann)["result"]["day"], 1);
}

TEST_F(PrizeGame, ABoughtSpinWaitsForTheNextPlayAndIsUsedOnce) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-ann"));
    // Uses up the free spin first, so the next play can succeed only through the bought one.
    ASSERT_EQ(play(ann, 1)["_returnCode"], 0);
    buySpin(ann);
    EXPECT_EQ(game(ann)["result"]["paidGameAllowed"], true);
    const Json paid = play(ann, 1);
    ASSERT_TRUE(paid["result"].is_object()) << paid.dump();
    EXPECT_EQ(paid["result"]["status"]["paidGameAllowed"], false);
    // Both spins are gone now, so a third play on the same day brings no result.
    EXPECT_FALSE(play(ann, 1)["result"].is_object());
}

TEST_F(PrizeGame, OnlyThePlayersOwnGameIsPlayed) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-ann"));
    const Player bob = newGuest(QStringLiteral("Bob"), QStringLiteral("device-bob"));
    EXPECT_NE(call(QStringLiteral("DailyPrizeGameService"), QStringLiteral("play"), {jsonText(bob.id), 1},
                   ann.session)["_returnCode"],
              0);
    // Ann's refused request must not have used up Bob's free spin.
    EXPECT_EQ(game(bob)["result"]["freeGameAllowed"], true);
}

}  // namespace
