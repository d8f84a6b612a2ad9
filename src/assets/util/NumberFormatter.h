#pragma once
// Amounts as the player reads them, in the language in use: the whole part in groups of three digits
// and a fixed number of fraction digits, rounded. English writes 1,250,000 and 1,234.50; French and
// Russian 1 250 000 and 1 234,50 (a no-break space, so that an amount is never broken over two
// lines); Spanish and Portuguese 1.250.000 and 1.234,50. Never an exponent, however large the value.
// Numbers that go to the server or into stored files never pass through here.

#include <QString>

namespace caldmere {

class NumberFormatter {
public:
    NumberFormatter() = delete;

    // The marks a language writes a number with.
    struct Marks {
        QChar group;
        QChar point;
    };
    // The marks of a locale code ("fr_FR"); English's for a language not listed.
    static Marks marksOf(const QString& locale);
    // The marks of the language in use.
    static Marks marks();

    static QString format(double value, int fractionDigits = 0);
    static QString format(double value, int fractionDigits, const Marks& marks);

    // Digits as the "f" form writes them ("-1234.5") with the marks of the language in use.
    static QString localize(const QString& plain);

    // A price in US dollars, its amount already written by `format` or `localize`: "$11.99" in
    // English, "11,99 $" in French, Russian and Spanish, "US$ 11,99" in Portuguese.
    static QString dollars(const QString& amount);
    // A price in US dollars from its decimal text, as every screen that sells writes it: two
    // fraction digits when it has cents, none when it is whole, in the language in use ("4.99" is
    // "$4.99" in English and "4,99 $" in French, "10.00" is "$10"). A text that is no number reads
    // as 0.
    static QString dollarPrice(const QString& usdPrice);
    // A price in a currency known by its short name ("TC"), written where the language writes its
    // dollar sign and kept on one line with its amount: "TC 500" in English and Portuguese,
    // "500 TC" in French, Russian and Spanish.
    static QString inCurrency(const QString& amount, const QString& name);
};

}  // namespace caldmere
