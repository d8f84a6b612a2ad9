/*
 * Answers questions about the platform from one process-wide copy of the device's facts, which
 * install() overwrites. Mobile platforms are told apart by the runtime's version text, web and
 * local runs by separate flags, so the two groups of answers do not depend on each other. The
 * answers are worked out anew at each call, and describe() gathers them with capabilities() into
 * one text.
 */
#include "assets/PlatformInfo.h"

namespace caldmere {
namespace {

// Being local to the function, the facts are built at first use, whichever unit asks first.
// install() assigns into this same object, so a reference taken earlier from device() shows the
// new facts.
DeviceFacts& installed() {
    static DeviceFacts facts;
    return facts;
}

// A version beginning "AND" gives "AND"; a text shorter than three characters comes back whole and
// so matches none of the codes.
QString platformCode() { return installed().runtimeVersion.left(3); }

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

void PlatformInfo::install(const DeviceFacts& device) { installed() = device; }
const DeviceFacts& PlatformInfo::device() { return installed(); }

bool PlatformInfo::isAndroid() { return platformCode() == QLatin1String("AND"); }
bool PlatformInfo::isIOS() { return platformCode() == QLatin1String("IOS"); }
bool PlatformInfo::isBlackberry() { return platformCode() == QLatin1String("QNX"); }
bool PlatformInfo::isWeb() { return !installed().installedApplication; }
// The local-files flag counts only outside an installed application; inside one the answer is
// false whatever the flag says.
bool PlatformInfo::isLocal() { return isWeb() && installed().runFromLocalFiles; }
bool PlatformInfo::isDebugPlayer() { return installed().debugRuntime; }

QList<std::pair<QString, QString>> PlatformInfo::capabilities() {
    const DeviceFacts& facts = installed();
    // The language is the part of the locale before its first underscore, so "pt_BR" is listed as
    // "pt"; a 1024 by 768 screen is listed as "1024x768".
    return {
        {QStringLiteral("OS"), facts.os},
        {QStringLiteral("V"), facts.runtimeVersion},
        {QStringLiteral("M"), facts.runtimeManufacturer},
        {QStringLiteral("PT"), facts.playerType},
        {QStringLiteral("L"), facts.locale.section(u'_', 0, 0)},
        {QStringLiteral("R"),
         QStringLiteral("%1x%2").arg(facts.screenResolution.width()).arg(facts.screenResolution.height())},
        {QStringLiteral("DP"), QString::number(facts.dpi)},
        {QStringLiteral("TS"), facts.touchscreen},
        {QStringLiteral("ARCH"), facts.cpuArchitecture},
        {QStringLiteral("DEB"), flag(facts.debugRuntime)},
    };
}

QString PlatformInfo::describe() {
    const DeviceFacts& facts = installed();
    const QString rule(30, u'-');
    QString text;
    text += QStringLiteral("OS: ") + facts.os + u'\n';
    text += QStringLiteral("Touchscreen: ") + facts.touchscreen + u'\n';
    text += QStringLiteral("Manufacturer: ") + facts.runtimeManufacturer + u'\n';
    text += QStringLiteral("Player Type: ") + facts.playerType + u'\n';
    text += QStringLiteral("CPU Architecture: ") + facts.cpuArchitecture + u'\n';
    text += QStringLiteral("Player Version: ") + facts.runtimeVersion + u'\n';
    for (const auto& [name, value] : capabilities()) text += name + u':' + value + u'\n';
    text += rule + u'\n';
    text += QStringLiteral("isAndroid:") + flag(isAndroid()) + u'\n';
    text += QStringLiteral("isIOS:") + flag(isIOS()) + u'\n';
    text += QStringLiteral("isBlackberry:") + flag(isBlackberry()) + u'\n';
    text += QStringLiteral("isMobile:") + flag(isMobile()) + u'\n';
    text += QStringLiteral("isLocal:") + flag(isLocal()) + u'\n';
    text += QStringLiteral("isWeb:") + flag(isWeb()) + u'\n';
    text += rule + u'\n';
    return text;
}

QString GeneralAndroidInfo::detail(const QString& name) {
    const QVariantMap details = installed().details();
    // Only a wholly empty map reads as "unknown". A map that merely lacks the name yields an
    // invalid QVariant, and so an empty string.
    if (details.isEmpty()) return QStringLiteral("unknown");
    return details.value(name).toString();
}

int LegacyRuntimeDPIProvider::runtimeDPI(double screenDpi) {
    // The tests run upwards, so each needs only its upper bound: 200 falls to 240, 280 still gives
    // 240, and 280.5 already gives 320.
    if (screenDpi < 200) return 160;
    if (screenDpi <= 280) return 240;
    if (screenDpi <= 400) return 320;
    return 480;
}

}  // namespace caldmere
