#include "assets/util/NumberFormatter.h"

#include <QRegularExpression>

#include <cmath>

namespace caldmere {

QString NumberFormatter::format(double value, int fractionDigits) {
    if (!std::isfinite(value)) return QString();
    QString text = QString::number(std::fabs(value), 'f', std::max(0, fractionDigits));
    const qsizetype point = text.indexOf(u'.');
    const qsizetype whole = point < 0 ? text.size() : point;
    for (qsizetype at = whole - 3; at > 0; at -= 3) text.insert(at, u',');
    // "-0" is not an amount.
    const bool negative = value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? u'-' + text : text;
}

}  // namespace caldmere
