/*
 * Exercises a purchase record from creation through state updates, finalizing, comparing, logging
 * and AMF storage. The fixture puts a fake clock behind an injector scope, so a test moves time by
 * hand and can state exact timestamps and delays. Storage tests encode records to bytes and decode
 * them again, or build the AMF values themselves to reach inputs the encoder would not be given.
 * Building a record without arguments depends on a static flag shared by the whole process, which
 * tests set just before construction and clear straight after.
 */
#include "core/amf/AmfDecoder.h"
#include "core/amf/AmfEncoder.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/TransactionProcessingRecord.h"
#include "framework/Injector.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;
using Record = TransactionProcessingRecord;

namespace {

// The purchaseData value is itself JSON text, so the token sits one level deeper than the other
// fields, inside a string. Tests use this object both as truthy state data and as the material
// that logging must hide.
const Json kPurchase = {{"itemId", "coins_500"},
                        {"purchaseData", R"({"orderId":"GPA.1","purchaseToken":"tok-secret"})"},
                        {"signature", "sig-secret"},
                        {"developerPayload", "payload"}};

class JournalRecord : public ::testing::Test {
protected:
    // The clock is mapped before the scope opens, so records built in a test body already find the
    // fake clock and their creation date equals clock->now().
    void SetUp() override {
        injector.mapValue<Clock>(clock);
        scope.emplace(injector);
    }

    // The default items feed the figures checked later: 500 coins become a coin delta of 500, and
    // 2 power-ups become a powerupCount of 2.
    std::shared_ptr<CurrencyPackageDTO> package(const Json& items = {{"coins", 500}, {"power-ups", 2}}) {
        return makeDTO<CurrencyPackageDTO>(Json{{"id", "coins_500"}, {"items", items}});
    }
    std::shared_ptr<Record> record(const QString& user = "u1") {
        return std::make_shared<Record>("GoogleCoinPurchaseService", user, package(), true, true);
    }

    std::shared_ptr<Clock> clock = Clock::fake();
    // Declared before the scope, which refers to it: members are destroyed in reverse order, so
    // the scope ends while the injector still exists.
    Injector injector;
    std::optional<Injector::Scope> scope;
};

// Keeps what it is asked to store.
struct JournalSpy : ITransactionMonitor {
    // The state text is copied at the moment of the call. The record pointer is shared and its
    // state moves on, so reading the state at the end of a test would show the last one for each
    // entry.
    std::vector<std::pair<std::shared_ptr<Record>, QString>> stored;
    bool isFirstKnownUse() const override { return false; }
    bool hasVerboseLogging() const override { return false; }
    bool hasStoredTransactions() const override { return !stored.empty(); }
    void addService(const std::shared_ptr<IMonitoredPurchaseService>&) override {}
    void storeTransactionRecord(const std::shared_ptr<Record>& record, bool) override {
        stored.emplace_back(record, record->getCurrentState());
    }
    void removeCompletedTransactionRecord(const std::shared_ptr<Record>&, bool) override {}
    void logTransactionState(const QString&, const std::shared_ptr<Record>&) override {}
    void logPurchasingServiceMessage(const QString&, const IMonitoredPurchaseService&, const Json&) override {}
    void performStartupCheck() override {}
    void checkStoredTransactions() override {}
    void cleanServices() override {}
};

// Uses EXPECT because ASSERT cannot return from a function that yields a value. On failure it
// carries on with an empty block or list, so callers assert the size before they index the result.
std::vector<std::shared_ptr<Record>> roundTrip(const std::vector<std::shared_ptr<Record>>& records) {
    QString error;
    const auto block = Record::encodeList(records, &error);
    EXPECT_TRUE(block) << error.toStdString();
    auto decoded = Record::decodeList(block.value_or(QByteArray()), {}, &error);
    EXPECT_TRUE(decoded) << error.toStdString();
    return decoded.value_or(std::vector<std::shared_ptr<Record>>());
}

// Compares the ten fields that have a place in the stored form. Pending updates,
// isCurrentlyReprocessing and serviceFailure are left out because they do not survive storage.
// Dates are compared exactly, as doubles.
void expectSameStoredFields(const Record& a, const Record& b) {
    EXPECT_EQ(a.purchaseItems, b.purchaseItems);
    EXPECT_EQ(a.requiresReceiptProcessing, b.requiresReceiptProcessing);
    EXPECT_EQ(a.requiresIAPConsumption, b.requiresIAPConsumption);
    EXPECT_EQ(a.userId, b.userId);
    EXPECT_EQ(a.productId, b.productId);
    EXPECT_EQ(a.serviceName, b.serviceName);
    EXPECT_EQ(a.currentData(), b.currentData());
    EXPECT_EQ(a.stateHistoryText(), b.stateHistoryText());
    EXPECT_EQ(a.stateHistoryDates(), b.stateHistoryDates());
    EXPECT_EQ(a.stateHistoryData(), b.stateHistoryData());
}

}  // namespace

