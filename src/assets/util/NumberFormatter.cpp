/*
 * Writes numbers and prices with the marks and currency position of the first locale in the
 * ResourceManager's chain, which is read afresh on each call. format starts from a double and
 * localize from finished decimal text; both swap the point and then insert the group marks.
 * dollars and inCurrency only attach the currency to an amount already written, while dollarPrice
 * goes the whole way from a raw price text.
 */
#include "assets/util/NumberFormatter.h"

#include "assets/ResourceManager.h"
#include "core/records/Json.h"

#include <QRegularExpression>

#include <cmath>

namespace caldmere {

namespace {
constexpr QChar kNoBreakSpace(0x00A0);

// The part before the underscore: "pt_BR" gives "pt". An empty chain gives an empty string, which
// the comparisons in this file treat like English.
QString language() {
    const QStringList chain = ResourceManager::getInstance().localeChain();
    return chain.isEmpty() ? QString() : chain.first().section(u'_', 0, 0);
}
}  // namespace

NumberFormatter::Marks NumberFormatter::marksOf(const QString& locale) {
    const QString lang = locale.section(u'_', 0, 0);
    if (lang == QLatin1String("fr") || lang == QLatin1String("ru")) return {kNoBreakSpace, u','};
    if (lang == QLatin1String("es") || lang == QLatin1String("pt")) return {u'.', u','};
    return {u',', u'.'};
}

NumberFormatter::Marks NumberFormatter::marks() { return marksOf(language()); }

QString NumberFormatter::format(double value, int fractionDigits) { return format(value, fractionDigits, marks()); }

QString NumberFormatter::format(double value, int fractionDigits, const Marks& marks) {
    if (!std::isfinite(value)) return QString();
    // The sign is left out until the end so that it is not counted as a digit in the grouping.
    QString text = QString::number(std::fabs(value), 'f', std::max(0, fractionDigits));
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) text[point] = marks.point;
    const qsizetype whole = point < 0 ? text.size() : point;
    // Works from right to left so that an insertion does not shift the places still to come:
    // "1234567" is cut at 4 and then at 1, giving "1,234,567". Stopping at 0 keeps "123" from
    // getting a leading mark.
    for (qsizetype at = whole - 3; at > 0; at -= 3) text.insert(at, marks.group);
    // "-0" is not an amount.
    const bool negative = value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? u'-' + text : text;
}

QString NumberFormatter::localize(const QString& plain) {
    const Marks shown = marks();
    QString text = plain;
    const bool negative = text.startsWith(u'-');
    // With the sign left in, "-123456" would be cut at 4 and at 1 and become "-,123,456".
    if (negative) text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) text[point] = shown.point;
    const qsizetype whole = point < 0 ? text.size() : point;
    for (qsizetype at = whole - 3; at > 0; at -= 3) text.insert(at, shown.group);
    return negative ? u'-' + text : text;
}

QString NumberFormatter::dollars(const QString& amount) {
    const QString lang = language();
    if (lang == QLatin1String("fr") || lang == QLatin1String("ru") || lang == QLatin1String("es"))
        return amount + kNoBreakSpace + u'$';
    if (lang == QLatin1String("pt")) return QStringLiteral("US$") + kNoBreakSpace + amount;
    return u'$' + amount;
}

QString NumberFormatter::dollarPrice(const QString& usdPrice) {
    const double price = loose::textToNumber(usdPrice);
    QString text = QString::number(std::isfinite(price) ? price : 0.0, 'f', 2);
    // Must run before localize, which may turn the point into a comma. The rounding comes first,
    // so "9.999" becomes "10.00" and then "10".
    if (text.endsWith(QLatin1String(".00"))) text.chop(3);
    return dollars(localize(text));
}

QString NumberFormatter::inCurrency(const QString& amount, const QString& name) {
    // Without a name the amount stands alone, with no blank left hanging on it.
    if (name.isEmpty()) return amount;
    const QString lang = language();
    if (lang == QLatin1String("fr") || lang == QLatin1String("ru") || lang == QLatin1String("es"))
        return amount + kNoBreakSpace + name;
    return name + kNoBreakSpace + amount;
}

}  // namespace caldmere
