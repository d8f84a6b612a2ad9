// Device and platform facts: the phone-or-tablet rule, the density figures, the platform flags,
// the Android details and the iOS model table.

#include "assets/FormFactorInfo.h"
#include "assets/GpuReference.h"
#include "assets/IOSInfo.h"
#include "assets/PlatformInfo.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// A screen of the given diagonal at 100 dpi, its sides in the ratio 3 : 4.
DeviceFacts screen(double diagonalInches, int dpi = 100) {
    DeviceFacts device;
    device.dpi = dpi;
    // Without the extension the density is taken from dpi alone, so the diagonal follows from the
    // figures set here.
    device.hasUtilityExtension = false;
    // Sides of 3 and 4 units have a diagonal of 5, so one unit is a fifth of the diagonal in
    // pixels. For 10 inches at 100 dpi the unit is 10 * 100 / 5 = 200, which makes the screen 800
    // x 600.
    const double unit = diagonalInches * dpi / 5;
    device.screenResolution = QSize(qRound(unit * 4), qRound(unit * 3));
    return device;
}

// The installed facts are shared by the whole process. This guard installs a device for one scope
// and puts the default facts back when the scope ends, so that no test sees the device of another.
struct InstalledDevice {
    explicit InstalledDevice(const DeviceFacts& device) { PlatformInfo::install(device); }
    ~InstalledDevice() { PlatformInfo::install(DeviceFacts()); }
};

}  // namespace

TEST(FormFactor, UnderSixPointNineFiveInchesIsAPhone) {
    // The limit belongs to the tablets: 6.9 is still a phone, 6.95 itself is a tablet.
    for (const auto& [diagonal, expected] : std::vector<std::pair<double, QString>>{{5.5, FormFactorInfo::PHONE},
                                                                                    {6.9, FormFactorInfo::PHONE},
                                                                                    {6.95, FormFactorInfo::TABLET},
                                                                                    {7.0, FormFactorInfo::TABLET},
                                                                                    {10.1, FormFactorInfo::TABLET}}) {
        const FormFactorInfo measured(screen(diagonal));
        EXPECT_EQ(measured.formFactor(), expected) << diagonal;
        // The chosen diagonals give whole pixels, 6.95 inches for instance 556 x 417, so rounding
        // adds no error and the tolerance can be tiny.
        EXPECT_NEAR(measured.diagonal(), diagonal, 1e-9) << diagonal;
    }
    // The window's two stand-ins measure as what they stand for.
    EXPECT_EQ(FormFactorInfo(DeviceFacts::phone()).formFactor(), FormFactorInfo::PHONE);
    EXPECT_EQ(FormFactorInfo(DeviceFacts::tablet()).formFactor(), FormFactorInfo::TABLET);
    // Here the measured diagonal is compared with the one the device states, not with one the
    // screen was computed from, so the tolerance is wider.
    EXPECT_NEAR(FormFactorInfo(DeviceFacts::phone()).diagonal(), DeviceFacts::phone().diagonalInches, 0.05);
    EXPECT_NEAR(FormFactorInfo(DeviceFacts::tablet()).diagonal(), DeviceFacts::tablet().diagonalInches, 0.05);
}

TEST(FormFactor, TheExtensionsDensityWinsWhenItGivesBothFigures) {
    struct Case {
        QVariantMap details;
        double dpi;
    };
    const auto figures = [](QVariant x, QVariant y) {
        return QVariantMap{{QStringLiteral("X_DPI"), x}, {QStringLiteral("Y_DPI"), y}};
    };
    // Two usable figures are averaged: (320 + 330) / 2 = 325. If either is zero, missing or not a
    // number, or there are no details, both are dropped and the runtime's 200 is used; a single
    // good figure such as 330 is not enough.
    for (const Case& c : {Case{figures(320, 330), 325}, Case{figures(320, 0), 200}, Case{figures(QVariant(), 330), 200},
                          Case{figures(QStringLiteral("x"), 330), 200}, Case{{}, 200}}) {
        // With a height of 0 the diagonal equals the width, which keeps the expected sizes simple:
        // 1300 / 325 = 4 inches.
        const FormFactorInfo measured(FormFactorInfo::Screen{200, QSize(1300, 0), c.details});
        EXPECT_EQ(measured.screenDPI(), c.dpi) << c.details.value(QStringLiteral("Y_DPI")).toString().toStdString();
        EXPECT_DOUBLE_EQ(measured.width(), 1300 / c.dpi);
    }
    // 1300 pixels at 325 dpi is a 4-inch phone; at the runtime's 200 it would be a 6.5-inch one.
    EXPECT_EQ(FormFactorInfo(FormFactorInfo::Screen{100, QSize(1300, 0), figures(320, 330)}).diagonal(), 4.0);
}