// The three histories run in parallel, one entry per recorded state. A state without data still
// gets an entry, the text "null", which keeps the lengths equal.
TEST_F(JournalRecord, ANewRecordHoldsOneCreationStateAndWhatThePackageGives) {
    auto made = record();
    EXPECT_EQ(made->stateHistoryText(), QStringList{Record::IAP_TRANSACTION_RECORD_CREATED});
    EXPECT_EQ(made->stateHistoryData(), QStringList{"null"});
    EXPECT_EQ(made->stateHistoryDates(), std::vector<double>{double(clock->now())});
    EXPECT_EQ(made->productId, "coins_500");
    EXPECT_TRUE(made->currentData().is_null());
    EXPECT_EQ(made->purchaseItems, Json::parse(R"({"profileModelDelta": {"coin": 500, "token": 0, "keys": 0},
                                                   "powerupModelDelta": {"powerupCount": 2}})"));

    // A package without items gets an empty object instead of null, and the record then fills its
    // deltas with zeros.
    auto bare = makeDTO<CurrencyPackageDTO>(Json{{"id", "p"}});
    Record fromBare("S", "u", bare);
    EXPECT_EQ(bare->items, Json::object());
    EXPECT_EQ(fromBare.purchaseItems["profileModelDelta"]["coin"], 0);
}

// Each case lacks exactly one of service, user and package, so every one of the three checks has
// to refuse by itself.
TEST_F(JournalRecord, RefusesMissingArgumentsUnlessDeserializing) {
    const std::tuple<QString, QString, bool> cases[] = {{"", "u", true}, {"S", "", true}, {"S", "u", false}};
    for (const auto& [service, user, withPackage] : cases) {
        try {
            Record attempt(service, user, withPackage ? package() : nullptr);
            ADD_FAILURE() << "accepted " << service.toStdString() << "/" << user.toStdString();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid constructor arguments");
        }
    }
    // The flag is static and outlives the test. Left at true, it would lift the argument check for
    // records built afterwards.
    Record::DESERIALIZING = true;
    Record empty;
    Record::DESERIALIZING = false;
    EXPECT_TRUE(empty.stateHistoryText().isEmpty());
    EXPECT_TRUE(empty.getCurrentState().isNull());
}

// Every update extends the history, but only truthy data replaces currentData. A later step
// without data therefore keeps the purchase object at hand for the steps that still need it.
TEST_F(JournalRecord, DataThatIsFalsyIsRecordedButLeavesCurrentData) {
    auto made = record();
    made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
    // The expected texts are serialized JSON: the empty string is recorded as two quote
    // characters, and null as the word null.
    const std::pair<Json, const char*> falsy[] = {{0, "0"}, {"", "\"\""}, {false, "false"}, {nullptr, "null"}};
    for (const auto& [data, text] : falsy) {
        made->updateState("S", data);
        EXPECT_EQ(made->stateHistoryData().last(), text);
        EXPECT_EQ(made->currentData(), kPurchase);
    }
    made->updateState("T", "next");
    EXPECT_EQ(made->currentData(), "next");
}

