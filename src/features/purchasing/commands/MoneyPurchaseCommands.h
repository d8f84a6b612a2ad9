#pragma once
// The store's money purchases: a store event hands its package to the matching purchase service,
// and the one answer becomes the journal's completion states, a profile refresh, the check that
// the balances grew by what the package grants, the re-prompt after a cancel, an analytics event
// and the call of the event's own result handler.

#include "core/contracts/IMonitoredPurchaseService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/StoreEvent.h"
#include "net/commands/AbstractRetryCallCommand.h"

namespace caldmere {

class IStoreService;

// The base of every store purchase command.
class AbstractPurchaseCommand : public AbstractRetryCallCommand {
public:
    void execute() override;

protected:
    // The service's answer; the subclasses' journal work runs before this base part.
    void onResult(const Json& answer) override;
    void onFault(const ServiceFault& fault) override;
    virtual void onGetProfileResult(const Json&) {}
    virtual QString onGetProfileFault(const ServiceFault&) { return QString(); }
    bool isExternalIAP() const;

    InjectEvent<StoreEvent> storeEvent;
    bool requestProfileUpdateOnResult = true;
};

// The money purchases with their journal work; the four mapped commands differ by the fields
// they snapshot, how they judge the refreshed balances, and their analytics event.
class MonitoredPurchaseCommand : public AbstractPurchaseCommand {
protected:
    enum class Kind { Coins, Tokens, Promo, Boosts };
    explicit MonitoredPurchaseCommand(Kind kind) : kind_(kind) {}

    void sendRequest() override;
    void onResult(const Json& answer) override;
    void onGetProfileResult(const Json& reply) override;
    QString onGetProfileFault(const ServiceFault& fault) override;

private:
    std::shared_ptr<IMonitoredPurchaseService> service() const;
    QString className() const;
    void finishPromo(const std::shared_ptr<TransactionProcessingRecord>& record, Json snapshot);

    Kind kind_;
    InjectOptional<IPowerupModel> powerupModel;
    // This purchase's own record, taken with its answer: a purchase started on the same service
    // before the profile answer has a record of its own.
    std::shared_ptr<TransactionProcessingRecord> record_;
};

class MonitoredPurchaseCoinsCommand : public MonitoredPurchaseCommand {
public:
    MonitoredPurchaseCoinsCommand() : MonitoredPurchaseCommand(Kind::Coins) {}
};
class MonitoredPurchaseTokensCommand : public MonitoredPurchaseCommand {
public:
    MonitoredPurchaseTokensCommand() : MonitoredPurchaseCommand(Kind::Tokens) {}
};
class MonitoredPurchasePromoCommand : public MonitoredPurchaseCommand {
public:
    MonitoredPurchasePromoCommand() : MonitoredPurchaseCommand(Kind::Promo) {}
};
class MonitoredPurchaseBoostsCommand : public MonitoredPurchaseCommand {
public:
    MonitoredPurchaseBoostsCommand() : MonitoredPurchaseCommand(Kind::Boosts) {}
};

}  // namespace caldmere
