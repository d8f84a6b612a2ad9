/*
 * Provides header-only models that let code depending on these interfaces run without the features
 * behind them. Most getters return an empty, zero or false value and most setters drop their
 * argument, so a write followed by a read usually does not give the value back. The few values
 * that are stored sit in public fields, which a test can set or inspect directly. None of the
 * setters announces a change, so code waiting for a model update event hears nothing from them.
 */
#pragma once
// Plain stand-ins for the models whose implementations live with their features: the package
// group ids, the partner currency's group id, the prize game's two flags and the daily bonus's last status are kept,
// the rest is inert.

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IDailyBonusModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace caldmere::testing {

// The group ids are constants: calling setCoinGroupPackageID leaves coinGroupPackageID at
// "android-coins". Package lists passed to the setters are dropped, and the getters that return by
// value give a new empty one each time.
class StubPackageModel : public AbstractModel, public IPackageModel {
public:
    CurrencyPackages coinPackages() const override { return {}; }
    void setCoinPackages(CurrencyPackages packages) override {}
    void setCoinGroupPackageID(const QString& id) override {}
    StorePackages keyPackages() const override { return {}; }
    void setKeyPackages(StorePackages packages) override {}
    void setKeyGroupPackageID(const QString& id) override {}
    StorePackages powerupPackages() const override { return {}; }
    void setPowerupPackages(StorePackages packages) override {}
    void setPowerupGroupPackageID(const QString& id) override {}
    // The interface asks for a reference, so the value has to outlive the call. The static belongs
    // to the function and not to the object: what one test puts in is seen by every other instance
    // until the process ends.
    StorePackages& orvinPowerupPackages() override {
        static std::remove_cvref_t<StorePackages> value;
        return value;
    }
    CurrencyPackages promoPackages() const override { return {}; }
    void setPromoPackages(CurrencyPackages packages) override {}
    void setPromoGroupPackageID(const QString& id) override {}
    CurrencyPackages tokenPackages() const override { return {}; }
    void setTokenPackages(CurrencyPackages packages) override {}
    void setTokenGroupPackageID(const QString& id) override {}
    std::shared_ptr<CurrencyPackageDTO> defaultTokenPackage() const override { return {}; }
    void setDefaultTokenPackage(const std::shared_ptr<CurrencyPackageDTO>& package) override {}
    // Has its own static, separate from the one above but shared between instances in the same
    // way.
    CurrencyPackages& boostPackages() override {
        static std::remove_cvref_t<CurrencyPackages> value;
        return value;
    }
    QString keyGroupPackageID() const override { return QStringLiteral("keys"); }
    QString powerupGroupPackageID() const override { return QStringLiteral("power-up"); }
    QString orvinPowerUpGroupPackageID() const override { return QStringLiteral("power-up-packages-caldmere"); }
    QString tokenGroupPackageID() const override { return QStringLiteral("android"); }
    QString coinGroupPackageID() const override { return QStringLiteral("android-coins"); }
    QString promoGroupPackageID() const override { return QStringLiteral("android-promo"); }
    QString updateEventConstant() const override { return ModelUpdateEvent::PACKAGE_MODEL; }
};

// Only freeGameAllowed and firstOpenDuringSession give back what was set. The other getters keep
// their defaults: after setPaidGameAllowed(true), paidGameAllowed is still false, and
// prizeCollection, winningPrize and paidEntryPackage are null, so callers have to cope with a null
// pointer.
class StubDPGModel : public AbstractModel, public IDPGModel {
public:
    qint32 day() const override { return {}; }
    void setDay(qint32 day) override {}
    std::shared_ptr<DailyPrizeDTO> paidEntryPackage() const override { return {}; }
    void setPaidEntryPackage(const std::shared_ptr<DailyPrizeDTO>& package) override {}
    std::shared_ptr<DailyPrizeCollection> prizeCollection() const override { return {}; }
    void setPrizeCollection(const std::shared_ptr<DailyPrizeCollection>& prizes) override {}
    std::shared_ptr<DailyPrizeDTO> winningPrize() const override { return {}; }
    void setWinningPrize(const std::shared_ptr<DailyPrizeDTO>& prize) override {}
    qint32 nextGame() const override { return {}; }
    void setNextGame(qint32 nextGame) override {}
    QString state() const override { return {}; }
    void setState(const QString& state) override {}
    bool paidGameAllowed() const override { return {}; }
    void setPaidGameAllowed(bool allowed) override {}
    // Stays false whatever is set, unlike firstOpenDuringSession, which is stored.
    bool firstOpenDuringDay() const override { return {}; }
    void setFirstOpenDuringDay(bool first) override {}
    std::shared_ptr<UserVO> updatedUserVO() const override { return {}; }
    void setUpdatedUserVO(const std::shared_ptr<UserVO>& user) override {}
    bool subscriptionGameAllowed() const override { return {}; }
    void setSubscriptionGameAllowed(bool allowed) override {}
    bool freeGameAllowed() const override { return freeGame; }
    void setFreeGameAllowed(bool allowed) override { freeGame = allowed; }
    bool firstOpenDuringSession() const override { return firstOpen; }
    void setFirstOpenDuringSession(bool first) override { firstOpen = first; }
    bool freeGame = false;
    bool firstOpen = false;
};

class StubDailyBonusModel : public IDailyBonusModel {
public:
    bool isReady() const override { return false; }
    QString timeLeft() const override { return {}; }
    // Keeps the pointer itself without reading the record, so a test can compare it with the one
    // it sent. isReady and the coin parts do not change with it, and a null status clears the last
    // one.
    void parseDTO(const std::shared_ptr<DailyBonusDTO>& status) override { last = status; }
    double coinsBasePart() const override { return 0; }
    double coinsEmailPart() const override { return 0; }
    std::shared_ptr<DailyBonusDTO> last;
};

// Only the package id survives a write. The balance stays 0 and the currency name stays empty,
// even straight after their setters.
class StubThirdPartyCurrencyModel : public AbstractModel, public IThirdPartyCurrencyModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::THIRDPARTY_CURRENCY_MODEL; }
    QString currencyName() const override { return {}; }
    void setCurrencyName(const QString& name) override {}
    double userCurrencyBalance() const override { return 0; }
    void setUserCurrencyBalance(double balance) override {}
    QDateTime lastRefreshDate() const override { return {}; }
    QString thirdPartyCurrencyPackageID() const override { return packageId; }
    void setThirdPartyCurrencyPackageID(const QString& id) override { packageId = id; }
    Packages currencyPackages() const override { return {}; }
    void setCurrencyPackages(Packages packages) override {}
    // Leaves packageId as it is, so an id set earlier is still returned after a reset.
    void reset() override {}
    QString packageId;
};

}  // namespace caldmere::testing

#pragma GCC diagnostic pop
