// The purchase journal in the local store: what a first run writes, how updates merge, that every
// change reaches the disk at once, the purchase object's stored form, and the start-up passes with
// their limit of five per run.

#include "assets/LSObject.h"
#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/TransactionProcessingRecord.h"
#include "features/purchasing/services/GooglePlayIAP.h"
#include "features/purchasing/services/TransactionMonitor.h"
#include "platform/Storage.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

using Record = TransactionProcessingRecord;

// Hands every record back at once, as a service does with a state it cannot resume.
class AnsweringService : public IMonitoredPurchaseService {
public:
    // The same name record() uses by default, so the monitor hands those records to this service;
    // a record under another name finds no service.
    QString serviceName() const override { return QStringLiteral("GoogleTokenPurchaseService"); }
    QString serviceProvider() const override { return QStringLiteral("Google Play"); }
    std::shared_ptr<ITransactionMonitor> monitor() const override { return nullptr; }
    std::shared_ptr<IProfileModel> profileModel() const override { return nullptr; }
    std::shared_ptr<Record> purchasingTransactionRecord() const override { return nullptr; }
    void reprocessIncompleteTransactionRecord(const std::shared_ptr<Record>& record,
                                              RecordUpdateHandler onUpdate) override {
        // Noted before the answer goes out, so the time is that of the hand-over and the tests can
        // measure the gap between passes.
        handed.push_back({clock->elapsed(), record->productId});
        // The old state is read before the new one is set, so the prefix goes in front of it. A
        // record in such a state counts as finalised, and the next start drops it.
        record->updateState(Record::UNEXPECTED_STATE_PREFIX + record->getCurrentState());
        onUpdate(*this, record);
    }
    void clean() override { ++cleans; }

    // Has to be set before the first record is handed over, as it is read there without a check.
    std::shared_ptr<Clock> clock;
    std::vector<std::pair<qint64, QString>> handed;
    int cleans = 0;
};

// Plays one device over several runs: the store stays while each makeMonitor() call builds a new
// monitor, which reads the journal the earlier ones left. That is how the tests below start the
// application again.
class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        storage = std::make_shared<Storage>(dir.path());
        // The installed store is shared by the whole process, so each test installs its own on an
        // empty folder and finds no journal from the test before.
        LSObject::install(storage);
        injector.mapValue<Clock>(clock);
        injector.mapValue<Bus>(std::make_shared<Bus>());
        service->clock = clock;
    }
    std::shared_ptr<TransactionMonitor> makeMonitor() { return injector.make<TransactionMonitor>(); }
    // The journal's raw bytes as the installed store holds them, empty when there is no entry.
    // This does not open the file again, so a test about the disk itself needs a second LSObject.
    QByteArray stored() const { return LSObject::instance().getObject(key).toByteArray(); }
    std::shared_ptr<Record> record(const QString& productId, const QString& service = {}) {
        auto package = std::make_shared<CurrencyPackageDTO>();
        package->id = productId;
        package->items = Json{{"tokens", 20}};
        auto made = std::make_shared<Record>(service.isEmpty() ? QStringLiteral("GoogleTokenPurchaseService") : service,
                                             QStringLiteral("100001"), package, true, true);
        // The fake clock stands still until it is advanced, so without this step two records made
        // in a row would share their creation time and merge into one entry.
        clock->advance(1);  // a record is known by its creation time
        return made;
    }

    QTemporaryDir dir;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<Clock> clock = Clock::fake();
    Injector injector;
    // Declared after the injector it opens, so it is built later and closed earlier. It stays open
    // for the whole test because records and monitors are made in the test bodies too.
    Injector::Scope scope{injector};
    std::shared_ptr<AnsweringService> service = std::make_shared<AnsweringService>();
    // Written out here, not asked of the monitor: one that saved under another name would leave
    // stored() empty and fail the first test.
    const QString key = QStringLiteral("transactions_google play");
};

