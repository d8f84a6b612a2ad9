/*
 * Connects the inbox icon and popup to the friends model and the event bus. A count update makes
 * both read the model again, so accepting a gift needs only to change the model and announce it.
 * The popup's view events become service requests or are passed on to the bus.
 */
#include "features/friends/views/InboxMediators.h"

#include "core/events/FriendsEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/models/InboxCollection.h"
#include "core/records/InboxMessageDTO.h"

namespace caldmere {

void InboxIconComponentMediator::initializeContextListeners() {
    // Shows the count already in the model, since the listener hears only later changes.
    refresh();
    addContextListener(FriendsEvent::MESSAGES_COUNT_UPDATE, [this](const EventPtr&) { refresh(); });
}

void InboxIconComponentMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::INBOX_ICON_CLICK, [this](const EventPtr& event) { onRedispatch(event); });
}

void InboxIconComponentMediator::refresh() {
    if (view) view->setMessageCount(friendsModel->inboxMessages()->length());
}

void InboxPopupComponentMediator::initializeContextListeners() {
    addContextListener(FriendsEvent::MESSAGES_COUNT_UPDATE, [this](const EventPtr& event) {
        // The event's data goes along because the view plays its alert by the number in it;
        // without data the list is still redrawn.
        const auto* update = dynamic_cast<const AbstractEvent*>(event.get());
        if (view) view->update(*friendsModel, update ? update->data() : std::any());
    });
    // Every opening loads the list afresh; the answer comes back as a count update.
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_MESSAGES, std::any(), [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
}

void InboxPopupComponentMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::INBOX_ACCEPT_CLICK,
                    [this](const EventPtr& event) { accept(event, ServiceEvent::ACCEPT_GIFT); });
    addViewListener(FriendsEvent::INBOX_ACCEPT_AND_SEND_CLICK,
                    [this](const EventPtr& event) { accept(event, ServiceEvent::ACCEPT_GIFT_AND_THANK); });
    addViewListener(FriendsEvent::SHOW_SEND_GIFT_POPUP, [this](const EventPtr& event) { leaveFor(event); });
    addViewListener(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP, [this](const EventPtr& event) { leaveFor(event); });
}

// Both accept buttons come through here and differ only in the service type. An event without a
// message record is ignored.
void InboxPopupComponentMediator::accept(const EventPtr& event, const QString& serviceType) {
    const auto* click = dynamic_cast<const AbstractEvent*>(event.get());
    const auto message = click ? recordIn<InboxMessageDTO>(click->data()) : nullptr;
    if (!message) return;
    dispatch(std::make_shared<ServiceEvent>(
        serviceType, message, [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    // The row goes at once, without waiting for the server.
    friendsModel->inboxMessages()->removeMessage(message);
    // Announced after the removal, so listeners read the shortened list. It carries no number, so
    // accepting a gift sounds no alert.
    dispatch(std::make_shared<FriendsEvent>(FriendsEvent::MESSAGES_COUNT_UPDATE));
}

void InboxPopupComponentMediator::leaveFor(const EventPtr& event) {
    onRedispatch(event);
    if (view) view->close();
}

}  // namespace caldmere
