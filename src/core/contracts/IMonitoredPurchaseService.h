#pragma once
// The side of a store purchase service that the purchase journal sees: the journal finds a
// service again by its name, and hands it the records that an earlier run left unfinished.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

class IProfileModel;
class ITransactionMonitor;
class TransactionProcessingRecord;

class IMonitoredPurchaseService {
public:
    // Called once the service is done with a resumed record.
    using RecordUpdateHandler = std::function<void(IMonitoredPurchaseService& service,
                                                   const std::shared_ptr<TransactionProcessingRecord>& record)>;

    virtual ~IMonitoredPurchaseService() = default;

    // Written into every journal record the service makes, such as "GoogleTokenPurchaseService".
    virtual QString serviceName() const = 0;
    // The in-app store's name, "Google Play" in this build.
    virtual QString serviceProvider() const = 0;
    virtual std::shared_ptr<ITransactionMonitor> monitor() const = 0;
    virtual std::shared_ptr<IProfileModel> profileModel() const = 0;
    // The journal record of the purchase under way, or none.
    virtual std::shared_ptr<TransactionProcessingRecord> purchasingTransactionRecord() const = 0;

    // Resumes a record left unfinished. A record in a state the service cannot resume is given the
    // state "UNEXPECTED_STATE::" followed by its current state and handed back at once.
    virtual void reprocessIncompleteTransactionRecord(const std::shared_ptr<TransactionProcessingRecord>& record,
                                                      RecordUpdateHandler onUpdate) = 0;
    // Consumes the purchases that the store still holds for the player, once per run.
    virtual void clean() = 0;
};

}  // namespace caldmere