TEST_F(Journal, AFirstRunWritesAnEmptyJournalAndSoDoesOneThatDoesNotRead) {
    EXPECT_TRUE(makeMonitor()->isFirstKnownUse());
    ASSERT_FALSE(stored().isEmpty()) << "the empty journal is written at once";
    EXPECT_FALSE(makeMonitor()->isFirstKnownUse());

    // Takes the place of the empty journal just saved. The next monitor must start empty instead
    // of failing, and write a good journal for the one after it.
    LSObject::instance().add(key, QByteArray("\x09\x07\x01\x0a\x7f", 5));
    const auto monitor = makeMonitor();
    EXPECT_TRUE(monitor->isFirstKnownUse());
    EXPECT_FALSE(monitor->hasStoredTransactions());
    EXPECT_FALSE(makeMonitor()->isFirstKnownUse()) << "the spoilt journal was replaced";
}

TEST_F(Journal, UpdatesMergeByTransactionAndEveryChangeIsOnDiskAtOnce) {
    const auto monitor = makeMonitor();
    const auto bought = record(QStringLiteral("tokens-20"));
    monitor->storeTransactionRecord(bought);
    ASSERT_EQ(monitor->existingRecords().size(), 1u);
    // Held through the stores that follow: an update is merged into this same object, so the new
    // state must show through this pointer without fetching the entry again.
    const auto entry = monitor->existingRecords().front();
    EXPECT_NE(entry, bought) << "the journal keeps a copy";
    EXPECT_EQ(entry->productId, QStringLiteral("tokens-20"));
    EXPECT_EQ(entry->purchaseItems, bought->purchaseItems);
    EXPECT_EQ(entry->stateHistoryText(), bought->stateHistoryText());

    // Compared byte for byte: storing an unchanged record again may add neither a second entry nor
    // another step in its history.
    const QByteArray once = stored();
    monitor->storeTransactionRecord(bought);
    EXPECT_EQ(stored(), once) << "nothing new, nothing written";

    clock->advance(10);
    bought->updateState(Record::IAP_REQUEST_COMMENCED, Json{{"id", "tokens-20"}});
    monitor->storeTransactionRecord(bought);
    EXPECT_EQ(monitor->existingRecords().size(), 1u);
    EXPECT_EQ(entry->getCurrentState(), Record::IAP_REQUEST_COMMENCED);
    EXPECT_NE(stored(), once);

    // A second purchase is a second entry; the first one changed in place reaches the disk when stored.
    monitor->storeTransactionRecord(record(QStringLiteral("tokens-55")));
    EXPECT_EQ(monitor->existingRecords().size(), 2u);
    clock->advance(10);
    // This is the journal's own object, so comparing it with the journal's entry shows no
    // difference. The change must be written all the same.
    entry->updateState(Record::IAP_TRANSACTION_SUCCESSFUL);
    monitor->storeTransactionRecord(entry);
    const auto reread = makeMonitor();
    ASSERT_EQ(reread->existingRecords().size(), 2u);
    EXPECT_EQ(reread->existingRecords().front()->getCurrentState(), Record::IAP_TRANSACTION_SUCCESSFUL);
    EXPECT_EQ(reread->existingRecords().back()->productId, QStringLiteral("tokens-55"));

    // Removing the first leaves the other.
    reread->removeCompletedTransactionRecord(reread->existingRecords().front());
    ASSERT_EQ(makeMonitor()->existingRecords().size(), 1u);
    EXPECT_EQ(makeMonitor()->existingRecords().front()->productId, QStringLiteral("tokens-55"));
}

