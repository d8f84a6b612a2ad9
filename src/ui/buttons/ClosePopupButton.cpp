/*
 * Sizes the close symbol apart from the button that takes the press. updateLayout() works out the
 * symbol's scale from the button's size, the popup's scale and, when asked, the application's
 * scales. It runs after changes to the size or the settings, when the skin attaches and when the
 * symbol loads, and returns early until the symbol is there.
 */
#include "ui/buttons/ClosePopupButton.h"

#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

// Turns null again once the application object is destroyed, hence the tests before its use here.
QPointer<QObject>& ClosePopupButton::application() {
    static QPointer<QObject> theApplication;
    return theApplication;
}

void ClosePopupButton::setApplication(QObject* app) { application() = app; }

ClosePopupButton::ClosePopupButton(QQuickItem* parent) : UIButton(parent) {
    setLinkageName(LINKAGE_NAME);
    setClickSound(DEFAULT_SOUND);
    setSize({40, 40});
}

void ClosePopupButton::setPopupScaling(double scaling) {
    popupScaling_ = qIsNaN(scaling) || scaling == 0 ? 1 : scaling;
    updateLayout();
}

void ClosePopupButton::setInvertAppscaling(bool on) {
    if (on == invertAppscaling_) return;
    invertAppscaling_ = on;
    disconnect(resize_);
    // Connected by name, as the application is known only as a QObject.
    if (on && application()) resize_ = connect(application(), SIGNAL(dpiResize()), this, SLOT(updateLayout()));
    updateLayout();
}

void ClosePopupButton::skinAttached() {
    UIButton::skinAttached();
    updateLayout();
}

void ClosePopupButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        UIButton::geometryChange(newGeometry, oldGeometry);
        if (newGeometry.size() != oldGeometry.size()) updateLayout();
    });
}

void ClosePopupButton::onBackgroundLoaded() {
    // Button and symbol keep their own sizes.
    backgroundLoaded(true);
    updateLayout();
}

void ClosePopupButton::updateLayout() {
    SymbolVisualElement* background = backgroundElement();
    if (!background || !background->assetItem()) return;
    const double w = widthValid() && width() > 0 ? width() : naturalWidth;
    const double h = heightValid() && height() > 0 ? height() : naturalHeight;
    double sx = w / naturalWidth, sy = h / naturalHeight;
    // A button 40 wide in a popup scaled by 2: 40 / 26 / 2 draws the symbol 20 wide at x 10, and
    // the popup's scale brings it back to 40.
    if (popupScaling_ != 1) {
        sx /= popupScaling_;
        sy /= popupScaling_;
    }
    if (invertAppscaling_ && application()) {
        const double dpi = application()->property("dpiScaling").toDouble();
        const double full = application()->property("fullScalingAdjustment").toDouble();
        // A missing property reads as 0, which must not become the divisor.
        if (full > 0) {
            sx *= dpi / full;
            sy *= dpi / full;
        }
    }
    symbolScale_ = {sx, sy};
    // The symbol is drawn at its scaled size, centred in the button, which takes the press.
    background->setSize({naturalWidth * sx, naturalHeight * sy});
    background->setPosition({(width() - naturalWidth * sx) / 2, (height() - naturalHeight * sy) / 2});
}

}  // namespace caldmere
