// Money purchases end to end on the dev server: the client is stopped at each step of a purchase,
// from the payment sheet to the finalised record, for each of the five purchase services, and
// started again on the same device, also with the server down at that start and with the journal
// spoilt meanwhile. Whatever happens, what the store charged is credited exactly once, nothing
// stays owned at the store, every record left in the journal is finalised, and no signature or
// purchase token reaches a log.

#include "features/purchasing/MoneyFixture.h"
#include "support/LogCapture.h"
#include "support/ServerHttp.h"

#include "assets/LSObject.h"
#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IDPGPurchaseService.h"
#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/events/StoreEvent.h"
#include "core/records/TransactionProcessingRecord.h"
#include "features/purchasing/services/TransactionMonitor.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// What one service sells in these tests, and how the server's account shows it.
struct Service {
    const char* name;
    const char* eventType;  // empty: the service is called directly, as the daily prize game does
    const char* productId;
    int coins, tokens, keys, powerUps;
    int boostEffect;  // 0 when the package is no boost
};

const Service kServices[] = {
    {"coins", "StoreEvent::purchaseCoins", "coins-2500", 2500, 0, 0, 0, 0},
    {"tokens", "StoreEvent::purchaseTokens", "tokens-20", 0, 20, 0, 0, 0},
    {"promo", "StoreEvent::purchasePromo", "promo-welcome-boost", 10000, 50, 3, 5, 0},
    {"boost", "StoreEvent::purchaseBoosts", "boost-daub-alert-3", 0, 0, 0, 0, 2050},
    {"paidSpin", "", "dpg-paid-spin", 0, 0, 0, 0, 0},
};

// Where the client stops.
enum class Stop {
    SheetOpen,          // the player has not answered the store yet
    ChargedUnheard,     // the store charged, the client never heard of it
    ReceiptUnanswered,  // the receipt went out and its answer never came
    ConsumeUnanswered,  // the receipt was accepted, the store never answered the consumption
    ProfileUnanswered,  // the buyer was answered, the profile refresh never came back
    Finished,           // everything done, the record finalised
};

// What happens at the next start.
enum class Then { Restart, ServerDownFirst, CorruptJournal };

struct Row {
    const Service* service;
    Stop stop;
    Then then;
};

const char* stopName(Stop stop) {
    switch (stop) {
        case Stop::SheetOpen:
            return "SheetOpen";
        case Stop::ChargedUnheard:
            return "ChargedUnheard";
        case Stop::ReceiptUnanswered:
            return "ReceiptUnanswered";
        case Stop::ConsumeUnanswered:
            return "ConsumeUnanswered";
        case Stop::ProfileUnanswered:
            return "ProfileUnanswered";
        case Stop::Finished:
            return "Finished";
    }
    return "";
}

const char* thenName(Then then) {
    switch (then) {
        case Then::Restart:
            return "Restart";
        case Then::ServerDownFirst:
            return "ServerDownFirst";
        case Then::CorruptJournal:
            return "CorruptJournal";
    }
    return "";
}

std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const Service& service : kServices)
        for (Stop stop : {Stop::SheetOpen, Stop::ChargedUnheard, Stop::ReceiptUnanswered, Stop::ConsumeUnanswered,
                          Stop::ProfileUnanswered, Stop::Finished})
            for (Then then : {Then::Restart, Then::ServerDownFirst, Then::CorruptJournal})
                rows.push_back({&service, stop, then});
    return rows;
}

int powerUpTotal(const devserver::Account& account) {
    int total = 0;
    for (const auto& [kind, count] : account.powerUps.items())
        if (count.is_number_integer()) total += count.get<int>();
    return total;
}

class MoneyPurchase : public ::testing::TestWithParam<Row> {
protected:
    void startPurchase(const Service& service) {
        auto onResult = [this](const Json& reply) { answer = reply; };
        auto onFault = [](const ServiceFault&) { return QString(); };
        const QString productId = QString::fromLatin1(service.productId);
        if (*service.eventType)
            driver.app().context().bus().dispatch(
                std::make_shared<StoreEvent>(QString::fromLatin1(service.eventType), 0, productId, onResult, onFault));
        else
            driver.app().context().injector().get<IDPGPurchaseService>()->purchaseDPG(productId, onResult, onFault);
        driver.advance(100);
    }

