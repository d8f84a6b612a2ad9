/*
 * Gives the loaded symbol the button's size and takes its mouse settings from the enabled state,
 * without touching the symbol's frame. Every press change goes through setPressed(), so rolling
 * out or leaving the window lifts a held press and pressedChanged fires on real changes alone.
 */
#include "features/round/views/PowerupBarButton.h"

#include <QCursor>

namespace caldmere {

PowerupBarButton::PowerupBarButton(QQuickItem* parent) : UIButton(parent) { setSingleFrame(true); }

int PowerupBarButton::restingFrame() const {
    const SymbolVisualElement* background = backgroundElement();
    return background && background->asset() ? background->asset()->currentFrame() : 1;
}

void PowerupBarButton::onBackgroundLoaded() {
    SymbolVisualElement* background = backgroundElement();
    if (!background) return;
    background->setCacheAsBitmap(false);
    // A width or height of zero is not passed on, so the symbol keeps its own in that direction.
    if (width() > 0) background->setWidth(width());
    if (height() > 0) background->setHeight(height());
    announce(BUTTON_ASSET_LOADED);
}

void PowerupBarButton::addedToStage() {
    setCursor(Qt::PointingHandCursor);
    setAcceptedMouseButtons(isEnabled() ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(isEnabled() && showsHover());
    if (SymbolVisualElement* background = backgroundElement()) background->setCursor(Qt::PointingHandCursor);
}

void PowerupBarButton::removedFromStage() { setPressed(false); }

void PowerupBarButton::setPressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    Q_EMIT pressedChanged();
}

}  // namespace caldmere
