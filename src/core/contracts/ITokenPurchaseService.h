#pragma once
// Token packages bought from the in-app store. Failures come through the result handler as a
// record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ITokenPurchaseService {
public:
    virtual ~ITokenPurchaseService() = default;

    // Whether free tokens can be earned; not in this build.
    virtual bool offersFreeTokens() const = 0;
    virtual void purchaseTokens(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void earnFreeTokens(ResultHandler handler) = 0;
};

}  // namespace caldmere
