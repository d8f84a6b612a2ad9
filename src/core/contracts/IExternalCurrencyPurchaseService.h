#pragma once
// Partner-currency packages, in builds that sell them. Failures come through the result handler
// as a record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IExternalCurrencyPurchaseService {
public:
    virtual ~IExternalCurrencyPurchaseService() = default;

    virtual void purchaseCurrency(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
