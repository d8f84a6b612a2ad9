#pragma once
// The money side of the partner currency: a package of it bought through the store's billing, its
// packages stored when the store-package batch brings them, and the daily prize game's paid spin
// paid in it.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/events/DPGEvent.h"
#include "features/purchasing/commands/MoneyPurchaseCommands.h"

namespace caldmere {

// "StoreEvent::purchaseExternalCurrency": buys the package named by `packageId`. Buying partner
// currency changes no count of the profile, so no profile refresh follows. Every outcome goes to
// the event's onResult; its onFault is never called.
class PurchaseExternalCurrencyCommand : public AbstractPurchaseCommand {
public:
    PurchaseExternalCurrencyCommand() { requestProfileUpdateOnResult = false; }

protected:
    void sendRequest() override;
    void onResult(const Json& answer) override;
    // The journal's closing step of a purchase that went through; none here.
    virtual void completeRecord(const Json&) {}
};

// The mapped one: a purchase that went through closes its journal record, so the next start drops it.
class MonitoredPurchaseExternalCurrencyCommand : public PurchaseExternalCurrencyCommand {
protected:
    void completeRecord(const Json& answer) override;
};

// "ServiceResultEvent::thirdPartyCurrencyPackagesLoaded": the packages in the order received; an
// empty answer keeps those the model had.
class ProcessGet3rdPartyCurrencyPackagesResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

private:
    Inject<IThirdPartyCurrencyModel> currencyModel;
};

// "DPGEvent::reBuyClick" in partner builds: the paid spin goes to the partner-currency popups
// inside the daily prize popup, and is granted when the payment names the paid-entry package.
class DPGReBuyThirdPartyCurrencyCommand : public AbstractCommand {
public:
    static inline const QString SOURCE = QStringLiteral("DPGReBuyThirdPartyCurrencyCommand");
    void execute() override;

private:
    void onResult(const Json& payment);

    InjectEvent<DPGEvent> dpgEvent;
    Inject<IDPGModel> dpgModel;
};

}  // namespace caldmere
