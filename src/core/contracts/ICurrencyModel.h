#pragma once
// The coin and token packages offered for money, largest first. Announced as CURRENCY_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class CurrencyPackageDTO;

class ICurrencyModel : public virtual IBingoModel {
public:
    using Packages = std::vector<std::shared_ptr<CurrencyPackageDTO>>;

    virtual Packages tokenPackages() const = 0;
    virtual void setTokenPackages(Packages packages) = 0;
    virtual Packages coinPackages() const = 0;
    virtual void setCoinPackages(Packages packages) = 0;
    // Walking from the last package to the first, the first whose coins cover the amount: the
    // smallest package that covers it. None when none does.
    virtual std::shared_ptr<CurrencyPackageDTO> getNextCoinPackage(qint32 amount) const = 0;
    // The same over the token packages and their tokens.
    virtual std::shared_ptr<CurrencyPackageDTO> getNextTokenPackage(qint32 amount) const = 0;
};

}  // namespace caldmere