    std::shared_ptr<TransactionMonitor> monitor() {
        return std::dynamic_pointer_cast<TransactionMonitor>(
            driver.app().context().injector().get<ITransactionMonitor>());
    }

    Driver driver;
    Json answer;
};

TEST_P(MoneyPurchase, WhatWasChargedIsCreditedOnce) {
    const Row row = GetParam();
    const Service& service = *row.service;
    auto& server = driver.useDevServer();
    bool down = false;
    QByteArray hang;
    driver.http().setHandler([&](const HttpRequest& request) {
        if (down) return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
        if (!hang.isEmpty() && request.body.contains(hang)) return HttpReply{{}, FakeHttp::Hang, {}, {}};
        return answerFromServer(server, request);
    });
    LogCapture logs;
    driver.start();
    loginAsGuest(driver);
    givePaidSpin(driver);
    const devserver::Account before = *server.store().account(kGuestId);

    if (row.stop == Stop::ReceiptUnanswered) hang = "processGoogleInAppBillingReceipt";
    if (row.stop == Stop::ProfileUnanswered) hang = "\"getProfile\"";
    if (row.stop == Stop::ConsumeUnanswered) billingOf(driver).hangNext(DesktopBilling::Step::Consume);
    startPurchase(service);
    ASSERT_EQ(billingOf(driver).pendingProduct(), QString::fromLatin1(service.productId)) << "the sheet waits";
    QString signature, token;
    const bool charged = row.stop != Stop::SheetOpen;
    if (charged) {
        billingOf(driver).confirm();
        const BillingPurchase bought = billingOf(driver).owned().value(0);
        signature = bought.signature;
        token = toQString(Json::parse(bought.jsonData.toStdString()).value("purchaseToken", std::string()));
        ASSERT_FALSE(signature.isEmpty());
        ASSERT_FALSE(token.isEmpty());
        if (row.stop != Stop::ChargedUnheard) driver.advance(3000);
    }
    if (row.stop == Stop::Finished) {
        EXPECT_EQ(answer.value("_returnCode", -100), 0) << answer.dump();
        EXPECT_FALSE(answer.contains("error_code")) << answer.dump();
    }

    hang.clear();
    if (row.then == Then::CorruptJournal) {
        // Bytes that do not decode as the journal, written where it lives.
        LSObject::instance().add(monitor()->saveFieldName(), QByteArray("\x09\x07\x01\x0a\x7f\xff", 6));
    }
    if (row.then == Then::ServerDownFirst) {
        const qsizetype credited = server.store().creditedOrders(kGuestId).size();
        down = true;
        driver.restart();
        driver.advance(15000);
        // Nothing is credited while the server is down, and nothing is consumed before its receipt was accepted.
        EXPECT_EQ(server.store().creditedOrders(kGuestId).size(), credited);
        if (charged && credited == 0) {
            EXPECT_EQ(billingOf(driver).owned().size(), 1) << "consumed unpaid";
        }
        down = false;
    }
    driver.restart();
    driver.advance(15000);

    const devserver::Account after = *server.store().account(kGuestId);
    const int times = charged ? 1 : 0;
    EXPECT_EQ(server.store().creditedOrders(kGuestId).size(), times) << "store orders credited";
    EXPECT_EQ(after.coins, before.coins + times * service.coins);
    EXPECT_EQ(after.tokens, before.tokens + times * service.tokens);
    EXPECT_EQ(after.keys, before.keys + times * service.keys);
    EXPECT_EQ(powerUpTotal(after), powerUpTotal(before) + times * service.powerUps);
    if (service.boostEffect) {
        const Json boosts = server.store().runningBoosts(kGuestId, driver.clock().now());
        EXPECT_EQ(boosts.contains(std::to_string(service.boostEffect)), charged) << boosts.dump();
    }
    EXPECT_TRUE(billingOf(driver).owned().isEmpty()) << "still owned at the store";
    for (const auto& record : monitor()->existingRecords())
        EXPECT_TRUE(record->isFinalized()) << record->toLoggerString().toStdString();

    QStringList written = logs.lines;
    for (const auto& record : server.logs().records())
        for (const auto& [name, value] : record.fields) written.append(name + QLatin1Char('=') + value);
    for (const QString& line : written) {
        EXPECT_FALSE(!signature.isEmpty() && line.contains(signature)) << line.toStdString();
        EXPECT_FALSE(!token.isEmpty() && line.contains(token)) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, MoneyPurchase, ::testing::ValuesIn(allRows()), [](const auto& info) {
    return std::string(info.param.service->name) + "_" + stopName(info.param.stop) + "_" + thenName(info.param.then);
});

}  // namespace