// A record holds at most one delayed update. Recording, scheduling or finalizing anything else
// first cancels it.
TEST_F(JournalRecord, APendingStateIsDroppedByAnyStateBeforeIt) {
    auto made = record();
    made->updateState(Record::IAP_REQUEST_PENDING, nullptr, 60000);
    // Stops one millisecond short of the delay. The further 10 ms reach 60009, past the due time,
    // so a timer that had not been cancelled would add a third entry.
    clock->advance(59999);
    made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
    clock->advance(10);
    EXPECT_EQ(made->stateHistoryText(),
              (QStringList{Record::IAP_TRANSACTION_RECORD_CREATED, Record::IAP_TRANSACTION_SUCCESSFUL}));

    made->updateState(Record::IAP_REQUEST_PENDING, nullptr, 60000);
    made->updateState("LATER", nullptr, 100);  // replaces the first
    // Runs to the due time of the replaced update as well. Had both survived, IAP_REQUEST_PENDING
    // would be recorded at 60000 and become the current state.
    clock->advance(60000);
    EXPECT_EQ(made->getCurrentState(), "LATER");
    // The entry carries the time at which the update came due, 100 ms after scheduling, not the
    // time at which the clock stopped.
    EXPECT_EQ(made->stateHistoryDates().back(), double(clock->now() - 60000 + 100));

    // The finalized name is built from LATER, the state current at that moment; the pending one
    // never enters the history, even when its 100 ms have passed.
    made->updateState(Record::IAP_REQUEST_PENDING, nullptr, 100);
    made->finalize();
    clock->advance(200);
    EXPECT_EQ(made->getCurrentState(), "FINALIZED:LATER");
    EXPECT_FALSE(made->hasPendingUpdate());
}

TEST_F(JournalRecord, HandsEachRecordedStateToTheJournalGiven) {
    auto journal = std::make_shared<JournalSpy>();
    auto made = record();
    // Updated without a journal, so nothing reaches the spy. Journalling is chosen per call and is
    // not remembered by the record.
    made->updateState(Record::IAP_REQUEST_COMMENCED);
    made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase, -1, journal);
    made->updateState(Record::IAP_REQUEST_PENDING, nullptr, 100, journal);
    // One entry only: the delayed update is handed over when it comes due, not when it is
    // scheduled. The clock step below brings the second.
    EXPECT_EQ(journal->stored.size(), 1u);
    clock->advance(100);
    made->finalize();
    // A finalized record ignores the update before the journal is involved, so the count stays at
    // two.
    made->updateState("LATE", nullptr, -1, journal);
    ASSERT_EQ(journal->stored.size(), 2u);
    EXPECT_EQ(journal->stored[0].first, made);
    EXPECT_EQ(journal->stored[0].second, Record::IAP_TRANSACTION_SUCCESSFUL);
    EXPECT_EQ(journal->stored[1].second, Record::IAP_REQUEST_PENDING);
}

// The history ends with three entries: creation, flow complete and the finalizing one. The second
// finalize and the later update add none, so finalizing twice does no harm.
TEST_F(JournalRecord, FinalizingFreezesTheRecord) {
    auto made = record();
    made->updateState(Record::VELKA_TRANSACTION_FLOW_COMPLETE);
    made->finalize();
    made->finalize();
    made->updateState("IGNORED");
    EXPECT_EQ(made->stateHistoryText().size(), 3);
    EXPECT_EQ(made->getCurrentState(), "FINALIZED:VELKA_TRANSACTION_FLOW_COMPLETE");
    EXPECT_EQ(made->stateHistoryData().last(), "\"FINALIZED\"");
    EXPECT_TRUE(made->isFinalized());
}