TEST(FormFactor, RectanglesExistOnlyWithAStage) {
    // Made from the screen alone, the optional rectangles stay empty, so callers have to test them
    // before reading.
    const FormFactorInfo alone(screen(10));
    EXPECT_FALSE(alone.stageResolution());
    EXPECT_FALSE(alone.screenSize());
    // The three sources are given different roles: the stage is 860 x 700, its full screen 800 x
    // 600, and the screen itself comes from screen(10), also 800 x 600.
    const FormFactorInfo staged(screen(10), FormFactorInfo::Stage{QSizeF(860, 700), QSizeF(800, 600)},
                                FormFactorInfo::APPLICATION_DPI);
    EXPECT_EQ(*staged.stageResolution(), QRectF(0, 0, 860, 700));
    EXPECT_EQ(*staged.stageFullScreenResolution(), QRectF(0, 0, 800, 600));
    EXPECT_EQ(*staged.screenResolution(), QRectF(0, 0, 800, 600));
    // Inches are pixels divided by the density: 800 / 100 = 8 and 600 / 100 = 6.
    EXPECT_EQ(*staged.screenSize(), QRectF(0, 0, 8, 6));
    // The text is pinned down to its line breaks. The diagonal and densities have one decimal,
    // whole rectangle sides none, and there is no newline at the end.
    EXPECT_EQ(staged.toString(),
              "FormFactorInfo:\nevaluated form factor: TABLET\ndiagonal in inches: 10.0\nscreen dpi: 100.0\n"
              "application dpi: 160.0\nstageResolution (stageWidth, stageHeight):(x=0, y=0, w=860, h=700)\n"
              "stageFullScreenResolution (fullScreenWidth, fullScreenHeight):(x=0, y=0, w=800, h=600)\n"
              "screenResolution (screenResolutionX, screenResolutionY) in pixels:(x=0, y=0, w=800, h=600)\n"
              "screenSize (screenResolutionX, screenResolutionY) in inches:(x=0, y=0, w=8, h=6)");
}

TEST(DensityClass, FromTheRuntimesScreenDensity) {
    // The pairs sit on both sides of each step: 200 is the first value of the 240 class and 280
    // its last, 281 to 400 give 320, and everything tried above that gives 480.
    for (const auto& [dpi, expected] : std::vector<std::pair<double, int>>{
             {120, 160}, {199, 160}, {200, 240}, {280, 240}, {281, 320}, {400, 320}, {401, 480}, {640, 480}})
        EXPECT_EQ(LegacyRuntimeDPIProvider::runtimeDPI(dpi), expected) << dpi;
    // The provider without an argument reads the installed device, so the phone has to be in place
    // before it is asked. Its 320 means a density from 281 to 400.
    InstalledDevice phone(DeviceFacts::phone());
    EXPECT_EQ(LegacyRuntimeDPIProvider().runtimeDPI(), 320);
}

