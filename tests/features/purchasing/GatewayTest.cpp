// The billing gateway over a billing extension that the test answers by hand: callers queued until
// the service or the owned list is ready, each called once; a request made from inside a callback;
// the owned list's retries and what a consumption takes off it.

#include "features/purchasing/services/GooglePlayIAP.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// Counts what the gateway asks for; the test sends the answers.
class ManualBilling : public Billing {
public:
    void startService(const QString& key) override {
        ++starts;
        startKey = key;
    }
    bool isServiceRunning() const override { return running; }
    void stopService() override { running = false; }
    void loadInventory() override { ++loads; }
    void purchase(const QString&, const QString&) override {}
    void consume(const QString&) override {}

    void ready() {
        running = true;
        Q_EMIT serviceReady();
    }

    int starts = 0;
    int loads = 0;
    QString startKey;
    bool running = false;
};

BillingPurchase owned(const char* item, const char* order) {
    return {QString::fromLatin1(item), QStringLiteral("{\"orderId\":\"%1\"}").arg(QString::fromLatin1(order)),
            QStringLiteral("sig-") + QString::fromLatin1(order), QStringLiteral("100001")};
}

class Gateway : public ::testing::Test {
protected:
    void SetUp() override {
        settings->set(QStringLiteral("billingPublicKey"), QStringLiteral("store-key"));
        injector.mapValue<Clock>(clock);
        injector.mapValue<Settings>(settings);
        injector.mapValue<Billing>(billing);
        Injector::Scope scope(injector);
        gateway = injector.make<GooglePlayIAP>();
    }

    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<ManualBilling> billing = std::make_shared<ManualBilling>();
    Injector injector;
    std::shared_ptr<GooglePlayIAP> gateway;
};

TEST_F(Gateway, CallersWaitingForTheServiceAreEachCalledOnceAfterItIsReady) {
    std::vector<QString> calls;
    GooglePlayIAP::Callback first = [&] { calls.push_back(QStringLiteral("first ") + gateway->currentStatus()); };
    gateway->requestService(first);
    gateway->requestService([&] { calls.push_back(QStringLiteral("second")); });
    EXPECT_EQ(gateway->currentStatus(), GooglePlayIAP::STATUS_PENDING);
    EXPECT_TRUE(gateway->servicePending());
    EXPECT_EQ(billing->starts, 1) << "one start for every waiting caller";
    EXPECT_EQ(billing->startKey, QStringLiteral("store-key"));
    EXPECT_TRUE(calls.empty());

    billing->ready();
    EXPECT_EQ(calls,
              (std::vector<QString>{QStringLiteral("first GooglePlayIAP::available"), QStringLiteral("second")}));
    EXPECT_FALSE(gateway->servicePending());

    // The service runs: a caller is called before the request returns.
    gateway->requestService([&] { calls.push_back(QStringLiteral("third")); });
    EXPECT_EQ(calls.back(), QStringLiteral("third"));
    EXPECT_EQ(billing->starts, 1);
}

// A purchase that fails and tries again asks from inside the gateway's own call: it is answered,
// after the callback that asked, never dropped.
TEST_F(Gateway, ARequestMadeInsideAServiceCallbackIsStillAnswered) {
    std::vector<QString> calls;
    gateway->requestService([&] {
        calls.push_back(QStringLiteral("outer"));
        gateway->requestService([&] {
            calls.push_back(QStringLiteral("inner"));
            gateway->requestService([&] { calls.push_back(QStringLiteral("innermost")); });
        });
        calls.push_back(QStringLiteral("outer done"));
    });
    billing->ready();
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("outer"), QStringLiteral("outer done"),
                                           QStringLiteral("inner"), QStringLiteral("innermost")}));

    // Also when the service already runs.
    calls.clear();
    gateway->requestService([&] {
        gateway->requestService([&] { calls.push_back(QStringLiteral("asked inside")); });
        calls.push_back(QStringLiteral("asking"));
    });
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("asking"), QStringLiteral("asked inside")}));
}

TEST_F(Gateway, TheOwnedListLoadsOnceTheServiceIsReadyAndAnswersEveryoneWaiting) {
    int answered = 0;
    gateway->requestPlayerInventory([&] { ++answered; });
    gateway->requestPlayerInventory([&] { ++answered; });
    EXPECT_TRUE(gateway->inventoryPending());
    EXPECT_FALSE(gateway->inventoryHasItem(QStringLiteral("coins-2500"))) << "nothing before a load";
    EXPECT_EQ(billing->loads, 0) << "no load before the service runs";

    gateway->requestService();
    billing->ready();
    EXPECT_EQ(billing->loads, 1);
    Q_EMIT billing->inventoryLoaded({owned("coins-2500", "A"), owned("tokens-20", "B"), owned("coins-2500", "C")});
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(gateway->inventoryPending());
    EXPECT_EQ(gateway->lastInventoryUpdate(), clock->now());
    EXPECT_FALSE(gateway->inventoryHasItem(QString()));

    // A consumption takes the first owned record of its item only.
    Q_EMIT billing->consumeSucceeded(QStringLiteral("coins-2500"));
    ASSERT_TRUE(gateway->inventoryGetItem(QStringLiteral("coins-2500")));
    EXPECT_EQ(gateway->inventoryGetItem(QStringLiteral("coins-2500"))->signature, QStringLiteral("sig-C"));
    EXPECT_EQ(gateway->inventory()->size(), 2);
}

TEST_F(Gateway, AListThatFailsTenTimesAnswersAfterNineWaitsWithWhatItHeld) {
    gateway->requestService();
    billing->ready();
    EXPECT_EQ(billing->loads, 1);
    Q_EMIT billing->inventoryLoadFailed(6, QStringLiteral("offline"));
    int answered = 0;
    gateway->requestPlayerInventory([&] { ++answered; });
    for (int wait = 1; wait <= 9; ++wait) {
        clock->advance(GooglePlayIAP::INVENTORY_RETRY_MS - 1);
        EXPECT_EQ(billing->loads, wait) << "the retry waits its full time";
        clock->advance(1);
        EXPECT_EQ(billing->loads, wait + 1);
        EXPECT_EQ(answered, 0);
        Q_EMIT billing->inventoryLoadFailed(6, QStringLiteral("offline"));
    }
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(gateway->inventoryPending());
    EXPECT_FALSE(gateway->inventory().has_value()) << "never loaded";
    clock->advance(60000);
    EXPECT_EQ(billing->loads, 10);

    // Given up: the next failing load gives up after that one attempt.
    gateway->requestPlayerInventory([&] { ++answered; });
    Q_EMIT billing->inventoryLoadFailed(6, QStringLiteral("offline"));
    EXPECT_EQ(answered, 2);
}

TEST_F(Gateway, AStoreWithoutBillingLeavesTheOwnedListPending) {
    bool called = false;
    gateway->requestService([&] { called = true; });
    Q_EMIT billing->serviceNotSupported();
    EXPECT_TRUE(called);
    EXPECT_EQ(gateway->currentStatus(), GooglePlayIAP::STATUS_UNAVAILABLE);
    EXPECT_TRUE(gateway->inventoryPending());
    // A later request starts the service again.
    gateway->requestService();
    EXPECT_EQ(billing->starts, 2);
    EXPECT_EQ(gateway->currentStatus(), GooglePlayIAP::STATUS_PENDING);
}

}  // namespace