TEST_F(JournalRecord, MatchingAndRecency) {
    auto a = record();
    auto b =
        std::make_shared<Record>("GooglePromoPurchaseService", "u1", makeDTO<CurrencyPackageDTO>(Json{{"id", "x"}}));
    // The two differ in service and product and still match, while a record of the same service
    // and product for another user does not.
    EXPECT_TRUE(a->matches(*b));
    EXPECT_FALSE(a->matches(*record("u2")));
    // The comparison is strict: equal time and equal state give false, for the record itself as
    // for a clone.
    EXPECT_FALSE(a->isMoreRecentThan(*a));
    EXPECT_FALSE(a->isMoreRecentThan(*a->simpleClone()));

    clock->advance(1);
    b->updateState("X");
    EXPECT_TRUE(b->isMoreRecentThan(*a));
    EXPECT_FALSE(a->isMoreRecentThan(*b));
    a->updateState("Y");
    EXPECT_TRUE(a->isMoreRecentThan(*b));  // same time, another state

    // Same time and the same state: the finalized one is more recent.
    auto open = record(), closing = record();
    clock->advance(1);
    closing->updateState("X");
    closing->finalize();
    // Plain text imitating a finalized state gives both records the same current state and time.
    // Only closing was really finalized, so the tie cannot be decided from the text.
    open->updateState("FINALIZED:X");
    EXPECT_TRUE(closing->isMoreRecentThan(*open));
    EXPECT_FALSE(open->isMoreRecentThan(*closing));
}

// When a state was recorded twice, the lookup returns the data of the latest entry, here n = 2. An
// absent or empty name gives the text "null", the same text that a state recorded without data
// leaves.
TEST_F(JournalRecord, LooksUpItsHistory) {
    auto made = record();
    made->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED, Json{{"n", 1}});
    made->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED, Json{{"n", 2}});
    EXPECT_EQ(made->getJSONDataStringForHistoryState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED),
              R"({"n":2})");
    EXPECT_EQ(made->getJSONDataStringForHistoryState("ABSENT"), "null");
    EXPECT_EQ(made->getJSONDataStringForHistoryState(""), "null");
    // Passing false accepts a part of a state name; by default the whole name has to be equal.
    EXPECT_TRUE(made->hasStateInHistory("VELKA_TRANSACTION_RECEIPT", false));
    EXPECT_FALSE(made->hasStateInHistory("VELKA_TRANSACTION_RECEIPT"));
    EXPECT_FALSE(made->hasUnexpectedStateHistory());
    made->updateState(Record::UNEXPECTED_STATE_PREFIX + "Unable to consume");
    EXPECT_TRUE(made->hasUnexpectedStateHistory());
    EXPECT_TRUE(Record::isUnexpectedState("UNEXPECTED_STATE::x"));
    EXPECT_FALSE(Record::isUnexpectedState(""));
    // The prefix counts only at the start of the text, not further inside it.
    EXPECT_FALSE(Record::isUnexpectedState("x UNEXPECTED_STATE::"));
}

TEST_F(JournalRecord, CloneAndSetFromCopyTheStoredFields) {
    auto made = record();
    made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
    auto clone = made->simpleClone();
    expectSameStoredFields(*made, *clone);
    // Cloning must leave the flag cleared, or the next construction with missing arguments would
    // be accepted.
    EXPECT_FALSE(Record::DESERIALIZING);

    Record::DESERIALIZING = true;
    Record target;
    Record::DESERIALIZING = false;
    target.setFrom(*made);
    expectSameStoredFields(*made, target);
    // The copies are lists of their own.
    made->updateState("MORE");
    // Two entries, creation and success: the update made on the source after cloning does not
    // reach the clone.
    EXPECT_EQ(clone->stateHistoryText().size(), 2);
}

