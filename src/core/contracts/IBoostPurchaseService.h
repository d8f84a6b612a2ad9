#pragma once
// Boost packages bought from the in-app store. Failures come through the result handler as a
// record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IBoostPurchaseService {
public:
    virtual ~IBoostPurchaseService() = default;

    virtual void purchaseBoost(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
