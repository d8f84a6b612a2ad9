#include "core/records/SessionDTO.h"

namespace caldmere {

namespace {
QString orNull(const QString& value) { return value.isNull() ? QStringLiteral("null") : value; }
}  // namespace

QString SessionDTO::toString() const {
    // The user value object prints in the default form of an object.
    const QString userText = user ? QStringLiteral("[object UserVO]") : QStringLiteral("null");
    return QStringLiteral("SessionDTO{userId=%1,fbId=%2,user=%3}").arg(orNull(userId), orNull(fbId), userText);
}

}  // namespace caldmere
