// How a journal record's receipt goes to the server by the build's billing provider: the stores
// of other builds take their own routes.

#include "core/config/BuildConstants.h"
#include "core/contracts/IMobileReceiptValidationService.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/TransactionProcessingRecord.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Keeps what the caller was told apart from what went over the wire, because a record can be
// turned down with an answer and no request at all.
struct Routed {
    std::vector<Json> answers;
    QList<QByteArray> bodies;
};

// Runs one record through a fresh application built for the given store. The override must stand
// before the Driver is made, so that the application starts under it, and since locals go in
// reverse order it also outlasts the Driver.
Routed route(const QString& store, const std::function<void(TransactionProcessingRecord&)>& fill) {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.store.InAppPurchasingName = store;
    BuildSwitches::Override build(switches);
    Driver driver;
    driver.start();
    // Requests made during start-up are counted first, so that bodies holds just those sent after
    // this point.
    const size_t before = driver.http().requests().size();
    // The service name is the same whichever store is tested, so differing results come from the
    // build's store and not from this name. The user "u5" turns up again as the last argument of
    // the Amazon call.
    auto record = std::make_shared<TransactionProcessingRecord>(
        QStringLiteral("GoogleCoinPurchaseService"), QStringLiteral("u5"), std::make_shared<CurrencyPackageDTO>());
    fill(*record);
    Routed routed;
    // Replies are appended, not overwritten, so a test can tell exactly one answer from none or
    // several.
    driver.app().context().injector().get<IMobileReceiptValidationService>()->processTransactionRecord(
        1, record, [&](const Json& answer) { routed.answers.push_back(answer); },
        [](const ServiceFault&) { return QString(); });
    driver.advance(100);
    for (size_t i = before; i < driver.http().requests().size(); ++i) routed.bodies << driver.http().requests()[i].body;
    return routed;
}

// at() throws when a member is missing, so a reply without an error fails the test instead of
// passing for some code.
qint64 errorCode(const Json& answer) { return answer.at("error").at("code").get<qint64>(); }

TEST(ReceiptRoutes, AmazonSendsTheTokenAndStoreUserFromTheCurrentOrTheKeptData) {
    // The current data names the store's user.
    Routed current = route(AppStore::AMAZON, [](TransactionProcessingRecord& record) {
        record.setCurrentData(Json{{"purchaseToken", "tok-1"}, {"amazonUser", "amz-9"}});
    });
    ASSERT_EQ(current.bodies.size(), 1);
    EXPECT_TRUE(current.bodies[0].contains("processAmazonReceipt")) << current.bodies[0].toStdString();
    // Checks the order of the arguments as well as their values: purchase token, store user, then
    // the record's own user.
    EXPECT_TRUE(current.bodies[0].contains(R"(["tok-1","amz-9","u5"])")) << current.bodies[0].toStdString();
    // Without it, the data kept when the receipt call began.
    Routed kept = route(AppStore::AMAZON, [](TransactionProcessingRecord& record) {
        record.updateState(TransactionProcessingRecord::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED,
                           Json{{"purchaseToken", "tok-2"}, {"amazonUser", "amz-3"}});
        // The current data is replaced by a reply with neither field, so "tok-2" and "amz-3" can
        // only come from the state update before it.
        record.setCurrentData(Json{{"result", "earlier reply"}});
    });
    ASSERT_EQ(kept.bodies.size(), 1);
    EXPECT_TRUE(kept.bodies[0].contains(R"(["tok-2","amz-3","u5"])")) << kept.bodies[0].toStdString();
    // With neither, the record is not fit to send.
    Routed neither = route(AppStore::AMAZON, [](TransactionProcessingRecord& record) {
        // A token without the store's user is not enough: nothing is sent and the caller gets
        // error -1.
        record.setCurrentData(Json{{"purchaseToken", "tok-3"}});
    });
    EXPECT_TRUE(neither.bodies.isEmpty());
    ASSERT_EQ(neither.answers.size(), 1u);
    EXPECT_EQ(errorCode(neither.answers[0]), -1);
}

TEST(ReceiptRoutes, TheFortumoStoresNeedNoReceiptAndOtherStoresSendNothing) {
    // Each store gets the same complete data, so the missing request can't be blamed on the
    // record. The codes still differ: -2 for the two Fortumo stores, -1 for iTunes.
    for (const QString& store : {AppStore::FORTUMO, AppStore::FORTUMO_ANDROID, AppStore::ITUNES}) {
        Routed routed = route(store, [](TransactionProcessingRecord& record) {
            record.setCurrentData(Json{{"purchaseToken", "tok"}, {"amazonUser", "amz"}});
        });
        EXPECT_TRUE(routed.bodies.isEmpty()) << store.toStdString();
        ASSERT_EQ(routed.answers.size(), 1u) << store.toStdString();
        EXPECT_EQ(errorCode(routed.answers[0]), store == AppStore::ITUNES ? -1 : -2) << store.toStdString();
    }
}

}  // namespace
