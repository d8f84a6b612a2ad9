#include "features/store/views/StoreFormat.h"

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
    const qint64 cents = qint64(std::floor(magnitude * 100 + 0.5));
    const bool fraction = withCents && cents % 100 != 0;
    const qint64 whole = fraction ? cents / 100 : qint64(roundHalfUp(magnitude));
    QString digits = QString::number(whole);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    if (fraction) digits += QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return negative && (whole != 0 || fraction) ? QStringLiteral("-") + digits : digits;
}

std::shared_ptr<IThirdPartyCurrencyUtil> partnerCurrency() {
    if (!BuildConstants::current().hasThirdPartyCurrency) return nullptr;
    return findMapped<IThirdPartyCurrencyUtil>(&Injector::require());
}

}  // namespace caldmere::storeFormat
