/*
 * Keeps the journal of purchase records in local storage and finishes at start-up what an earlier
 * run left open. Each change rewrites the whole journal. The startup check works in passes: a pass
 * hands one open record to the service named in it, and that service's answer schedules the next
 * pass. When no record is left, or the passes are used up, the services are told to clean.
 * postConstruct must run first, as it sets the storage key, and the services must be added before
 * the check, which removes records whose service it cannot find.
 */
#include "features/purchasing/services/TransactionMonitor.h"

#include "assets/LSObject.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/records/TransactionProcessingRecord.h"
#include "core/util/Model.h"

namespace caldmere {

namespace {
using Record = TransactionProcessingRecord;

// A record whose item was consumed after its receipt was settled: nothing is left to do.
bool isSettled(const Record& record) {
    const QString state = record.getCurrentState();
    // A failed consumption belongs here too: the record is closed at the next check instead of
    // going back to its service.
    return state == Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_SUCCEEDED ||
           state == Record::IAP_POST_FLOW_COMPLETE_IAP_ITEM_CONSUME_FAILED ||
           state == Record::VELKA_TRANSACTION_FLOW_COMPLETE ||
           state == Record::VELKA_POST_TRANSACTION_PRE_PROFILE_UPDATE_SNAPSHOT ||
           state == Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_SUCCESS ||
           state == Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE;
}
}  // namespace

void TransactionMonitor::postConstruct() {
    // The key depends on the store, so each store's purchases have a journal of their own.
    saveFieldName_ = Record::storageKey(AppStore::current().InAppPurchasingName);
    const QVariant stored = LSObject::instance().getObject(saveFieldName_);
    std::optional<std::vector<std::shared_ptr<Record>>> records;
    if (stored.isValid()) {
        QString error;
        records = Record::decodeList(stored.toByteArray(), {PURCHASE_ALIAS}, &error);
        // A journal that does not decode counts as none: the owned items are settled instead.
        if (!records) rlog(QStringLiteral("[Unexpected] the stored purchase journal does not read"), error);
    }
    if (records) {
        existingRecords_ = std::move(*records);
        firstKnownUse_ = false;
    } else {
        // Writes an empty journal at once, so that the next start finds one and no longer counts
        // as the first use.
        firstKnownUse_ = true;
        rewrite();
    }
}

// The services are held weakly: the monitor does not keep them alive, and each use has to lock
// them. The check for duplicates keeps a service from being cleaned twice.
void TransactionMonitor::addService(const std::shared_ptr<IMonitoredPurchaseService>& service) {
    for (const auto& held : services_)
        if (held.lock() == service) return;
    services_.push_back(service);
}

// Brings the journal up to date with a record: the first matching entry takes over newer data, and
// an unknown record is added. A record that is not more recent than its entry changes nothing and
// causes no write.
void TransactionMonitor::storeTransactionRecord(const std::shared_ptr<Record>& record, bool) {
    if (!record) return;
    bool changed = false;
    bool found = false;
    for (const auto& entry : existingRecords_) {
        if (!entry->matches(*record)) continue;
        found = true;
        if (entry == record) {
            // The journal's own entry, changed in place: it is written now, not at the next change.
            changed = true;
        } else if (record->isMoreRecentThan(*entry)) {
            entry->setFrom(*record);
            changed = true;
        }
        break;
    }
    if (!found) {
        // The journal keeps a clone, so later changes to the caller's record reach it only through
        // another call.
        auto copy = record->simpleClone();
        copy->setFrom(*record);
        existingRecords_.push_back(copy);
        changed = true;
    }
    if (changed) rewrite();
}

void TransactionMonitor::removeCompletedTransactionRecord(const std::shared_ptr<Record>& record, bool quiet) {
    for (auto it = existingRecords_.rbegin(); it != existingRecords_.rend(); ++it) {
        if (!(*it)->matches(*record)) continue;
        // A reverse iterator's base() points one element further on. With three entries, rbegin()
        // stands for index 2 while its base() is 3, so the iterator is advanced first to erase
        // index 2. The search runs from the back and removes one entry at most.
        existingRecords_.erase(std::next(it).base());
        if (!quiet) logTransactionState(QStringLiteral("removeCompletedTransactionRecord :removing record"), record);
        rewrite();
        return;
    }
    if (!quiet)
        logTransactionState(
            QStringLiteral("[Unexpected] removeCompletedTransactionRecord :*NOT* removing record,record was unknown"),
            record);
}

void TransactionMonitor::logTransactionState(const QString& message, const std::shared_ptr<Record>& record) {
    Json data{{"transactionState", record ? toStd(record->toLoggerString()) : std::string()},
              {"deviceId", toStd(maskSecret(Model::deviceId()))}};
    if (record && record->hasUnexpectedStateHistory())
        data["unexpected"] = "THIS TRANSACTION RECORD HAS UNEXPECTED HISTORY";
    data["verbose"] = VERBOSE_LOGGING;
    rlog(message, data);
}

void TransactionMonitor::logPurchasingServiceMessage(const QString& message, const IMonitoredPurchaseService& service,
                                                     const Json& extra) {
    Json data{{"purchasingService", toStd(service.serviceName())}, {"deviceId", toStd(maskSecret(Model::deviceId()))}};
    // Extra fields may replace the service name or the device id set above; "verbose" is set
    // afterwards and cannot be replaced.
    if (extra.is_object())
        for (auto it = extra.begin(); it != extra.end(); ++it) data[it.key()] = it.value();
    data["verbose"] = VERBOSE_LOGGING;
    rlog(QStringLiteral("Purchase Service message :") + message, data);
}

void TransactionMonitor::performStartupCheck() {
    rlog(QStringLiteral("performing startup check"), Json{{"appstore", toStd(AppStore::current().appStoreName)}});
    checkStoredTransactions();
}

void TransactionMonitor::checkStoredTransactions() {
    // Limits the passes of one run, so a long journal cannot put off the cleaning without end.
    if (startupCallCount_ >= MAX_STARTUP_PASSES) {
        passesEnded();
        return;
    }
    ++startupCallCount_;
    bool removed = false;
    // Repeats until an open record or none is found. With a finalized A, a settled B and an open
    // C, the first round erases A and finalizes B; the second erases B, writes the journal once
    // and hands over C.
    for (;;) {
        for (auto it = existingRecords_.end(); it != existingRecords_.begin();) {
            --it;
            if ((*it)->isFinalized()) {
                it = existingRecords_.erase(it);
                removed = true;
            }
        }
        // A record handed over earlier in this run and kept (its receipt could not be sent) waits
        // for the next start; a settled one closes here without taking a pass.
        std::shared_ptr<Record> next;
        for (const auto& entry : existingRecords_)
            if (!entry->isCurrentlyReprocessing) {
                next = entry;
                break;
            }
        if (next && isSettled(*next)) {
            next->finalize();
            continue;
        }
        if (removed) rewrite();
        if (!next) {
            passesEnded();
            return;
        }
        std::shared_ptr<IMonitoredPurchaseService> service;
        for (const auto& held : services_)
            if (auto candidate = held.lock(); candidate && candidate->serviceName() == next->serviceName) {
                service = candidate;
                break;
            }
        if (!service) {
            logTransactionState(QStringLiteral("[Unexpected] Error:related service not found during transaction "
                                               "monitor startup check, removing the record"),
                                next);
            removeCompletedTransactionRecord(next);
            nextPassLater();
            return;
        }
        logTransactionState(
            QStringLiteral("checkStoredTransactions: attempting re-process an existing transaction record"), next);
        // Set before the call, since the service may answer at once; the flag keeps later passes
        // from picking the same record again.
        next->isCurrentlyReprocessing = true;
        service->reprocessIncompleteTransactionRecord(
            next, [this](IMonitoredPurchaseService& answering, const std::shared_ptr<Record>& record) {
                reprocessingUpdate(answering, record);
            });
        // Nothing is scheduled here. The next pass comes from the update callback, so a service
        // has to call it even when it could not finish the record.
        return;
    }
}

// Decides whether a record handed back is closed. Unexpected history, a failed profile comparison
// or a finished resumption finalizes it; otherwise it stays in the journal as open. A finalized
// record is stored as such and erased by the next pass.
void TransactionMonitor::reprocessingUpdate(IMonitoredPurchaseService&, const std::shared_ptr<Record>& record) {
    logTransactionState(QStringLiteral("reprocessing update on a saved record"), record);
    if (!record->isFinalized()) {
        if (record->hasUnexpectedStateHistory()) {
            record->finalize();
            logTransactionState(QStringLiteral("A reprocessed record with unexpected state(s) was marked as finalized"),
                                record);
        } else if (record->getCurrentState() == Record::VELKA_POST_TRANSACTION_PROFILE_DIFFERENCE_FAILURE) {
            record->finalize();
            logTransactionState(
                QStringLiteral("A record failed to detect an adequate profile differences for its user"), record);
        } else if (record->isDoneAfterResumption()) {
            record->finalize();
        }
    }
    storeTransactionRecord(record, true);
    nextPassLater();
}

// Goes through the clock instead of calling directly, so the answering service can return before
// the next record is handed out.
void TransactionMonitor::nextPassLater() {
    nextPass_ = clock->after(PASS_DELAY_MS, [this] { checkStoredTransactions(); });
}

void TransactionMonitor::passesEnded() {
    // Lets the end of the passes start the cleaning only once, and not at all if cleanServices was
    // already called directly.
    if (cleaned_) return;
    cleaned_ = true;
    cleanServices();
}

void TransactionMonitor::cleanServices() {
    cleaned_ = true;
    for (const auto& held : services_)
        if (auto service = held.lock()) service->clean();
}

void TransactionMonitor::rewrite() {
    QString error;
    const auto bytes = Record::encodeList(existingRecords_, &error);
    // When encoding fails, the journal stored before stays untouched, while the records in memory
    // keep the change.
    if (!bytes) {
        rlog(QStringLiteral("[Unexpected] the purchase journal cannot be stored"), error);
        return;
    }
    LSObject::instance().add(saveFieldName_, *bytes);
}

}  // namespace caldmere
