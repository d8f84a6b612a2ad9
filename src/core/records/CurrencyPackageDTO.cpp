/*
 * Reads a package's contents out of its items object on each call, so the amounts follow items
 * without being stored apart.
 */
#include "core/records/CurrencyPackageDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

namespace {
// Only a null string becomes "null"; an empty one stays empty.
QString orNull(const QString& text) { return text.isNull() ? QStringLiteral("null") : text; }
}  // namespace

qint32 CurrencyPackageDTO::coins() const { return jsonread::wholeNumber(items, "coins"); }
qint32 CurrencyPackageDTO::tokens() const { return jsonread::wholeNumber(items, "tokens"); }
qint32 CurrencyPackageDTO::keys() const { return jsonread::wholeNumber(items, "keys"); }

// The first spelling wins whenever it is there: "powerUps" 0 beside "power-ups" 5 gives 0.
qint32 CurrencyPackageDTO::powerUps() const {
    return jsonread::member(items, "powerUps") ? jsonread::wholeNumber(items, "powerUps")
                                               : jsonread::wholeNumber(items, "power-ups");
}

// Read as a real number, so a fraction is kept.
double CurrencyPackageDTO::externalCurrency() const { return jsonread::realNumber(items, "externalCurrency"); }

QString CurrencyPackageDTO::toString() const {
    return QStringLiteral("[CurrencyPackageDTO] ") + orNull(id) + u':' + orNull(name) + u' ' + orNull(description);
}

}  // namespace caldmere