TEST_F(JournalRecord, ResumesAFailedReceiptCallLikeOneThatHadBegun) {
    using R = Record::Resumption;
    // Columns are the last recorded state, the step to resume with, and whether the record is done
    // once resuming is over. A failed receipt call gives the same answers as one that only
    // commenced, so the receipt is sent again.
    const std::tuple<QString, R, bool> table[] = {
        {Record::IAP_TRANSACTION_SUCCESSFUL, R::SendReceipt, false},
        {Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED, R::SendReceipt, false},
        {Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_FAILED, R::SendReceipt, false},
        {Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED, R::ConsumeItem, false},
        {Record::IAP_REQUEST_COMMENCED, R::None, false},
        {Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_SUCCEEDED, R::None, true},
        {Record::VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT, R::None, true},
        {Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS, R::None, true},
        {Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE, R::None, true},
    };
    for (const auto& [state, resumption, done] : table) {
        auto made = record();
        // Every row passes through a successful purchase first, so the rows differ in their last
        // state alone. IAP_REQUEST_COMMENCED yields None despite that earlier success, which shows
        // that the current state decides.
        made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
        made->updateState(state);
        EXPECT_EQ(made->resumption(), resumption) << state.toStdString();
        EXPECT_EQ(made->isDoneAfterResumption(), done) << state.toStdString();
    }
    // The same final state gives false in the table. Here the unexpected state earlier in the
    // history turns the answer to true.
    auto unexpected = record();
    unexpected->updateState(Record::UNEXPECTED_STATE_PREFIX + "Velka receipt processing");
    unexpected->updateState(Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_COMMENCED);
    EXPECT_TRUE(unexpected->isDoneAfterResumption());
}

// Both forms drop the receipt text and the signature but keep the item id and developer payload,
// so a log line can still be tied to a purchase.
TEST_F(JournalRecord, LoggingFormsHideThePurchaseDataAndSignature) {
    auto made = record();
    made->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
    const QString text = made->toString();
    const QString logged = made->toLoggerString();
    for (const QString& form : {text, logged}) {
        EXPECT_FALSE(form.contains("tok-secret")) << form.toStdString();
        EXPECT_FALSE(form.contains("sig-secret")) << form.toStdString();
        EXPECT_TRUE(form.contains("coins_500"));
        EXPECT_TRUE(form.contains("payload"));
    }
    const QStringList lines = text.split(u'\n');
    // Seven lines in total mean the current data takes exactly one, at index 5; data printed over
    // several lines would break the count.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "[TransactionProcessingRecord] {GoogleCoinPurchaseService} for user:u1");
    EXPECT_EQ(lines[1], "productId:coins_500");
    EXPECT_EQ(lines[2], "currentState:IAP_TRANSACTION_SUCCESSFUL");
    // The label is ten characters long, so a size above 10 means that a date follows it.
    EXPECT_TRUE(lines[3].startsWith("timestamp:") && lines[3].size() > 10);
    EXPECT_EQ(lines[4], "currentData:");
    EXPECT_EQ(lines[6], "-------------------");

    const Json object = made->toLoggerObject();
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    // Order matters in this comparison: Json iterates in the order of insertion, whereas sorted
    // keys would begin with currentState.
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "userId", "productId", "serviceName", "currentState",
                                              "purchaseItems", "requiresReceiptProcessing", "requiresIAPConsumption",
                                              "stateHistoryText", "stateHistoryDates", "stateHistoryData"}));
    EXPECT_EQ(object["type"], "TransactionProcessingRecord");

    // The stored form keeps them.
    const auto back = roundTrip({made});
    // Hiding applies to logging alone. The stored form must keep the signature and token, or a
    // resumed receipt call would have nothing to send.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->currentData()["signature"], "sig-secret");
    EXPECT_TRUE(back[0]->stateHistoryData().last().contains("tok-secret"));
}

