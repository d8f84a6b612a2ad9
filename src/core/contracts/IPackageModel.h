#pragma once
// The store's package groups. Each group id names the group asked of the server; the boot
// configuration sets them. Announced as PACKAGE_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>
#include <vector>

namespace caldmere {

class CurrencyPackageDTO;
class StorePackageDTO;

class IPackageModel : public virtual IBingoModel {
public:
    using CurrencyPackages = std::vector<std::shared_ptr<CurrencyPackageDTO>>;
    using StorePackages = std::vector<std::shared_ptr<StorePackageDTO>>;

    virtual CurrencyPackages coinPackages() const = 0;
    virtual void setCoinPackages(CurrencyPackages packages) = 0;
    // "default-coins" at first.
    virtual QString coinGroupPackageID() const = 0;
    virtual void setCoinGroupPackageID(const QString& id) = 0;
    virtual StorePackages keyPackages() const = 0;
    virtual void setKeyPackages(StorePackages packages) = 0;
    // None at first.
    virtual QString keyGroupPackageID() const = 0;
    virtual void setKeyGroupPackageID(const QString& id) = 0;
    virtual StorePackages powerupPackages() const = 0;
    virtual void setPowerupPackages(StorePackages packages) = 0;
    // "power-up-packages-default" at first.
    virtual QString powerupGroupPackageID() const = 0;
    virtual void setPowerupGroupPackageID(const QString& id) = 0;
    // The city-specific power-up packages, filled in place.
    virtual StorePackages& orvinPowerupPackages() = 0;
    // Always "power-up-packages-caldmere".
    virtual QString orvinPowerUpGroupPackageID() const = 0;
    virtual CurrencyPackages promoPackages() const = 0;
    virtual void setPromoPackages(CurrencyPackages packages) = 0;
    // "default-promo" at first.
    virtual QString promoGroupPackageID() const = 0;
    virtual void setPromoGroupPackageID(const QString& id) = 0;
    virtual CurrencyPackages tokenPackages() const = 0;
    virtual void setTokenPackages(CurrencyPackages packages) = 0;
    // "default" at first.
    virtual QString tokenGroupPackageID() const = 0;
    virtual void setTokenGroupPackageID(const QString& id) = 0;
    // The token package offered by default.
    virtual std::shared_ptr<CurrencyPackageDTO> defaultTokenPackage() const = 0;
    virtual void setDefaultTokenPackage(const std::shared_ptr<CurrencyPackageDTO>& package) = 0;
    // The boost packages, filled in place.
    virtual CurrencyPackages& boostPackages() = 0;
};

}  // namespace caldmere
