#pragma once
// Promotion packages bought from the in-app store. Failures come through the result handler as a
// record whose `error` holds a non-zero `code`.

#include "core/contracts/ServiceHandlers.h"

#include <memory>

namespace caldmere {

class CurrencyPackageDTO;

class IPromoPurchaseService {
public:
    virtual ~IPromoPurchaseService() = default;

    // Whether a promotion package carries the tag.
    virtual bool offersPromo(const QString& tag) const = 0;
    // The promotion package with the tag, or none.
    virtual std::shared_ptr<CurrencyPackageDTO> getPromoDTO(const QString& tag) const = 0;
    virtual void purchasePromo(const QString& productId, ResultHandler onResult, FaultHandler onFault) = 0;
    // Whether the package gives more than 0 power-ups; false for an unknown package.
    virtual bool packageContainsPowerups(const QString& productId) const = 0;
};

}  // namespace caldmere
