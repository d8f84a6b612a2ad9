#pragma once
// How the store writes its numbers: groups of three digits, and two fraction digits for a number that
// has a fraction when the tile's price has cents, with the marks of the language in use.

#include <QString>

#include <memory>

namespace caldmere {
class IThirdPartyCurrencyUtil;
}

namespace caldmere::storeFormat {

// The number rounded halves up to the fraction digits allowed; whole numbers show no fraction.
QString amount(double value, bool withCents = false);
// Whether a price read from its text has cents.
bool hasCents(double price);
// Halves up to the nearest whole number.
double roundHalfUp(double value);

// The partner-currency utility of an edition that prices in it; none in every other build.
std::shared_ptr<IThirdPartyCurrencyUtil> partnerCurrency();

}  // namespace caldmere::storeFormat
