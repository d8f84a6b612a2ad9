#pragma once
// The partner currency as the store's views show it. Its short name is made of the initials of
// the currency's name ("Tavlo Coins" reads "TC"); its standard rates follow from the partner
// selling its currency at ten units to the dollar, so that a package priced in it counts the same
// extra coins and tokens as one priced in dollars.

#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "framework/Injector.h"

namespace caldmere {

class ThirdPartyCurrencyUtil : public IThirdPartyCurrencyUtil {
public:
    static constexpr double UNITS_PER_DOLLAR = 10;
    // The store's standard rates per dollar.
    static constexpr double COINS_PER_DOLLAR = 1000;
    static constexpr double TOKENS_PER_DOLLAR = 10;

    QString abbreviatedCurrencyName() const override;
    double standardCoinsRatePerCurrencyUnit() const override { return COINS_PER_DOLLAR / UNITS_PER_DOLLAR; }
    double standardTokensRatePerCurrencyUnit() const override { return TOKENS_PER_DOLLAR / UNITS_PER_DOLLAR; }
    // A package without a price in the partner currency cannot be bought in it.
    bool userCanBuy(const CurrencyPackageDTO& package) const override;
    // Rounded up to whole units: buying the fraction cut down would still leave the player short.
    double userCurrencyShortfallFor(const CurrencyPackageDTO& package) const override;

    static QString initialsOf(const QString& name);

private:
    Inject<IThirdPartyCurrencyModel> model;
};

}  // namespace caldmere
