#pragma once
// Coin packages bought from the in-app store. Failures come through the result handler as a
// record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ICoinPurchaseService {
public:
    virtual ~ICoinPurchaseService() = default;

    virtual void purchaseCoins(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
    // Answers its handler before it returns, with a failure: no free coins on this platform.
    virtual void earnFreeCoins(ResultHandler handler) = 0;
};

}  // namespace caldmere
