/*
 * Loads the inbox messages, replaces the inbox contents with a load and announces by how many the
 * count changed. The fetch itself touches no model: it puts the result in an event, and the
 * command that takes such a payload fills the collection. A new-message notice asks for a load
 * through a service event, held back by a time that all notices share.
 */
#include "features/friends/commands/InboxCommands.h"

#include "assets/sound/SoundSingleton.h"
#include "core/events/FriendsEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/models/InboxCollection.h"
#include "core/records/JsonRead.h"
#include "features/friends/views/InboxViews.h"
#include "platform/Clock.h"

namespace caldmere {

void GetMessagesServiceCommand::sendRequest() {
    profileService->getMessages(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

void GetMessagesServiceCommand::onResult(const Json& reply) {
    if (const Json* result = jsonread::present(reply, "result"))
        dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::MESSAGES_LOADED, *result));
    // The event goes out before the base class handles the reply.
    AbstractServiceCommand::onResult(reply);
}

void ProcessGetMessagesResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const Json* payload = std::any_cast<Json>(&data());
    // The list is read where the event holds it: a long inbox is not copied.
    static const Json none;
    // Two shapes are accepted. A bare array is used as it is; an object is unwrapped, so
    // {firstCall: true, result: [a, b]} gives firstCall true and a list of two.
    const Json* found = payload;
    bool firstCall = false;
    if (payload && payload->is_object()) {
        const Json* flag = jsonread::present(*payload, "firstCall");
        firstCall = flag && loose::toBoolean(*flag);
        found = jsonread::present(*payload, "result");
    }
    const Json& list = found ? *found : none;
    auto inbox = friendsModel->inboxMessages();
    // Read before the inbox is emptied, as the event carries the difference: 5 messages held and 3
    // loaded give -2.
    const qint32 before = inbox->length();
    inbox->removeAll();
    if (list.is_array() && !list.empty()) {
        // The whole load as one new list: added one by one, each message would copy the list.
        auto loaded = std::make_shared<InboxCollection::List>();
        loaded->reserve(list.size());
        for (const Json& entry : list) loaded->push_back(makeDTO<InboxMessageDTO>(entry));
        inbox->setItems(std::move(loaded));
    }
    dispatch(std::make_shared<FriendsEvent>(FriendsEvent::MESSAGES_COUNT_UPDATE, qint32(inbox->length() - before)));
    if (firstCall && list.is_array() && !list.empty())
        dispatch(std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ICON_CLICK));
}

void InboxMessageReceivedCommand::execute() {
    AbstractCommand::execute();
    const qint64 now = clock->elapsed();
    // A notice exactly 500 ms after the last load is still dropped, one at 501 ms loads. A dropped
    // notice leaves lastLoad alone, so a steady stream of notices cannot put off the next load for
    // ever.
    if (state->lastLoad && now - *state->lastLoad <= MIN_INTERVAL_MS) return;
    state->lastLoad = now;
    // The alert sounds when the load answers, not when the notice arrives, so a dropped notice or
    // a failed load is silent.
    dispatchServiceEvent(ServiceEvent::GET_MESSAGES, {},
                         keep([](const Json&) { SoundSingleton::instance().effectPlayer->play(INBOX_ALERT); }),
                         [](const ServiceFault&) { return QString(); });
}

void InboxPopupCommand::configurePopup() {
    AbstractPopupCommand::configurePopup();
    popup()->setIsActive(true);
}

}  // namespace caldmere
