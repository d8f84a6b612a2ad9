/*
 * Derives the column letter from the number and prints both.
 */
#include "core/records/BingoNumberVO.h"

namespace caldmere {

// Bounds are tested in rising order, so no lower bound is needed: 31 fails 15 and 30, then passes
// 45 and gives N.
QString BingoNumberVO::toLetter() const {
    if (number_ <= 15) return QStringLiteral("B");
    if (number_ <= 30) return QStringLiteral("I");
    if (number_ <= 45) return QStringLiteral("N");
    if (number_ <= 60) return QStringLiteral("G");
    return QStringLiteral("O");
}

QString BingoNumberVO::toString() const {
    return QStringLiteral("CardNumberVO:\nletter:\t\t%1\nnumber:\t\t%2").arg(toLetter()).arg(number_);
}

}  // namespace caldmere
