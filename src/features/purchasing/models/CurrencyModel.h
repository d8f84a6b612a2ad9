#pragma once
// The coin and token packages sold for money, largest first, as the package catalogue last
// sorted them; finds the smallest package that covers an amount.

#include "core/contracts/ICurrencyModel.h"
#include "core/models/AbstractModel.h"

namespace caldmere {

class CurrencyModel : public AbstractModel, public ICurrencyModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::CURRENCY_MODEL; }

    Packages tokenPackages() const override { return tokenPackages_; }
    void setTokenPackages(Packages packages) override { tokenPackages_ = std::move(packages); }
    Packages coinPackages() const override { return coinPackages_; }
    void setCoinPackages(Packages packages) override { coinPackages_ = std::move(packages); }
    std::shared_ptr<CurrencyPackageDTO> getNextCoinPackage(qint32 amount) const override;
    std::shared_ptr<CurrencyPackageDTO> getNextTokenPackage(qint32 amount) const override;

private:
    Packages tokenPackages_;
    Packages coinPackages_;
};

}  // namespace caldmere
