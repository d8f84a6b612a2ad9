/*
 * Gives the welcome skin its four starting amounts, chooses the skin by device and tracks the
 * opening; the setters share one change signal.
 */
#include "features/popups/views/WelcomePopupComponent.h"

#include "core/config/TrackingEvents.h"
#include "ui/Skins.h"

namespace caldmere {

WelcomePopupComponent::WelcomePopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("WelcomePopupSkin"));
}

QUrl WelcomePopupComponent::skinClass() const {
    // Asked at each lookup, so the name set in the constructor does not decide the phone case.
    return Skins::find(isPhone() ? QStringLiteral("PhoneWelcomePopupSkin") : QStringLiteral("WelcomePopupSkin"));
}

void WelcomePopupComponent::open(QQuickItem* parent) {
    AbstractSkinnablePopupComponent::open(parent);
    track(TrackingEvents::RECEIVED_WELCOME_POPUP);
}

void WelcomePopupComponent::setTokens(qint32 value) {
    // An equal value stays silent; as the amounts start at 0, a first 0 sends no signal.
    if (value == tokens_) return;
    tokens_ = value;
    Q_EMIT amountsChanged();
}

void WelcomePopupComponent::setCoins(qint32 value) {
    if (value == coins_) return;
    coins_ = value;
    Q_EMIT amountsChanged();
}

void WelcomePopupComponent::setPowerUps(qint32 value) {
    if (value == powerUps_) return;
    powerUps_ = value;
    Q_EMIT amountsChanged();
}

void WelcomePopupComponent::setKeys(qint32 value) {
    if (value == keys_) return;
    keys_ = value;
    Q_EMIT amountsChanged();
}

}  // namespace caldmere
