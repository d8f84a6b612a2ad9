#pragma once
// The paid entry of the daily prize game, bought from the in-app store. Failures come through
// the result handler as a record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IDPGPurchaseService {
public:
    virtual ~IDPGPurchaseService() = default;

    virtual void purchaseDPG(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
