/*
 * Makes a tab that selection locks: the selected tab is disabled, so further presses on it do
 * nothing.
 */
#include "ui/buttons/BTabButton.h"

#include "ui/Skins.h"

namespace caldmere {

BTabButton::BTabButton(QQuickItem* parent) : UIButton(parent) {}

QUrl BTabButton::skinClass() const { return Skins::find(QStringLiteral("BTabButtonSkin")); }

void BTabButton::setSelected(bool on) {
    const bool changed = on != selected_;
    selected_ = on;
    setEnabled(!on);
    // restingFrame() reads selected_, so the frame comes after it. An unchanged value still
    // refreshes frame and enabling, but sends no notice.
    showFrame(restingFrame());
    if (!changed) return;
    announce(SELECTION_CHANGE);
    Q_EMIT selectionChange();
}

void BTabButton::setLabel(const QString& label) {
    if (label == label_) return;
    label_ = label;
    Q_EMIT labelChanged();
}

void BTabButton::pointerPress() {
    if (!isEnabled()) return;
    playSound(TAB_CLICK);
    announce(USER_SELECT);
    Q_EMIT userSelect();
}

}  // namespace caldmere
