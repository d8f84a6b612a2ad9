#pragma once
// Amounts as the player reads them: "," between groups of three digits of the whole part and a
// fixed number of fraction digits, rounded (1250000 gives "1,250,000"; 1234.5 with two digits
// "1,234.50"). Never an exponent, however large the value.

#include <QString>

namespace caldmere {

class NumberFormatter {
public:
    NumberFormatter() = delete;

    static QString format(double value, int fractionDigits = 0);
};

}  // namespace caldmere
