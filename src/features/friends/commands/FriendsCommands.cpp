/*
 * Carries the friends list from request to model: a service command asks the profile service, the
 * answer goes out as FRIENDS_LOADED, and the processing command parses such a payload into the
 * friends model and announces the change. The last command switches the feature in that same
 * model.
 */
#include "features/friends/commands/FriendsCommands.h"

#include "core/events/FriendsEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/TrueValue.h"
#include "core/records/JsonRead.h"
#include "features/friends/models/FriendsModel.h"

namespace caldmere {

void GetFriendsServiceCommand::sendRequest() {
    // A missing or falsy flag gives limit 0, which asks for the full list.
    const Json* shortened = jsonread::present(record(), "isShortened");
    const bool isShort = shortened && loose::toBoolean(*shortened);
    profileService->getFriends(requestId(), profileModel->userId(),
                               isShort ? FriendsModel::FRIENDS_LIST_SHORT_LIMIT : 0, resultHandler(), faultHandler());
}

void GetFriendsServiceCommand::onResult(const Json& reply) {
    // A reply that the call layer lets through without a list (an unknown player) keeps the lists.
    if (const Json* result = jsonread::present(reply, "result"))
        dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::FRIENDS_LOADED, *result));
    // Has to stay after the dispatch, because the base class answers the requester.
    AbstractServiceCommand::onResult(reply);
}

void ProcessGetFriendsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    // The pointer form of any_cast gives null for a payload of another type instead of throwing;
    // the model then parses an empty Json.
    const Json* result = std::any_cast<Json>(&data());
    friendsModel->parse(result ? *result : Json());
    friendsModel->dispatchModelUpdated();
}

void GetOnlineFriendIdsServiceCommand::sendRequest() {
    profileService->getOnlineFriendIds(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

void GetOnlineFriendIdsServiceCommand::onResult(const Json& reply) { AbstractServiceCommand::onResult(reply); }

void ActivateFriendsFunctionCommand::execute() {
    AbstractCommand::execute();
    const bool on = event && isTrueValue(event->data());
    friendsModel->setIsActive(on);
    if (on) return;
    // Clearing belongs to the concrete class, so another IFriendsModel would just be set inactive,
    // without the count event.
    if (auto* model = dynamic_cast<FriendsModel*>(friendsModel.get())) {
        model->clearForLogout();
        // The inbox icon shows the emptied inbox.
        dispatch(std::make_shared<FriendsEvent>(FriendsEvent::MESSAGES_COUNT_UPDATE));
    }
}

}  // namespace caldmere
