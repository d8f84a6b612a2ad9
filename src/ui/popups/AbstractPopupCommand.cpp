#include "ui/popups/AbstractPopupCommand.h"

#include "core/events/PopupEvent.h"
#include "platform/ErrorBarrier.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlListReference>

namespace caldmere {

void AbstractPopupCommand::execute() {
    // Recorded as the last command executed, as every command is.
    AbstractCommand::execute();
    createInstance();
    configurePopup();
    // The popup's members were injected as it was made; its mediators come when it reaches the
    // window, as for every component.
    queuePopup();
}

void AbstractPopupCommand::queuePopup() {
    if (popupQueue->addPopup(popup_, frontOfQueue)) return;
    // Refused: it never opens, so no close notice ends the command's hold on it. The hooks may hold
    // the last reference to this command.
    const auto self = shared_from_this();
    hooks_.clear();
    QObject::disconnect(fitWatch_);
    if (popup_) popup_->discard();
}

void AbstractPopupCommand::createInstance() {
    {
        Injector::Scope scope(Injector::require());
        popup_ = makePopup();
    }
    // The popup's listeners hold this command until it closes.
    auto self = std::static_pointer_cast<AbstractPopupCommand>(shared_from_this());
    Bus& notices = popup_->viewEvents();
    hooks_.push_back(notices.on(PopupEvent::CANCEL, [self](const EventPtr&) { self->onCancel(); }));
    hooks_.push_back(notices.on(PopupEvent::CLOSE, [self](const EventPtr&) { self->onClose(); }));
    hooks_.push_back(notices.on(PopupEvent::CONFIRM, [self](const EventPtr&) { self->onConfirm(); }));
    hooks_.push_back(notices.on(PopupEvent::OPEN, [self](const EventPtr&) { self->onOpen(); }));
}

void AbstractPopupCommand::configurePopup() {
    std::weak_ptr<Command> weak = weak_from_this();
    fitWatch_ = connectGuarded(popup_, &AbstractSkinnablePopupComponent::initialized, popup_, [weak] {
        if (auto self = std::static_pointer_cast<AbstractPopupCommand>(weak.lock())) self->fit();
    });
}

void AbstractPopupCommand::onClose() {
    hooks_.clear();
    // Closed popups are not shown again; the item goes once the current notice is over.
    if (popup_) popup_->deleteLater();
}

void AbstractPopupCommand::fit() {
    QObject::disconnect(fitWatch_);
    AbstractSkinnablePopupComponent* popup = popup_;
    QQuickItem* skin = popup ? popup->skin() : nullptr;
    if (!skin) return;
    const bool hasStates =
        skin->property("hasStates").isValid() || skin->property("states").value<QQmlListReference>().count() > 1;
    if (hasStates && !fitPutOff_) {
        fitPutOff_ = true;
        skin->setVisible(false);
        clock->defer(REMEASURE_DELAY_MS,
                     [self = shared_from_this()] { std::static_pointer_cast<AbstractPopupCommand>(self)->fit(); });
        return;
    }
    // Device pixels throughout: the stage's scale is the one applied to the whole application.
    Stage* stage = PopupLayer::stage();
    const double d = stage ? stage->scale() : 1;
    QQuickItem* parent = popup->popupParent();
    const bool ownArea = parent && parent != stage;
    const double full = d;
    int margin = 20;
    const QVariant close = skin->property("closeButton");
    if (close.isValid()) {
        auto* button = close.value<QQuickItem*>();
        margin = button ? int(20 + button->height() / 2) : 40;
    }
    const int available = int(ownArea ? parent->width() * full : (stage ? stage->width() * d : 0));
    const int availableHeight = int(ownArea ? parent->height() * full : (stage ? stage->height() * d : 0));
    const double width = skin->implicitWidth(), height = skin->implicitHeight();
    double s = 1;
    if (width * d > available - margin * d) s = (available - margin * d) / (width * d);
    if (height * d > availableHeight - 20 * d) s = std::min(s, (availableHeight - margin * d) / (height * d));
    if (s < 1) {
        popup->setSkinScale(s);
        if (popup->isCentered()) {
            skin->setVisible(false);
            clock->defer(RECENTER_DELAY_MS, [self = shared_from_this()] {
                std::static_pointer_cast<AbstractPopupCommand>(self)->recenterPopup();
            });
            return;
        }
    }
    skin->setVisible(true);
}

void AbstractPopupCommand::recenterPopup() {
    AbstractSkinnablePopupComponent* popup = popup_;
    if (!popup || !popup->skin()) {
        LogUtil::debug(QStringLiteral("AbstractPopupCommand::recenterPopup() without a popup"));
        return;
    }
    popup->skin()->setVisible(true);
    // Centring over the parent's box serves the stage and a smaller area alike.
    popup->center();
}

}  // namespace caldmere
