#include "net/channel/AMQPReconnectionPopup.h"

#include "core/events/BGameEvent.h"
#include "ui/popups/PressRelay.h"

namespace caldmere {

AMQPReconnectionPopup::AMQPReconnectionPopup() { setSkinName(QStringLiteral("AMQPReconnectionPopupSkin")); }

void AMQPReconnectionPopup::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    QQuickItem* button = part(QStringLiteral("actionButton"));
    PressRelay::disconnect(button, this);
    PressRelay::connect(button, this, [this] { actionButtonClick(); });
}

void AMQPReconnectionPopup::connectionFailed() {
    if (!isReconnecting_) return;
    isReconnecting_ = false;
    Q_EMIT isReconnectingChanged();
}

void AMQPReconnectionPopup::actionButtonClick() {
    eventDispatcher->dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
    close();
}

}  // namespace caldmere
