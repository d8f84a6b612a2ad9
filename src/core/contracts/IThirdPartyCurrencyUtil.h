#pragma once
// What the views of an edition that sells through a partner's currency need to show a price in it:
// its short name, the standard rates of coins and tokens to one unit, and whether the player's
// balance covers a package. Only such editions map an implementation.

#include <QString>

namespace caldmere {

class CurrencyPackageDTO;

class IThirdPartyCurrencyUtil {
public:
    virtual ~IThirdPartyCurrencyUtil() = default;

    // Put before a price in the partner currency.
    virtual QString abbreviatedCurrencyName() const = 0;
    // Coins and tokens that one unit buys at the standard rate.
    virtual double standardCoinsRatePerCurrencyUnit() const = 0;
    virtual double standardTokensRatePerCurrencyUnit() const = 0;
    // Whether the balance covers the package's partner price.
    virtual bool userCanBuy(const CurrencyPackageDTO& package) const = 0;
    // The partner currency the player lacks for the package; 0 when covered.
    virtual double userCurrencyShortfallFor(const CurrencyPackageDTO& package) const = 0;
};

}  // namespace caldmere
