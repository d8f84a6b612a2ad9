#include "features/store/views/StoreFormat.h"

#include "assets/util/NumberFormatter.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IThirdPartyCurrencyUtil.h"
#include "framework/Injector.h"

#include <cmath>

namespace caldmere::storeFormat {

double roundHalfUp(double value) { return std::floor(value + 0.5); }

bool hasCents(double price) { return std::isfinite(price) && std::floor(price) != price; }

QString amount(double value, bool withCents) {
    if (!std::isfinite(value)) return QString();
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    // Worked in doubles and written with all their digits, so that no price is too large for its text;
    // past a double's whole cents a fraction is no longer there to show.
    const double cents = std::floor(magnitude * 100 + 0.5);
    const int centDigits = cents < 9007199254740992.0 ? int(std::fmod(cents, 100)) : 0;
    const bool fraction = withCents && centDigits != 0;
    const double whole = fraction ? std::floor(cents / 100) : roundHalfUp(magnitude);
    QString digits = QString::number(whole, 'f', 0);
    if (fraction) digits += QStringLiteral(".%1").arg(centDigits, 2, 10, QLatin1Char('0'));
    digits = NumberFormatter::localize(digits);
    return negative && (whole != 0 || fraction) ? QStringLiteral("-") + digits : digits;
}

std::shared_ptr<IThirdPartyCurrencyUtil> partnerCurrency() {
    if (!BuildConstants::current().hasThirdPartyCurrency) return nullptr;
    return findMapped<IThirdPartyCurrencyUtil>(&Injector::require());
}

}  // namespace caldmere::storeFormat
