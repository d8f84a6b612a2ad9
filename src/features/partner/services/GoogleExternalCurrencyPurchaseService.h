#pragma once
// The partner currency's packages bought through the store's billing: the same road as the other
// money purchases (one at a time, the owned items first, the receipt validated by the game server,
// the item consumed, a journal record throughout), with the packages of the partner-currency model.

#include "core/contracts/IExternalCurrencyPurchaseService.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "features/purchasing/services/GoogleAbstractPurchaseService.h"

namespace caldmere {

class GoogleExternalCurrencyPurchaseService : public GoogleAbstractPurchaseService,
                                              public IExternalCurrencyPurchaseService {
public:
    static inline const QString SERVICE_NAME = QStringLiteral("GoogleExternalCurrencyPurchaseService");

    QString serviceName() const override { return SERVICE_NAME; }
    // Every outcome, errors included, comes back through onResult.
    void purchaseCurrency(const QString& productId, ResultHandler onResult, FaultHandler onFault) override {
        purchasePackage(productId, std::move(onResult), std::move(onFault));
    }

protected:
    IPackageModel::CurrencyPackages packages() const override { return currencyModel->currencyPackages(); }

private:
    Inject<IThirdPartyCurrencyModel> currencyModel;
};

}  // namespace caldmere
