/*
 * Wires the reconnection notice to its skin and switches it to its failure state. The skin's
 * button leads to actionButtonClick(), and the globe's signals to updateGlobe(), which starts or
 * stops its clips.
 */
#include "net/channel/AMQPReconnectionPopup.h"

#include "core/events/BGameEvent.h"
#include "platform/ErrorBarrier.h"
#include "ui/AnimUtil.h"
#include "ui/Clip.h"
#include "ui/popups/PressRelay.h"

#include <QQuickWindow>

namespace caldmere {

AMQPReconnectionPopup::AMQPReconnectionPopup() { setSkinName(QStringLiteral("AMQPReconnectionPopupSkin")); }

void AMQPReconnectionPopup::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    QQuickItem* button = part(QStringLiteral("actionButton"));
    // Removed first so that attaching a skin again cannot make one press count twice.
    PressRelay::disconnect(button, this);
    PressRelay::connect(button, this, [this] { actionButtonClick(); });

    if (globe_) globe_->disconnect(this);
    globe_ = qobject_cast<SymbolVisualElement*>(part(QStringLiteral("connectingGlobe")));
    if (!globe_) return;
    connectGuarded(globe_, &QQuickItem::visibleChanged, this, &AMQPReconnectionPopup::updateGlobe);
    connectGuarded(globe_, &QQuickItem::windowChanged, this, &AMQPReconnectionPopup::updateGlobe);
    // The clips may arrive after the globe is already showing, so a loaded asset triggers the same
    // update.
    connectGuarded(globe_, &SymbolVisualElement::assetLoaded, this, &AMQPReconnectionPopup::updateGlobe);
    updateGlobe();
}

void AMQPReconnectionPopup::updateGlobe() {
    if (!globe_) return;
    Clip* clip = globe_->asset();
    if (globe_->window() && globe_->isVisible())
        AnimUtil::playAllClipsRecursive(clip);
    else
        AnimUtil::stopAllClipsRecursive(clip);
}

void AMQPReconnectionPopup::connectionFailed() {
    // The change goes one way and is signalled once; a repeated failure does nothing.
    if (!isReconnecting_) return;
    isReconnecting_ = false;
    Q_EMIT isReconnectingChanged();
}

void AMQPReconnectionPopup::actionButtonClick() {
    eventDispatcher->dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
    close();
}

}  // namespace caldmere
