/*
 * Carries a popup from opening to closing on the shared popup layer and keeps its box in step with
 * its skin. open() puts it on the layer, lets listeners of initialized fit it, centres it and only
 * then announces it; confirm, cancel and the close button all end in the virtual close(). Size
 * flows from the skin's implicit size through measureSkin to the popup, and back to the skin
 * through geometryChange.
 */
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include "core/events/PopupEvent.h"
#include "platform/ErrorBarrier.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PressRelay.h"

namespace caldmere {

AbstractSkinnablePopupComponent::AbstractSkinnablePopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(true, true, false, parent) {}

AbstractSkinnablePopupComponent::AbstractSkinnablePopupComponent(bool modal, bool centered, bool active,
                                                                 QQuickItem* parent)
    : Component(parent), modal_(modal), centered_(centered), active_(active) {}

AbstractSkinnablePopupComponent::~AbstractSkinnablePopupComponent() = default;

void AbstractSkinnablePopupComponent::setIsModal(bool modal) {
    // Here and in the next two setters an unchanged value returns early, so flagsChanged means a
    // real change.
    if (modal == modal_) return;
    modal_ = modal;
    Q_EMIT flagsChanged();
}

void AbstractSkinnablePopupComponent::setIsCentered(bool centered) {
    if (centered == centered_) return;
    centered_ = centered;
    Q_EMIT flagsChanged();
}

void AbstractSkinnablePopupComponent::setIsActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Q_EMIT flagsChanged();
}

// The layer itself is asked, so there is no separate open flag to keep in step.
bool AbstractSkinnablePopupComponent::isOpen() const { return PopupLayer::contains(this); }

void AbstractSkinnablePopupComponent::open(QQuickItem* parent) {
    if (!parent) parent = PopupLayer::stage();
    popupParent_ = parent;
    PopupLayer::add(this, modal_);
    listenToCloseButton(true);
    // Emitted once in the popup's life, and before centring, because the popup command may scale
    // the skin in answer and so change the size to centre.
    if (!initialized_ && isOpen()) {
        initialized_ = true;
        Q_EMIT initialized();
    }
    if (centered_) center();
    notify(PopupEvent::OPEN);
}

void AbstractSkinnablePopupComponent::close() {
    listenToCloseButton(false);
    PopupLayer::remove(this);
    popupParent_ = nullptr;
    // Sent last, so listeners find the popup already off the layer and without a parent.
    notify(PopupEvent::CLOSE);
}

void AbstractSkinnablePopupComponent::discard() {
    detachSkin();
    deleteLater();
}

void AbstractSkinnablePopupComponent::center() { PopupLayer::center(this, popupParent_); }

void AbstractSkinnablePopupComponent::confirm() {
    // A listener that prevents the default keeps the popup open; cancel() gives no such choice.
    if (!notify(PopupEvent::CONFIRM)->isDefaultPrevented()) close();
}

void AbstractSkinnablePopupComponent::cancel() {
    notify(PopupEvent::CANCEL);
    close();
}

void AbstractSkinnablePopupComponent::onCloseButtonClick() { close(); }

std::shared_ptr<PopupEvent> AbstractSkinnablePopupComponent::notify(const QString& type) {
    auto event = std::make_shared<PopupEvent>(type, this);
    dispatchViewEvent(event);
    return event;
}

void AbstractSkinnablePopupComponent::skinAttached() {
    Component::skinAttached();
    if (QQuickItem* item = skin()) {
        // The scaled skin then starts at the popup's own origin and fills the box that measureSkin
        // computes.
        item->setTransformOrigin(QQuickItem::TopLeft);
        item->setScale(skinScale_);
        connectGuarded(item, &QQuickItem::implicitWidthChanged, this, &AbstractSkinnablePopupComponent::measureSkin);
        connectGuarded(item, &QQuickItem::implicitHeightChanged, this, &AbstractSkinnablePopupComponent::measureSkin);
    }
    measureSkin();
    listenToCloseButton(true);
}

void AbstractSkinnablePopupComponent::listenToCloseButton(bool on) {
    // Both skinAttached and open call this, so the old connection is dropped first and one press
    // closes once.
    if (closeButton_) PressRelay::disconnect(closeButton_, this);
    closeButton_ = on ? part(QStringLiteral("closeButton")) : nullptr;
    if (closeButton_) PressRelay::connect(closeButton_, this, [this] { onCloseButtonClick(); });
}

void AbstractSkinnablePopupComponent::setSkinScale(double scale) {
    skinScale_ = scale;
    if (skin()) skin()->setScale(scale);
    // A new scale leaves the implicit size as it is, so no signal would bring the measuring about.
    measureSkin();
}

void AbstractSkinnablePopupComponent::measureSkin() {
    QQuickItem* item = skin();
    if (!item) return;
    // A skin of 800 x 600 at a scale of 0.5 gives a popup of 400 x 300; geometryChange divides by
    // 0.5 and hands the skin its 800 x 600 again.
    setSize(QSizeF(item->implicitWidth(), item->implicitHeight()) * skinScale_);
}

void AbstractSkinnablePopupComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        // The skin keeps its natural size under its fitting scale; the popup's own box is what shows.
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (QQuickItem* item = skin(); item && skinScale_ > 0) item->setSize(newGeometry.size() / skinScale_);
    });
}

}  // namespace caldmere
