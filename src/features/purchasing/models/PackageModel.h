/*
 * Holds the store's package lists, the group id that belongs to most of them, and the default
 * token package. Plain getters hand a list out by value and setters replace a whole list, while
 * the reference getters give the member itself, so a refill through them is visible at once to
 * later callers. No setter here announces a change; the update event is only named, so the code
 * that refills the lists must send it.
 */
#pragma once
// Every package the store sells, in seven lists filled by the store-package batch after each login.
// The lists are emptied and refilled in place, so callers address packages by position.

#include "core/config/BuildConstants.h"
#include "core/contracts/IPackageModel.h"
#include "core/models/AbstractModel.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"

namespace caldmere {

class PackageModel : public AbstractModel, public IPackageModel {
public:
    // Kind words that tell package kinds apart.
    static inline const QString TOKEN_PREFIX = QStringLiteral("tokens");
    static inline const QString COIN_PREFIX = QStringLiteral("coins");
    static inline const QString PROMO_PREFIX = QStringLiteral("promos");
    static inline const QString ORVIN_POWER_UP_GROUP = QStringLiteral("power-up-packages-caldmere");

    QString updateEventConstant() const override { return ModelUpdateEvent::PACKAGE_MODEL; }

    // The result is a separate list: adding to it or clearing it leaves the model unchanged. Use
    // coinList() to alter the stored one.
    CurrencyPackages coinPackages() const override { return coinPackages_; }
    // Taken by value and then moved, so a caller that passes a temporary or a moved list pays for
    // no second copy.
    void setCoinPackages(CurrencyPackages packages) override { coinPackages_ = std::move(packages); }
    QString coinGroupPackageID() const override { return coinGroup_; }
    void setCoinGroupPackageID(const QString& id) override { coinGroup_ = id; }
    StorePackages keyPackages() const override { return keyPackages_; }
    void setKeyPackages(StorePackages packages) override { keyPackages_ = std::move(packages); }
    QString keyGroupPackageID() const override { return keyGroup_; }
    void setKeyGroupPackageID(const QString& id) override { keyGroup_ = id; }
    StorePackages powerupPackages() const override { return powerupPackages_; }
    void setPowerupPackages(StorePackages packages) override { powerupPackages_ = std::move(packages); }
    QString powerupGroupPackageID() const override { return powerupGroup_; }
    void setPowerupGroupPackageID(const QString& id) override { powerupGroup_ = id; }
    // This list has no setter, so the reference is the way to fill it. It stays bound to the
    // member across refills, but references to single elements may not.
    StorePackages& orvinPowerupPackages() override { return orvinPowerupPackages_; }
    // The group is fixed: unlike the other group ids it has no setter and no stored value.
    QString orvinPowerUpGroupPackageID() const override { return ORVIN_POWER_UP_GROUP; }
    CurrencyPackages promoPackages() const override { return promoPackages_; }
    void setPromoPackages(CurrencyPackages packages) override { promoPackages_ = std::move(packages); }
    QString promoGroupPackageID() const override { return promoGroup_; }
    void setPromoGroupPackageID(const QString& id) override { promoGroup_ = id; }
    CurrencyPackages tokenPackages() const override { return tokenPackages_; }
    void setTokenPackages(CurrencyPackages packages) override { tokenPackages_ = std::move(packages); }
    QString tokenGroupPackageID() const override { return tokenGroup_; }
    void setTokenGroupPackageID(const QString& id) override { tokenGroup_ = id; }
    std::shared_ptr<CurrencyPackageDTO> defaultTokenPackage() const override { return defaultTokenPackage_; }
    void setDefaultTokenPackage(const std::shared_ptr<CurrencyPackageDTO>& package) override {
        defaultTokenPackage_ = package;
    }
    // Filled through this reference like the Orvin list, and it has no group id of its own.
    CurrencyPackages& boostPackages() override { return boostPackages_; }
    // The build's switch: prices are paid in a partner's currency.
    bool hasThirdPartyCurrency() const { return BuildConstants::current().hasThirdPartyCurrency; }

    // The lists themselves, for the result commands that refill them in place.
    CurrencyPackages& coinList() { return coinPackages_; }
    CurrencyPackages& tokenList() { return tokenPackages_; }
    CurrencyPackages& promoList() { return promoPackages_; }
    StorePackages& keyList() { return keyPackages_; }
    StorePackages& powerupList() { return powerupPackages_; }

private:
    CurrencyPackages coinPackages_;
    CurrencyPackages tokenPackages_;
    CurrencyPackages promoPackages_;
    CurrencyPackages boostPackages_;
    StorePackages keyPackages_;
    StorePackages powerupPackages_;
    StorePackages orvinPowerupPackages_;
    // The group ids below hold these defaults until a setter replaces them.
    QString coinGroup_ = QStringLiteral("default-coins");
    QString tokenGroup_ = QStringLiteral("default");
    QString promoGroup_ = QStringLiteral("default-promo");
    QString powerupGroup_ = QStringLiteral("power-up-packages-default");
    // Starts empty, unlike the other stored group ids, so readers must cope with no key group
    // before the first set.
    QString keyGroup_;
    // Null until set. It is held apart from tokenPackages_, so a refill of that list neither
    // changes nor clears it, and an old package stays alive here until the next set.
    std::shared_ptr<CurrencyPackageDTO> defaultTokenPackage_;
};

}  // namespace caldmere
