#include "net/channel/AMQPReconnectionPopupCommand.h"

#include "core/events/AMQPEvent.h"

namespace caldmere {

void AMQPReconnectionPopupCommand::execute() {
    if (broadcastServer->isReconnecting()) return;
    PopupCommand::execute();
}

void AMQPReconnectionPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->setIsModal(true);
}

void AMQPReconnectionPopupCommand::onOpen() {
    QPointer<AMQPReconnectionPopup> shown = popup();
    // Any message, from the broker or in a server reply, shows the channel works again; once the
    // channel has given up only the button ends the notice.
    notifications_ = eventDispatcher->on(AMQPEvent::NOTIFICATION_RECEIVED, [shown](const EventPtr&) {
        if (shown && shown->isReconnecting()) shown->close();
    });
    broadcastServer->setIsReconnecting(true);
    broadcastServer->setSuccessConnectHandler([shown](const EventPtr&) {
        if (shown) shown->close();
    });
    broadcastServer->setConnectionFailureHandler([shown](const EventPtr&) {
        if (shown) shown->connectionFailed();
    });
    // The queue may show the notice only after the channel gave up: it opens as the failure then.
    if (broadcastServer->hasGivenUp()) popup()->connectionFailed();
}

void AMQPReconnectionPopupCommand::onClose() {
    broadcastServer->setIsReconnecting(false);
    broadcastServer->setSuccessConnectHandler({});
    broadcastServer->setConnectionFailureHandler({});
    notifications_ = {};
    PopupCommand::onClose();
}

}  // namespace caldmere
