/*
 * Turns a screen's pixels and density into inches and picks the form factor from the diagonal. The
 * constructors all end in the one taking a Screen, which computes everything; after that the
 * object is only read, and toString() lays the figures out as text.
 */
#include "assets/FormFactorInfo.h"

#include "assets/PlatformInfo.h"

#include <QStringList>
#include <cmath>

namespace caldmere {
namespace {

// The utility extension's mean density, when it gives both figures and neither is zero.
std::optional<double> extensionDpi(const QVariantMap& details) {
    // A missing, zero or non-finite figure discards both, and the caller uses the runtime's
    // density. With 320 and 324 the result is 322.
    bool xOk = false, yOk = false;
    const double x = details.value(QStringLiteral("X_DPI")).toDouble(&xOk);
    const double y = details.value(QStringLiteral("Y_DPI")).toDouble(&yOk);
    if (!xOk || !yOk || x == 0 || y == 0 || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return (x + y) * 0.5;
}

QString number(double value) { return std::isfinite(value) ? QString::number(value, 'f', 1) : QStringLiteral("NaN"); }

QString rectangle(const std::optional<QRectF>& rect) {
    if (!rect) return QStringLiteral("null");
    return QStringLiteral("(x=%1, y=%2, w=%3, h=%4)")
        .arg(rect->x())
        .arg(rect->y())
        .arg(rect->width())
        .arg(rect->height());
}

}  // namespace

FormFactorInfo::FormFactorInfo(std::optional<Stage> stage, std::optional<double> applicationDPI)
    : FormFactorInfo(PlatformInfo::device(), std::move(stage), applicationDPI) {}

FormFactorInfo::FormFactorInfo(const Screen& screen, std::optional<Stage> stage, std::optional<double> applicationDPI) {
    screenDPI_ = extensionDpi(screen.details).value_or(screen.runtimeDpi);
    const double x = screen.resolution.width(), y = screen.resolution.height();
    // Without a positive density the sizes stay 0, which avoids dividing by zero and makes the
    // form factor PHONE.
    if (screenDPI_ > 0) {
        // 2048 by 1536 pixels at 264 dpi: 2560 / 264 is about 9.7 inches, a tablet. 1920 by 1080
        // at 400 gives about 5.5, a phone.
        diagonal_ = std::sqrt(x * x + y * y) / screenDPI_;
        width_ = x / screenDPI_;
        height_ = y / screenDPI_;
    }
    formFactor_ = diagonal_ < PHONE_DIAGONAL_LIMIT ? PHONE : TABLET;
    // The four rectangles are set together or not at all, even though the two screen ones do not
    // depend on the stage.
    if (stage) {
        stageFullScreenResolution_ = QRectF(QPointF(0, 0), stage->fullScreenSize);
        stageResolution_ = QRectF(QPointF(0, 0), stage->size);
        screenResolution_ = QRectF(0, 0, x, y);
        screenSize_ = QRectF(0, 0, width_, height_);
    }
    applicationDPI_ = applicationDPI;
}

// An absent application density is passed on as NAN and printed as "NaN"; an absent rectangle
// prints as "null".
QString FormFactorInfo::toString() const {
    return QStringList{
        QStringLiteral("FormFactorInfo:"),
        QStringLiteral("evaluated form factor: ") + formFactor_,
        QStringLiteral("diagonal in inches: ") + number(diagonal_),
        QStringLiteral("screen dpi: ") + number(screenDPI_),
        QStringLiteral("application dpi: ") + number(applicationDPI_.value_or(NAN)),
        QStringLiteral("stageResolution (stageWidth, stageHeight):") + rectangle(stageResolution_),
        QStringLiteral("stageFullScreenResolution (fullScreenWidth, fullScreenHeight):") +
            rectangle(stageFullScreenResolution_),
        QStringLiteral("screenResolution (screenResolutionX, screenResolutionY) in pixels:") +
            rectangle(screenResolution_),
        QStringLiteral("screenSize (screenResolutionX, screenResolutionY) in inches:") + rectangle(screenSize_),
    }
        .join(u'\n');
}

}  // namespace caldmere
