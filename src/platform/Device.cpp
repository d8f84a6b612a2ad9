#include "platform/Device.h"

#include <QLocale>

namespace caldmere {

QVariantMap DeviceFacts::details() const {
    return {{QStringLiteral("X_DPI"), dpi},
            {QStringLiteral("Y_DPI"), dpi},
            {QStringLiteral("MANUFACTURER"), manufacturer},
            {QStringLiteral("BRAND"), brand},
            {QStringLiteral("PRODUCT"), product},
            {QStringLiteral("MODEL"), model},
            {QStringLiteral("SDK_INT"), sdkInt},
            {QStringLiteral("RELEASE"), release}};
}

DeviceFacts DeviceFacts::phone() {
    DeviceFacts facts;
    facts.formFactor = FormFactor::Phone;
    facts.diagonalInches = 5.5;
    facts.dpi = 320;
    facts.locale = QLocale::system().name();
    return facts;
}

DeviceFacts DeviceFacts::tablet() {
    DeviceFacts facts;
    facts.formFactor = FormFactor::Tablet;
    facts.diagonalInches = 10.1;
    facts.dpi = 160;
    facts.locale = QLocale::system().name();
    return facts;
}

}  // namespace caldmere
