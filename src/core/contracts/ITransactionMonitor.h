#pragma once
// The purchase journal: the records of store purchases that are not finished yet, kept in local
// storage so that a purchase interrupted by the end of a run is resumed at the next start.

#include "core/records/Json.h"

#include <QString>
#include <memory>

namespace caldmere {

class IMonitoredPurchaseService;
class TransactionProcessingRecord;

class ITransactionMonitor {
public:
    virtual ~ITransactionMonitor() = default;

    // No journal was stored when the monitor started.
    virtual bool isFirstKnownUse() const = 0;
    // Whether routine journal steps go to the remote log; not in this build.
    virtual bool hasVerboseLogging() const = 0;
    virtual bool hasStoredTransactions() const = 0;
    // Each purchase service registers itself once, after its injection.
    virtual void addService(const std::shared_ptr<IMonitoredPurchaseService>& service) = 0;
    // Adds a copy of a new record, or updates the held copy from a more recent one, and writes the
    // journal; `quiet` keeps the log lines back.
    virtual void storeTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                        bool quiet = false) = 0;
    // Drops the held record that matches, and writes the journal.
    virtual void removeCompletedTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                                  bool quiet = false) = 0;
    // One remote-log line with the record's logging form.
    virtual void logTransactionState(const QString& message,
                                     const std::shared_ptr<TransactionProcessingRecord>& record) = 0;
    // One remote-log line with the service's name, the device id and the extra members.
    virtual void logPurchasingServiceMessage(const QString& message, const IMonitoredPurchaseService& service,
                                             const Json& extra = nullptr) = 0;
    // Logs the start of the check and runs checkStoredTransactions.
    virtual void performStartupCheck() = 0;
    // Drops finalised records and hands the oldest remaining one to its service.
    virtual void checkStoredTransactions() = 0;
    // Calls clean on every registered service.
    virtual void cleanServices() = 0;
};

}  // namespace caldmere