TEST(Platform, TheWindowReportsAnInstalledAndroidApplication) {
    InstalledDevice phone(DeviceFacts::phone());
    EXPECT_TRUE(PlatformInfo::isAndroid());
    EXPECT_FALSE(PlatformInfo::isIOS());
    EXPECT_FALSE(PlatformInfo::isBlackberry());
    EXPECT_TRUE(PlatformInfo::isMobile());
    EXPECT_TRUE(PlatformInfo::isInstalledApp());
    EXPECT_FALSE(PlatformInfo::isWeb());
    EXPECT_FALSE(PlatformInfo::isLocal());
    EXPECT_FALSE(PlatformInfo::isNook());
    EXPECT_EQ(GeneralAndroidInfo::MODEL(), DeviceFacts::phone().model);
    EXPECT_EQ(GeneralAndroidInfo::SDK_INT(), "33");
    // The description ends in a newline, so the split leaves an empty last element; that is why
    // the closing row of dashes is checked on the whole text further down.
    const QStringList lines = PlatformInfo::describe().split(u'\n');
    EXPECT_EQ(lines.first(), "OS: Android 13");
    EXPECT_TRUE(lines.contains(QStringLiteral("Player Version: AND 13,0,0,0")));
    EXPECT_EQ(lines.count(QString(30, u'-')), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("isAndroid:true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("isWeb:false")));
    EXPECT_TRUE(PlatformInfo::describe().endsWith(QString(30, u'-') + u'\n'));
}

TEST(Platform, OtherRuntimes) {
    // The first three fields are the input, the rest the flags expected from it.
    struct Case {
        const char* version;
        bool installed, local;
        bool android, ios, blackberry, web, isLocal;
    };
    // The first letters of the version choose the platform. The two runtimes that are not
    // installed applications count as web, and the WIN case shows that running from local files
    // sets isLocal in addition to isWeb instead of replacing it.
    for (const Case& c : {Case{"IOS 13,0", true, false, false, true, false, false, false},
                          Case{"QNX 3,1", true, false, false, false, true, false, false},
                          Case{"LNX 32,0", false, false, false, false, false, true, false},
                          Case{"WIN 32,0", false, true, false, false, false, true, true}}) {
        DeviceFacts device;
        device.runtimeVersion = QString::fromLatin1(c.version);
        device.installedApplication = c.installed;
        device.runFromLocalFiles = c.local;
        // The guard lives for one round of the loop, so the default facts are back before the next
        // case is installed.
        InstalledDevice installed(device);
        EXPECT_EQ(PlatformInfo::isAndroid(), c.android) << c.version;
        EXPECT_EQ(PlatformInfo::isIOS(), c.ios) << c.version;
        EXPECT_EQ(PlatformInfo::isBlackberry(), c.blackberry) << c.version;
        EXPECT_EQ(PlatformInfo::isMobile(), c.android || c.ios || c.blackberry) << c.version;
        EXPECT_EQ(PlatformInfo::isWeb(), c.web) << c.version;
        EXPECT_EQ(PlatformInfo::isLocal(), c.isLocal) << c.version;
    }
}

TEST(Platform, AndroidDetailsWithoutTheExtensionAreUnknown) {
    DeviceFacts device = DeviceFacts::tablet();
    // Only the extension is taken away from the tablet's facts. That alone must turn all six
    // details into "unknown", so they may not be read from the other facts in its absence.
    device.hasUtilityExtension = false;
    InstalledDevice installed(device);
    for (const QString& detail :
         {GeneralAndroidInfo::MANUFACTURER(), GeneralAndroidInfo::BRAND(), GeneralAndroidInfo::PRODUCT(),
          GeneralAndroidInfo::MODEL(), GeneralAndroidInfo::SDK_INT(), GeneralAndroidInfo::RELEASE()})
        EXPECT_EQ(detail, "unknown");
}

TEST(IOS, ModelsAndVersionsFromTheSystemText) {
    // Apart from os, which is the text to parse, the fields hold the expected results.
    struct Case {
        const char* os;
        const char* version;
        uint major;
        const char* type;
        const char* deviceVersion;
        const char* name;
        uint ram;
        bool simulator;
    };
    // The text is the system version followed by the model identifier. The numbers in the
    // identifier are not those of the product: iPhone8,1 becomes version "6" and "iPhone 6S".
    // Models without an entry of their own keep the raw identifier as deviceVersion and get 0 for
    // the memory, so 0 means unknown. A processor name in place of a model marks the simulator.
    for (const Case& c : {
             Case{"iPhone OS 9.2 iPhone8,1", "9.2", 9, "iPhone", "6", "iPhone 6S", 2048, false},
             Case{"iPhone OS 9.2 x86_64", "9.2", 9, "x86_64", "x86_64", "unknown:x86_64", 0, true},
             Case{"iPhone OS 8.4.1 iPad2,6", "8.4.1", 8, "iPad mini", "1", "iPad mini", 512, false},
             Case{"iPhone OS 6.1 iPhone2,1", "6.1", 6, "iPhone", "iPhone2,1", "older iPhone", 0, false},
             Case{"iPhone OS 10.0 iPad6,3", "10.0", 10, "iPad", "iPad6,3", "unknown:iPad", 0, false},
         }) {
        // fromLatin1() turns the plain C string into the QString that the parser takes.
        const IOSInfo info = IOSInfo::parse(QString::fromLatin1(c.os));
        EXPECT_EQ(info.iOSVersion, c.version) << c.os;
        EXPECT_EQ(info.iOSVersionMajor, c.major) << c.os;
        EXPECT_EQ(info.deviceType, c.type) << c.os;
        EXPECT_EQ(info.deviceVersion, c.deviceVersion) << c.os;
        EXPECT_EQ(info.deviceVersionName, c.name) << c.os;
        EXPECT_EQ(info.ramMB, c.ram) << c.os;
        EXPECT_EQ(info.isSimulator, c.simulator) << c.os;
    }
    EXPECT_TRUE(IOSInfo::parse(QStringLiteral("iPhone OS 9.2 iPad5,3")).isIPad);
    try {
        // A text from another system must throw. If it does not, the next line records the
        // failure, since a try block without an exception would otherwise pass unnoticed.
        IOSInfo::parse(QStringLiteral("Android 13"));
        ADD_FAILURE() << "no error off iOS";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), IOSInfo::NOT_IOS);
    }
}

TEST(Gpu, TheRendererIsHeldUntilItGoes) {
    // The reference is shared by the process and starts out null; a renderer set earlier and still
    // alive would fail this check.
    EXPECT_EQ(GpuReference::renderer(), nullptr);
    {
        // The renderer lives on the stack and dies at the end of the block. The reference must
        // therefore neither own nor delete it, and must become null by itself when the object is
        // destroyed, without a call to clear it.
        QObject renderer;
        GpuReference::setRenderer(&renderer);
        EXPECT_EQ(GpuReference::renderer(), &renderer);
    }
    EXPECT_EQ(GpuReference::renderer(), nullptr);
}