TEST_F(JournalRecord, SurvivesTheStoredFormBothWays) {
    auto pending = record();
    pending->updateState(Record::IAP_REQUEST_COMMENCED, package()->data());
    pending->updateState(Record::IAP_TRANSACTION_SUCCESSFUL, kPurchase);
    pending->updateState(Record::VELKA_TRANSACTION_RECEIPT_PROCESSING_COMMENCED);
    // Still waiting when the record is encoded. The pending update and the two flags set below
    // belong to the running session, and the decoded record must start without them.
    pending->updateState(Record::IAP_REQUEST_PENDING, nullptr, 60000);
    pending->isCurrentlyReprocessing = true;
    pending->serviceFailure = true;
    // Gives the second record other dates than the first, so histories mixed up between the two
    // would show.
    clock->advance(7);
    auto finalized = record("u2");
    // A fraction and a mixed nested list check that state data keeps its JSON value through
    // encoding, not just flat texts.
    finalized->updateState(Record::VELKA_TRANSACTION_FLOW_COMPLETE, Json{{"ok", 1.5}, {"list", {1, "two"}}});
    finalized->finalize();

    const auto back = roundTrip({pending, finalized});
    ASSERT_EQ(back.size(), 2u);
    expectSameStoredFields(*pending, *back[0]);
    expectSameStoredFields(*finalized, *back[1]);
    EXPECT_FALSE(back[0]->hasPendingUpdate());
    EXPECT_FALSE(back[0]->isCurrentlyReprocessing);
    EXPECT_FALSE(back[0]->serviceFailure);
    EXPECT_TRUE(back[1]->isFinalized());
    EXPECT_TRUE(back[0]->matches(*pending));
    EXPECT_FALSE(Record::DESERIALIZING);

    // Sealed members of a typed object; histories as vectors of texts and of doubles.
    const auto tree = AmfDecoder::decode(*Record::encodeList({pending}));
    const AmfObject* stored = tree->array()->dense[0].object();
    EXPECT_EQ(stored->className, Record::CLASS_ALIAS);
    EXPECT_EQ(stored->sealed.size(), 10u);
    EXPECT_FALSE(stored->dynamic);
    EXPECT_EQ(stored->member("stateHistoryText")->vector()->typeName, "String");
    EXPECT_EQ(stored->member("stateHistoryDates")->vector()->kind, AmfVector::Kind::Double);
}

// Fixes the exact bytes, which a round trip cannot do: an encoder and decoder that changed
// together would still agree, yet no longer read journals stored before.
TEST_F(JournalRecord, AnEmptyRecordIsStoredAsWorkedOutByHand) {
    Record::DESERIALIZING = true;
    auto empty = std::make_shared<Record>();
    Record::DESERIALIZING = false;
    // A list of one (09 03 01) typed object with ten sealed members, not dynamic: (10 << 4) | 3 =
    // 0xA3, a two-byte U29 (81 23). Each text inline is (length << 1) | 1; the alias of 89
    // characters takes two bytes (81 33).
    QByteArray expected = QByteArray::fromHex("09 03 01 0A 81 23 81 33") + Record::CLASS_ALIAS.toLatin1();
    // Member names in the order they are written, each with its length byte: purchaseItems has 13
    // characters, so (13 << 1) | 1 = 27 = 0x1B. All names come first and the values follow in the
    // same order, so moving a member changes both parts.
    const std::pair<char, const char*> names[] = {
        {0x1B, "purchaseItems"},
        {0x33, "requiresReceiptProcessing"},
        {0x2D, "requiresIAPConsumption"},
        {0x0D, "userId"},
        {0x13, "productId"},
        {0x17, "serviceName"},
        {0x17, "currentData"},
        {0x21, "stateHistoryText"},
        {0x23, "stateHistoryDates"},
        {0x21, "stateHistoryData"},
    };
    for (const auto& [length, name] : names) expected += QByteArray(1, length) + name;
    // null, false, false, three null texts, null data; an empty vector of "String" (new text), an
    // empty vector of doubles, and an empty vector whose type name is text reference 11 (0x16).
    expected += QByteArray::fromHex("01 02 02 01 01 01 01 10 01 00 0D") + "String" +
                QByteArray::fromHex("0F 01 00 10 01 00 16");
    // Compared as spaced hex so that a failure prints readable bytes.
    EXPECT_EQ(Record::encodeList({empty})->toHex(' '), expected.toHex(' '));

    const auto back = Record::decodeList(expected);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    EXPECT_TRUE((*back)[0]->stateHistoryText().isEmpty());
    // Null texts come back as null, not as empty strings.
    EXPECT_TRUE((*back)[0]->userId.isNull());
}

