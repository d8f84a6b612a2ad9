/*
 * Builds the phone and tablet sets of facts and turns a set into a map of details. Both sets start
 * from the member defaults, replace the form and screen values, and read locale, processor and
 * debug state from the host.
 */
#include "platform/Device.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QSysInfo>

namespace caldmere {

QVariantMap DeviceFacts::details() const {
    // No key is present then, rather than keys with blank values.
    if (!hasUtilityExtension) return {};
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
    facts.dpi = 400;
    // Keep the three screen values in step: the diagonal is about 2203 pixels, and 2203 / 400
    // gives 5.5 inches.
    facts.screenResolution = QSize(1920, 1080);
    facts.locale = QLocale::system().name();
    facts.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    facts.debugRuntime = QLibraryInfo::isDebugBuild();
    return facts;
}

DeviceFacts DeviceFacts::tablet() {
    DeviceFacts facts;
    facts.formFactor = FormFactor::Tablet;
    facts.diagonalInches = 10.1;
    facts.dpi = 224;
    facts.screenResolution = QSize(1920, 1200);
    facts.locale = QLocale::system().name();
    facts.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    facts.debugRuntime = QLibraryInfo::isDebugBuild();
    return facts;
}

}  // namespace caldmere
