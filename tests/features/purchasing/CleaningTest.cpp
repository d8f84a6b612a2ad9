// Settling what the store still holds for the player at start, in the running application: each
// item's receipt goes before its consumption, one item at a time, and an item whose receipt the
// server did not settle stays owned for the next start.

#include "features/purchasing/MoneyFixture.h"
#include "support/ServerHttp.h"

#include "core/contracts/ITransactionMonitor.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

struct Cleaning : ::testing::Test {
    // Charges at the store with nobody in the client listening: items owned and never journalled.
    void chargeBehindTheClientsBack(const QStringList& products) {
        for (const QString& product : products) {
            billingOf(driver).purchase(product, QString::number(kGuestId));
            billingOf(driver).confirm();
        }
        driver.advance(100);
    }

    Driver driver;
    devserver::DevServer& server = driver.useDevServer();
    // For each receipt sent: the items the store still held when it went out.
    std::vector<qsizetype> ownedAtReceipt;
    int refuseReceipts = 0;
};

TEST_F(Cleaning, EachOwnedItemsReceiptGoesBeforeItsConsumptionOneAtATime) {
    driver.http().setHandler([this](const HttpRequest& request) {
        if (request.body.contains("processGoogleInAppBillingReceipt"))
            ownedAtReceipt.push_back(billingOf(driver).owned().size());
        return answerFromServer(server, request);
    });
    driver.start();
    loginAsGuest(driver);
    const qint32 coins = server.store().account(kGuestId)->coins;
    chargeBehindTheClientsBack(
        {QStringLiteral("coins-2500"), QStringLiteral("coins-6000"), QStringLiteral("tokens-20")});
    ASSERT_EQ(billingOf(driver).owned().size(), 3);

    driver.restart();
    driver.advance(15000);
    EXPECT_EQ(ownedAtReceipt, (std::vector<qsizetype>{3, 2, 1}));
    EXPECT_TRUE(billingOf(driver).owned().isEmpty());
    EXPECT_EQ(server.store().creditedOrders(kGuestId).size(), 3);
    EXPECT_EQ(server.store().account(kGuestId)->coins, coins + 8500);

    // Settled once a run: asking again sends nothing.
    driver.app().context().injector().get<ITransactionMonitor>()->cleanServices();
    driver.advance(5000);
    EXPECT_EQ(ownedAtReceipt.size(), 3u);
}

TEST_F(Cleaning, AnItemWhoseReceiptTheServerDidNotSettleStaysOwnedForTheNextStart) {
    driver.http().setHandler([this](const HttpRequest& request) {
        HttpReply reply = answerFromServer(server, request);
        if (refuseReceipts > 0 && request.body.contains("processGoogleInAppBillingReceipt")) {
            // The server is busy: neither a credit nor a refusal for good.
            --refuseReceipts;
            Json body = Json::parse(reply.body.toStdString());
            body["result"] = nullptr;
            body["error"] = {{"code", -42}, {"message", "busy"}};
            reply.body = QByteArray::fromStdString(body.dump());
        }
        return reply;
    });
    driver.start();
    loginAsGuest(driver);
    chargeBehindTheClientsBack({QStringLiteral("coins-2500")});

    refuseReceipts = 1;
    driver.restart();
    driver.advance(15000);
    EXPECT_EQ(billingOf(driver).owned().size(), 1) << "consumed without its receipt settled";

    driver.restart();
    driver.advance(15000);
    EXPECT_TRUE(billingOf(driver).owned().isEmpty());
    EXPECT_EQ(server.store().creditedOrders(kGuestId).size(), 1);
}

}  // namespace
