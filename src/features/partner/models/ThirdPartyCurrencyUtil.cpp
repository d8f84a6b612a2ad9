/*
 * Weighs a package's partner price against the model's balance, and shortens the currency's name
 * to initials.
 */
#include "features/partner/models/ThirdPartyCurrencyUtil.h"

#include "core/records/CurrencyPackageDTO.h"

#include <cmath>

namespace caldmere {

namespace {
// NaN, infinite and negative prices count as no price; 0 is a price.
bool hasPartnerPrice(const CurrencyPackageDTO& package) {
    return std::isfinite(package.priceInExternalCurrency) && package.priceInExternalCurrency >= 0;
}
}  // namespace

// Words that begin with a symbol are skipped: "Tavlo & Coins" gives "TC".
QString ThirdPartyCurrencyUtil::initialsOf(const QString& name) {
    QString initials;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.front().isLetterOrNumber()) initials += word.front().toUpper();
    return initials;
}

QString ThirdPartyCurrencyUtil::abbreviatedCurrencyName() const { return initialsOf(model->currencyName()); }

bool ThirdPartyCurrencyUtil::userCanBuy(const CurrencyPackageDTO& package) const {
    if (!hasPartnerPrice(package)) return false;
    return model->userCurrencyBalance() >= package.priceInExternalCurrency;
}

// A price of 12.5 against a balance of 10 gives 3. No price also gives 0, so 0 does not prove that
// userCanBuy holds.
double ThirdPartyCurrencyUtil::userCurrencyShortfallFor(const CurrencyPackageDTO& package) const {
    if (!hasPartnerPrice(package)) return 0;
    const double missing = package.priceInExternalCurrency - model->userCurrencyBalance();
    return missing > 0 ? std::ceil(missing) : 0;
}

}  // namespace caldmere
