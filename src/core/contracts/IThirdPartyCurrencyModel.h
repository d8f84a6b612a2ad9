#pragma once
// The partner currency of editions that sell through a partner's currency. This build has the
// feature off and no implementation.

#include "core/models/AbstractModel.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace caldmere {

class CurrencyPackageDTO;

class IThirdPartyCurrencyModel : public virtual IBingoModel {
public:
    using Packages = std::vector<std::shared_ptr<CurrencyPackageDTO>>;

    virtual QString currencyName() const = 0;
    virtual void setCurrencyName(const QString& name) = 0;
    // The player's balance in it.
    virtual double userCurrencyBalance() const = 0;
    virtual void setUserCurrencyBalance(double balance) = 0;
    // When the balance was last read.
    virtual QDateTime lastRefreshDate() const = 0;
    // The package group id of its packages.
    virtual QString thirdPartyCurrencyPackageID() const = 0;
    virtual void setThirdPartyCurrencyPackageID(const QString& id) = 0;
    // Packages bought with it.
    virtual Packages currencyPackages() const = 0;
    virtual void setCurrencyPackages(Packages packages) = 0;
    // Forgets the balance.
    virtual void reset() = 0;
};

}  // namespace caldmere