TEST_F(Journal, TheStoresPurchaseIsStoredTypedUnderItsClassNameAndReadsBack) {
    const auto monitor = makeMonitor();
    const auto bought = record(QStringLiteral("tokens-20"));
    const BillingPurchase purchase{QStringLiteral("tokens-20"), QStringLiteral("{\"orderId\":\"TEST.0001\"}"),
                                   QStringLiteral("c2lnbmF0dXJl"), QStringLiteral("100001")};
    bought->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, GooglePlayIAP::toJson(purchase));
    monitor->storeTransactionRecord(bought);
    EXPECT_TRUE(stored().contains(TransactionMonitor::PURCHASE_ALIAS.toUtf8()));
    EXPECT_TRUE(stored().contains(Record::CLASS_ALIAS.toUtf8()));

    const auto reread = makeMonitor();
    ASSERT_EQ(reread->existingRecords().size(), 1u);
    EXPECT_EQ(GooglePlayIAP::fromJson(reread->existingRecords().front()->currentData()), purchase);

    // Also inside the billing answer, under `purchase`.
    clock->advance(10);
    bought->updateState(Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED,
                        Json{{"_returnCode", 0}, {"purchase", GooglePlayIAP::toJson(purchase)}});
    monitor->storeTransactionRecord(bought);
    // Copied out as a value, because the monitor made in this statement is not kept after it.
    const Json data = makeMonitor()->existingRecords().front()->currentData();
    EXPECT_EQ(GooglePlayIAP::fromJson(data["purchase"]), purchase);
    EXPECT_EQ(data["_returnCode"], 0);
}

TEST_F(Journal, FivePassesARunEach500msAfterTheLastAnswerAndTheRestWaitForTheNextStart) {
    {
        // This monitor stands for an earlier run and ends with the block. It makes no start-up
        // check, so all seven records are still open for the next one.
        const auto monitor = makeMonitor();
        for (int i = 1; i <= 7; ++i) monitor->storeTransactionRecord(record(QStringLiteral("tokens-%1").arg(i)));
    }
    const auto monitor = makeMonitor();
    // Must come before the check: the first pass runs inside performStartupCheck(), and a record
    // whose service is not there yet would be removed.
    monitor->addService(service);
    const qint64 start = clock->elapsed();
    monitor->performStartupCheck();
    // Far longer than needed: with 500 ms between passes the five fall at 0, 500, 1000, 1500 and
    // 2000 ms, so a sixth would have had ample time to show.
    clock->advance(10000);
    ASSERT_EQ(service->handed.size(), 5u);
    for (size_t i = 0; i < service->handed.size(); ++i) {
        EXPECT_EQ(service->handed[i].first - start, qint64(i) * TransactionMonitor::PASS_DELAY_MS);
        EXPECT_EQ(service->handed[i].second, QStringLiteral("tokens-%1").arg(i + 1));
    }
    EXPECT_EQ(monitor->startupCallCount(), TransactionMonitor::MAX_STARTUP_PASSES);

    // The next start drops the five finalised records and goes on with the two left.
    const auto next = makeMonitor();
    // A service of its own, so its list starts empty and holds just what the second start hands
    // over: 7 - 5 = 2 records, from tokens-6 on.
    auto later = std::make_shared<AnsweringService>();
    later->clock = clock;
    next->addService(later);
    next->performStartupCheck();
    clock->advance(10000);
    ASSERT_EQ(later->handed.size(), 2u);
    EXPECT_EQ(later->handed.front().second, QStringLiteral("tokens-6"));
}

TEST_F(Journal, ARecordWhoseServiceIsMissingIsRemovedAndTheNextPassFollows) {
    {
        const auto monitor = makeMonitor();
        // Stored first, so the first pass meets it. Removing it uses up that pass, and the next
        // record waits the full delay as it would after an answer.
        monitor->storeTransactionRecord(record(QStringLiteral("coins-2500"), QStringLiteral("NoSuchService")));
        monitor->storeTransactionRecord(record(QStringLiteral("tokens-20")));
    }
    const auto monitor = makeMonitor();
    monitor->addService(service);
    monitor->performStartupCheck();
    EXPECT_TRUE(service->handed.empty());
    clock->advance(TransactionMonitor::PASS_DELAY_MS - 1);
    EXPECT_TRUE(service->handed.empty());
    clock->advance(1);
    ASSERT_EQ(service->handed.size(), 1u);
    EXPECT_EQ(service->handed.front().second, QStringLiteral("tokens-20"));
    clock->advance(10000);
    EXPECT_EQ(makeMonitor()->existingRecords().size(), 0u) << "the finalised record was dropped";
}

