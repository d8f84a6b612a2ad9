#pragma once
// What the device tells about itself. The desktop window stands in for an installed Android
// application on a phone or a tablet.

#include <QSize>
#include <QString>
#include <QVariantMap>

namespace caldmere {

enum class FormFactor { Phone, Tablet };

struct DeviceFacts {
    FormFactor formFactor = FormFactor::Tablet;
    double diagonalInches = 10.1;  // under 6.95 counts as a phone
    int dpi = 224;
    QSize screenResolution{1920, 1200};  // pixels
    QString manufacturer = QStringLiteral("Caldmere");
    QString brand = QStringLiteral("caldmere");
    QString product = QStringLiteral("desktop");
    QString model = QStringLiteral("Desktop stand-in");
    int sdkInt = 33;
    QString release = QStringLiteral("13");
    QString locale;  // the system locale, such as "pt_PT"

    // What the runtime says of itself. Its version text starts with the platform's code ("AND"),
    // as on the devices this window stands in for.
    QString runtimeVersion = QStringLiteral("AND 13,0,0,0");
    QString os = QStringLiteral("Android 13");
    QString runtimeManufacturer = QStringLiteral("Android Linux");
    QString playerType = QStringLiteral("Desktop");
    QString touchscreen = QStringLiteral("finger");
    QString cpuArchitecture;
    bool installedApplication = true;
    // Outside an installed application: whether it was opened from local files.
    bool runFromLocalFiles = false;
    bool debugRuntime = false;
    // Whether the Android utility extension is there to give its map of details.
    bool hasUtilityExtension = true;

    bool isPhone() const { return formFactor == FormFactor::Phone; }
    // The design size of the layout: 800x480 on phones, 860x700 on tablets.
    QSize designSize() const { return isPhone() ? QSize(800, 480) : QSize(860, 700); }
    // The Android utility extension's map of details; empty without the extension.
    QVariantMap details() const;

    static DeviceFacts phone();
    static DeviceFacts tablet();
};

}  // namespace caldmere
