/*
 * Formats a collection item as one line of text.
 */
#include "core/records/CollectionItemDTO.h"

namespace caldmere {

namespace {
QString orNull(const QString& text) { return text.isNull() ? QStringLiteral("null") : text; }
}  // namespace

QString CollectionItemDTO::toString() const {
    // The texts share one arg call, filled in a single pass, so a name containing "%5" stays as
    // written.
    return QStringLiteral("CollectionItemDTO{itemId=%1,price=%2,index=%3,name=%4,cityId=%5,realCityId=%6,owned=%7}")
        .arg(itemId)
        .arg(price)
        .arg(index)
        .arg(orNull(name), orNull(cityId), orNull(realCityId),
             owned ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace caldmere
