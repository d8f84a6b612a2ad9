#pragma once
// The purchase journal: every money purchase's record, kept in the local store in AMF 3 under
// "transactions_google play" so that it outlasts the application. The purchase services and
// commands merge each new state in; at start-up the passes hand every unfinished record back to
// the service that made it, one pass at a time, 500 ms apart, five at most per run.

#include "core/contracts/ITransactionMonitor.h"
#include "core/records/TransactionProcessingRecord.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"

#include <vector>

namespace caldmere {

class TransactionMonitor : public ITransactionMonitor, public Actor {
public:
    static constexpr int MAX_STARTUP_PASSES = 5;
    static constexpr qint64 PASS_DELAY_MS = 500;
    // The class alias of the store's purchase record inside a stored record.
    static inline const QString PURCHASE_ALIAS = TransactionProcessingRecord::PURCHASE_ALIAS;
    static inline const bool VERBOSE_LOGGING = false;

    void postConstruct();

    bool isFirstKnownUse() const override { return firstKnownUse_; }
    bool hasVerboseLogging() const override { return VERBOSE_LOGGING; }
    bool hasStoredTransactions() const override { return !existingRecords_.empty(); }
    void addService(const std::shared_ptr<IMonitoredPurchaseService>& service) override;
    void storeTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                bool quiet = false) override;
    void removeCompletedTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                          bool quiet = false) override;
    void logTransactionState(const QString& message,
                             const std::shared_ptr<TransactionProcessingRecord>& record) override;
    void logPurchasingServiceMessage(const QString& message, const IMonitoredPurchaseService& service,
                                     const Json& extra = nullptr) override;
    void performStartupCheck() override;
    void checkStoredTransactions() override;
    void cleanServices() override;

    // The service answer to a handed-over record; starts the next pass.
    void reprocessingUpdate(IMonitoredPurchaseService& service,
                            const std::shared_ptr<TransactionProcessingRecord>& record);

    const std::vector<std::shared_ptr<TransactionProcessingRecord>>& existingRecords() const {
        return existingRecords_;
    }
    const QString& saveFieldName() const { return saveFieldName_; }
    int startupCallCount() const { return startupCallCount_; }

private:
    void rewrite();
    void nextPassLater();
    // Once the passes have nothing more to do, the owned items are settled.
    void passesEnded();

    Inject<Clock> clock;
    std::vector<std::shared_ptr<TransactionProcessingRecord>> existingRecords_;
    std::vector<std::weak_ptr<IMonitoredPurchaseService>> services_;
    QString saveFieldName_;
    int startupCallCount_ = 0;
    bool firstKnownUse_ = false;
    bool cleaned_ = false;
    Timer nextPass_;
};

}  // namespace caldmere