namespace {

// A second purchase on the same service, started as soon as the first one answers: the first
// one's profile check closes its own record and leaves the second one's alone.
// A purchase that cannot start (no player is signed in, so it has no journal record) answers its
// fault handler, through the retries of a store event, and leaves its service free: the next
// purchase reaches the payment sheet.
TEST(MoneyPurchaseStart, APurchaseThatCannotStartAnswersItsFaultAndLocksNothing) {
    for (const Service* service : {&kServices[0], &kServices[4]}) {
        SCOPED_TRACE(service->name);
        Driver driver;
        driver.useDevServer();
        driver.start();
        loginAsGuest(driver);
        givePaidSpin(driver);
        int results = 0;
        int faults = 0;
        auto buy = [&] {
            auto onResult = [&](const Json&) { ++results; };
            auto onFault = [&](const ServiceFault&) {
                ++faults;
                return QString();
            };
            const QString productId = QString::fromLatin1(service->productId);
            if (*service->eventType)
                driver.app().context().bus().dispatch(std::make_shared<StoreEvent>(
                    QString::fromLatin1(service->eventType), 0, productId, onResult, onFault));
            else
                driver.app().context().injector().get<IDPGPurchaseService>()->purchaseDPG(productId, onResult, onFault);
            driver.advance(2000);
        };
        const auto profile = profileOf(driver);
        const QString player = profile->userId();
        profile->setUserId(QString());
        buy();
        EXPECT_EQ(faults, 1);
        EXPECT_EQ(results, 0);
        EXPECT_TRUE(billingOf(driver).pendingProduct().isEmpty());

        profile->setUserId(player);
        buy();
        EXPECT_EQ(billingOf(driver).pendingProduct(), QString::fromLatin1(service->productId));
        EXPECT_EQ(results + faults, 1) << "waiting on the sheet";
    }
}

TEST(MoneyPurchaseOverlap, APurchaseStartedBeforeTheProfileAnswerKeepsItsOwnRecord) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    loginAsGuest(driver);
    auto& bus = driver.app().context().bus();
    Json second;
    auto buySecond = [&] {
        bus.dispatch(std::make_shared<StoreEvent>(
            StoreEvent::PURCHASE_COINS, 6000, QStringLiteral("coins-6000"), [&](const Json& reply) { second = reply; },
            [](const ServiceFault&) { return QString(); }));
    };
    bus.dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, 2500, QStringLiteral("coins-2500"), [&](const Json&) { buySecond(); },
        [](const ServiceFault&) { return QString(); }));
    driver.advance(100);
    billingOf(driver).confirm();
    driver.advance(3000);
    ASSERT_EQ(billingOf(driver).pendingProduct(), QStringLiteral("coins-6000")) << "the second sheet waits";

    auto monitor =
        std::dynamic_pointer_cast<TransactionMonitor>(driver.app().context().injector().get<ITransactionMonitor>());
    QStringList states;
    for (const auto& record : monitor->existingRecords()) states << record->productId + "=" + record->getCurrentState();
    EXPECT_EQ(states, QStringList({"coins-2500=FINALIZED:VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS"}))
        << "the second record is not written before its billing answer";
    EXPECT_TRUE(second.is_null());
    const auto current = driver.app().context().injector().get<ICoinPurchaseService>();
    const auto record = std::dynamic_pointer_cast<IMonitoredPurchaseService>(current)->purchasingTransactionRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->productId, QStringLiteral("coins-6000"));
    EXPECT_EQ(record->getCurrentState(), TransactionProcessingRecord::IAP_REQUEST_COMMENCED);
}

}  // namespace