// The store and its journal on a disk that fills up. A purchase whose write-out finds no room
// leaves the last whole store on disk, so the next start still has the guest and every record
// that was written; once there is room again, the next write-out stores the purchase too.
TEST_F(Journal, AFullDiskLeavesTheLastWholeStoreForTheNextStart) {
    SmallDisk disk(64 * SmallDisk::PAGE);
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.whyNot().toStdString();
    // Replaces the store from SetUp(), and must do so before the monitor is made, or the journal
    // would go to the temporary folder instead of the small disk.
    LSObject::install(std::make_shared<Storage>(disk.path()));
    const QVariantMap guest{{QStringLiteral("userName"), QStringLiteral("Ann_1")}, {QStringLiteral("avatarId"), 3}};
    LSObject::instance().add(LSObject::GUEST_USER, guest);
    const auto monitor = makeMonitor();
    // Each paid for, as the store reports a purchase: its data and signature make the store a few pages.
    for (int i = 1; i <= 7; ++i) {
        const auto bought = record(QStringLiteral("tokens-%1").arg(i));
        // One arg(i) fills both places marked %1, and the next call fills %2: for i = 3 the order
        // is TEST.3 and the product tokens-3.
        const QString data =
            QStringLiteral("{\"orderId\":\"TEST.%1\",\"productId\":\"tokens-%1\",\"purchaseToken\":\"%2\"}")
                .arg(i)
                .arg(QString(200, u't'));
        // The padding alone is 200 + 344 = 544 characters a record, 3808 for the seven.
        bought->updateState(
            Record::IAP_TRANSACTION_SUCCESSFUL,
            GooglePlayIAP::toJson({bought->productId, data, QString(344, u's'), QStringLiteral("100001")}));
        monitor->storeTransactionRecord(bought);
    }
    const QByteArray written = stored();
    const qint64 size = QFileInfo(disk.path() + u'/' + LSObject::FILE_NAME).size();
    ASSERT_GT(size, 2 * SmallDisk::PAGE) << "the store must outgrow the room left";

    // Both are too little for a store of more than two pages. With one page free a write can begin
    // and run out part of the way.
    for (qint64 freePages : {0, 1}) {
        SCOPED_TRACE(freePages);
        disk.fill(freePages * SmallDisk::PAGE);
        const auto bought = record(QStringLiteral("coins-2500"));
        monitor->storeTransactionRecord(bought);
        // What the next start reads.
        LSObject next(std::make_shared<Storage>(disk.path()));
        EXPECT_EQ(next.getObject(LSObject::GUEST_USER).toMap(), guest);
        EXPECT_EQ(next.getObject(key).toByteArray(), written);
        EXPECT_EQ(disk.names(), QStringList{LSObject::FILE_NAME}) << "nothing set aside, nothing left half-written";
        // Room is made first so that the removal can be written out. It brings the journal back to
        // the seven records in `written`, which the next round compares with.
        disk.empty();
        monitor->removeCompletedTransactionRecord(bought);
    }

    disk.fill(0);
    const auto bought = record(QStringLiteral("coins-2500"));
    monitor->storeTransactionRecord(bought);
    disk.empty();
    clock->advance(10);
    // Gives the second store something new to write, since an unchanged record is not written
    // again.
    bought->updateState(Record::IAP_REQUEST_COMMENCED);
    monitor->storeTransactionRecord(bought);
    // Drops what the old store held in memory, so the monitor made below sees just what reached
    // the disk: the seven records and this one.
    LSObject::install(std::make_shared<Storage>(disk.path()));
    EXPECT_EQ(LSObject::instance().getObject(LSObject::GUEST_USER).toMap(), guest);
    const auto reread = makeMonitor();
    ASSERT_EQ(reread->existingRecords().size(), 8u);
    EXPECT_EQ(reread->existingRecords().back()->productId, QStringLiteral("coins-2500"));
    EXPECT_EQ(reread->existingRecords().back()->getCurrentState(), Record::IAP_REQUEST_COMMENCED);
}

}  // namespace