TEST_F(JournalRecord, RefusesStoredFormsThatAreNotAJournal) {
    // Builds a list with one record holding just the given members. Members left out are no reason
    // for refusal, as the accepted record at the end shows, so each case fails for the one thing
    // it names.
    auto stored = [](AmfMembers sealed, const QString& alias = Record::CLASS_ALIAS) {
        return *AmfEncoder::encode(AmfValue(makeAmfArray({AmfValue(makeAmfObject(alias, std::move(sealed)))})));
    };
    // One state text with no dates or data beside it gives histories of 1, 0 and 0 entries, which
    // cannot be paired up.
    const AmfValue oneText = AmfValue(makeAmfVector(AmfVector::Kind::Object, {"A"}, Record::TEXT_ALIAS));
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(), "nothing stored"},
        {QByteArray::fromHex("0A 0B 01 01"), "not a list"},
        {*AmfEncoder::encode(AmfValue(makeAmfArray({1}))), "an entry that is not a record"},
        {stored({}, "other.Alias"), "a record under an unknown alias"},
        {stored({{"userId", 5}}), "a member of the wrong kind"},
        {stored({{"stateHistoryText", oneText}}), "histories of unequal length"},
        {stored({{"currentData", AmfValue(makeAmfObject("store.Purchase", {{"itemId", "x"}}))}}),
         "purchase object under an alias nobody registered"},
        {stored({{"purchaseItems", AmfValue(std::make_shared<AmfByteArray>())}}), "data without a JSON form"},
    };
    // Each refusal must fill in the error text and also clear the flag: decoding can stop halfway,
    // and a flag left set would affect every record built later.
    for (const auto& [block, what] : cases) {
        QString error;
        EXPECT_FALSE(Record::decodeList(block, {}, &error)) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
        EXPECT_FALSE(Record::DESERIALIZING);
    }
    // The store's purchase object is read under its own alias once the caller names it.
    const auto typed = Record::decodeList(
        stored({{"currentData", AmfValue(makeAmfObject("store.Purchase", {{"itemId", "x"}}))}}), {"store.Purchase"});
    ASSERT_TRUE(typed);
    // The alias only permits reading; the result is a plain JSON object without it.
    EXPECT_EQ((*typed)[0]->currentData(), Json({{"itemId", "x"}}));
}

// Such a time is no reason to refuse the record: it decodes, keeps the number, and only the
// printed date stays empty.
TEST_F(JournalRecord, AStoredTimeBeyondTheCalendarNamesNoDayInTheTextForm) {
    const auto text = [](const char* item) {
        return AmfValue(makeAmfVector(AmfVector::Kind::Object, {QString::fromLatin1(item)}, Record::TEXT_ALIAS));
    };
    // A calendar date reaches 8.64e15 ms either side of the epoch, so the third value is the first
    // whole millisecond past the end. It lies below 2^53, so a double holds it exactly. The others
    // cover huge values of both signs and infinity.
    for (const double when : {5e180, -5e180, 8.64e15 + 1, std::numeric_limits<double>::infinity()}) {
        // One entry in each history, because unequal lengths would be refused before the date
        // mattered.
        const AmfMembers sealed{{"stateHistoryText", text("IAP_REQUEST_COMMENCED")},
                                {"stateHistoryDates", AmfValue(makeAmfVector(AmfVector::Kind::Double, {when}))},
                                {"stateHistoryData", text("{}")}};
        const QByteArray block =
            *AmfEncoder::encode(AmfValue(makeAmfArray({AmfValue(makeAmfObject(Record::CLASS_ALIAS, sealed))})));
        QString error;
        const auto records = Record::decodeList(block, {}, &error);
        ASSERT_TRUE(records && records->size() == 1) << error.toStdString();
        const QStringList lines = records->front()->toString().split(u'\n');
        // Stops the test before index 3 is read from a text that is too short.
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[3], QStringLiteral("timestamp:")) << when;
        EXPECT_EQ(records->front()->lastUpdateTimestamp(), when);  // kept as stored
    }
}

TEST_F(JournalRecord, StorageKeyKeepsTheBlank) {
    // The service name is lowercased and prefixed, but its blank is neither removed nor replaced.
    // The key must stay stable, since records saved under one spelling are not found under
    // another.
    EXPECT_EQ(Record::storageKey("Google Play"), "transactions_google play");
}
