#pragma once
// The phone-or-tablet rule, which decides the layout of the whole client: a screen whose diagonal
// is under 6.95 inches is a phone, anything else a tablet. Each object measures once, when made;
// callers make their own and read it at once.

#include "platform/Device.h"

#include <QRectF>
#include <optional>

namespace caldmere {

class FormFactorInfo {
public:
    static inline const QString PHONE = QStringLiteral("PHONE");
    static inline const QString TABLET = QStringLiteral("TABLET");
    // For callers that compare against it; measuring never gives it.
    static inline const QString WEB = QStringLiteral("WEB");
    static constexpr double PHONE_DIAGONAL_LIMIT = 6.95;
    // The density the application's views are designed at.
    static constexpr double APPLICATION_DPI = 160;

    // The application's stage, in pixels, when one is known.
    struct Stage {
        QSizeF size;
        QSizeF fullScreenSize;
    };

    // What a measurement reads: the runtime's screen density and resolution in pixels, and the
    // utility extension's map of details (empty without the extension).
    struct Screen {
        double runtimeDpi = 0;
        QSize resolution;
        QVariantMap details;
        static Screen of(const DeviceFacts& device) {
            return {double(device.dpi), device.screenResolution, device.details()};
        }
    };

    // Measures the installed device (PlatformInfo).
    explicit FormFactorInfo(std::optional<Stage> stage = std::nullopt,
                            std::optional<double> applicationDPI = std::nullopt);
    // Measures the given device.
    explicit FormFactorInfo(const DeviceFacts& device, std::optional<Stage> stage = std::nullopt,
                            std::optional<double> applicationDPI = std::nullopt)
        : FormFactorInfo(Screen::of(device), std::move(stage), applicationDPI) {}
    explicit FormFactorInfo(const Screen& screen, std::optional<Stage> stage = std::nullopt,
                            std::optional<double> applicationDPI = std::nullopt);

    double screenDPI() const { return screenDPI_; }
    double diagonal() const { return diagonal_; }
    double width() const { return width_; }
    double height() const { return height_; }
    const QString& formFactor() const { return formFactor_; }
    bool isPhone() const { return formFactor_ == PHONE; }

    // Known only when a stage was given.
    std::optional<QRectF> stageFullScreenResolution() const { return stageFullScreenResolution_; }
    std::optional<QRectF> stageResolution() const { return stageResolution_; }
    std::optional<QRectF> screenResolution() const { return screenResolution_; }
    std::optional<QRectF> screenSize() const { return screenSize_; }
    std::optional<double> applicationDPI() const { return applicationDPI_; }

    QString toString() const;

private:
    double screenDPI_ = 0;
    double diagonal_ = 0, width_ = 0, height_ = 0;
    QString formFactor_;
    std::optional<QRectF> stageFullScreenResolution_, stageResolution_, screenResolution_, screenSize_;
    std::optional<double> applicationDPI_;
};

}  // namespace caldmere
