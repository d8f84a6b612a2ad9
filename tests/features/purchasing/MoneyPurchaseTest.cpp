// Money purchases end to end on the dev server: the client is stopped at each step of a coin
// purchase and started again on the same device, and the purchase is credited exactly once,
// nothing stays owned at the store, and no signature reaches a log.

#include "support/Driver.h"
#include "support/LogCapture.h"
#include "support/ServerHttp.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/StoreEvent.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "platform/extensions/Billing.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

struct StopPoint {
    const char* name;
    const char* hangMethod;  // the server call that never answers before the restart
    bool hangConsume;
};

class MoneyPurchase : public ::testing::TestWithParam<StopPoint> {
protected:
    void login() {
        driver.advance(2000);
        driver.tap(QStringLiteral("guestButton"));
        driver.advance(100);
        driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
        driver.advance(0);
        driver.tap(QStringLiteral("loginButton"));
        driver.advance(10000);
    }
    DesktopBilling& billing() {
        return dynamic_cast<DesktopBilling&>(*driver.app().context().injector().get<Billing>());
    }
    qint32 coins() { return driver.app().context().injector().get<IProfileModel>()->coin(); }

    Driver driver;
};

TEST_P(MoneyPurchase, IsCreditedOnceWhereverTheClientStops) {
    const StopPoint stop = GetParam();
    auto& server = driver.useDevServer();
    QString hang = QString::fromLatin1(stop.hangMethod);
    driver.http().setHandler([&server, &hang](const HttpRequest& request) {
        if (!hang.isEmpty() && request.body.contains(hang.toUtf8())) return HttpReply{{}, FakeHttp::Hang, {}, {}};
        return answerFromServer(server, request);
    });
    LogCapture logs;
    driver.start();
    login();
    const qint32 before = coins();
    if (stop.hangConsume) billing().hangNext(DesktopBilling::Step::Consume);
    Json answer;
    driver.app().context().bus().dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, 2500, QStringLiteral("coins-2500"), [&](const Json& reply) { answer = reply; },
        [](const ServiceFault&) { return QString(); }));
    driver.advance(100);
    ASSERT_EQ(billing().pendingProduct(), QStringLiteral("coins-2500")) << "the payment sheet waits";
    billing().confirm();
    const QString signature = billing().owned().value(0).signature;
    const QString billingData = billing().owned().value(0).jsonData;
    ASSERT_FALSE(signature.isEmpty());
    driver.advance(3000);

    hang.clear();
    driver.restart();
    driver.advance(15000);

    // What the server holds: the client's profile follows only at its next refresh.
    EXPECT_EQ(server.store().account(100001)->coins, before + 2500) << stop.name;
    EXPECT_TRUE(billing().owned().isEmpty()) << stop.name;
    const QString token = toQString(Json::parse(billingData.toStdString()).value("purchaseToken", std::string()));
    for (const QString& line : logs.lines) {
        EXPECT_FALSE(line.contains(signature)) << line.toStdString();
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, MoneyPurchase,
                         ::testing::Values(StopPoint{"finished", "", false},
                                           StopPoint{"receipt unanswered", "processGoogleInAppBillingReceipt", false},
                                           StopPoint{"consume unanswered", "", true},
                                           StopPoint{"profile unanswered", "\"getProfile\"", false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(MoneyPurchaseCancel, GivesMinus1005AndChangesNothing) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
    driver.advance(0);
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
    auto& billing = dynamic_cast<DesktopBilling&>(*driver.app().context().injector().get<Billing>());
    const qint32 before = driver.app().context().injector().get<IProfileModel>()->coin();
    Json answer;
    driver.app().context().bus().dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, 2500, QStringLiteral("coins-2500"), [&](const Json& reply) { answer = reply; },
        [](const ServiceFault&) { return QString(); }));
    driver.advance(100);
    billing.cancel();
    driver.advance(2000);
    EXPECT_EQ(answer["error"]["code"], -1005);
    EXPECT_EQ(answer["_returnCode"], -2);
    EXPECT_EQ(driver.app().context().injector().get<IProfileModel>()->coin(), before);
    EXPECT_TRUE(billing.owned().isEmpty());
}

}  // namespace
