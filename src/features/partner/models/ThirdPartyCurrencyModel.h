#pragma once
// The partner currency of the editions that sell through the partner network: its name, the
// player's balance as last fetched, the package group id and the packages that buy it.

#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "framework/Injector.h"
#include "platform/Clock.h"

namespace caldmere {

class ThirdPartyCurrencyModel : public AbstractModel, public IThirdPartyCurrencyModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::THIRDPARTY_CURRENCY_MODEL; }

    QString currencyName() const override { return currencyName_; }
    void setCurrencyName(const QString& name) override { currencyName_ = name; }
    double userCurrencyBalance() const override { return balance_; }
    // Each write is a refresh: the balance request writes it before it answers.
    void setUserCurrencyBalance(double balance) override;
    QDateTime lastRefreshDate() const override { return lastRefresh_; }
    QString thirdPartyCurrencyPackageID() const override { return packageId_; }
    void setThirdPartyCurrencyPackageID(const QString& id) override { packageId_ = id; }
    Packages currencyPackages() const override { return packages_; }
    void setCurrencyPackages(Packages packages) override { packages_ = std::move(packages); }
    // A partner player's logout: the balance belongs to that player. The name, the group id and
    // the packages are the edition's and stay.
    void reset() override;

private:
    Inject<Clock> clock;
    QString currencyName_;
    double balance_ = 0;
    QDateTime lastRefresh_;
    QString packageId_;
    Packages packages_;
};

}  // namespace caldmere
