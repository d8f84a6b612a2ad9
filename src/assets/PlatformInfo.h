#pragma once
// What kind of device and runtime the client runs on, worked out from the device's facts: the
// operating system, the Android device's make and model, and the density class the views assume.
// The application installs its device at start; until then the facts of a default tablet hold.

#include "platform/Device.h"

#include <QString>

namespace caldmere {

class PlatformInfo {
public:
    PlatformInfo() = delete;

    static void install(const DeviceFacts& device);
    static const DeviceFacts& device();

    // The runtime's version text starts with the platform's code.
    static bool isAndroid();
    static bool isIOS();
    static bool isBlackberry();
    static bool isMobile() { return isAndroid() || isIOS() || isBlackberry(); }
    // Not an installed application.
    static bool isWeb();
    // Outside an installed application and opened from local files.
    static bool isLocal();
    static bool isInstalledApp() { return !isWeb(); }
    static bool isNook() { return false; }
    static bool isDebugPlayer();

    // A report of the runtime and these flags, one fact a line.
    static QString describe();
    // The runtime's capability string as name-value pairs, in its order.
    static QList<std::pair<QString, QString>> capabilities();
};

// The Android device's make and model, from the utility extension's map of details; "unknown"
// each when the extension gave no map.
class GeneralAndroidInfo {
public:
    GeneralAndroidInfo() = delete;
    static QString MANUFACTURER() { return detail(QStringLiteral("MANUFACTURER")); }
    static QString BRAND() { return detail(QStringLiteral("BRAND")); }
    static QString PRODUCT() { return detail(QStringLiteral("PRODUCT")); }
    static QString MODEL() { return detail(QStringLiteral("MODEL")); }
    static QString SDK_INT() { return detail(QStringLiteral("SDK_INT")); }
    static QString RELEASE() { return detail(QStringLiteral("RELEASE")); }

private:
    static QString detail(const QString& name);
};

// The density class of the screen, for views drawn at a design density.
class LegacyRuntimeDPIProvider {
public:
    // From the runtime's own screen DPI: under 200 is 160, up to 280 is 240, up to 400 is 320,
    // beyond that 480.
    static int runtimeDPI(double screenDpi);
    int runtimeDPI() const { return runtimeDPI(PlatformInfo::device().dpi); }
};

}  // namespace caldmere
