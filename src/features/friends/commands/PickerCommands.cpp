/*
 * Runs the friend-picking popups and the Facebook invites. A popup goes through the permission
 * check, then a friends fetch, and is created only in the fetch's result. An invite splits its ids
 * into batches, shows a dialog for each, and turns each dialog that was really sent into a
 * registration with the server, whose reply removes those friends from the invitable list.
 */
#include "features/friends/commands/PickerCommands.h"

#include "core/contracts/ProfileServiceAPI.h"
#include "core/events/BGameEvent.h"
#include "core/models/InvitableFriendsCollection.h"
#include "core/records/JsonRead.h"
#include "features/friends/commands/GiftCommands.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
// A missing or non-array list gives an empty result, so callers can pass what present() returns
// without a test.
QStringList textsOf(const Json* list) {
    QStringList out;
    if (list && list->is_array())
        for (const Json& entry : *list) out << loose::toText(entry);
    return out;
}
}  // namespace

// Only starts the check; the popup is opened later, from fetchFriends(). On a refusal
// opensWithoutPermission() is asked at that moment, so it sees the friends known then.
template <class P>
void FriendPickerPopupCommand<P>::execute() {
    AbstractCommand::execute();
    BGameEvent::FriendsPermissionCheck check;
    check.successCallback = this->keep([this] { fetchFriends(); });
    check.faultCallback = this->keep([this] {
        if (opensWithoutPermission()) fetchFriends();
    });
    this->dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION, check));
}

template <class P>
void FriendPickerPopupCommand<P>::fetchFriends() {
    // The model is refilled from the answer before this result runs.
    this->dispatchServiceEvent(ServiceEvent::GET_FRIENDS, {}, this->keep([this](const Json&) {
        // The qualified name matters: a plain execute() would land in this class's override and
        // start the permission check again instead of opening the popup.
        AbstractPopupCommand::execute();
        if (this->popup()) this->popup()->setup();
    }),
                               [](const ServiceFault&) { return QString(); });
}

// The template's bodies are in this source file, so each popup type needs its instantiation here;
// a new picker without one fails to link.
template class FriendPickerPopupCommand<InviteFriendsPopupComponent>;
template class FriendPickerPopupCommand<SendGiftPopupComponent>;

void InviteFacebookFriendsServiceCommand::execute() {
    AbstractCommand::execute();
    if (!serviceEvent) return;
    const QString ids = eventdata::toText(serviceEvent->data());
    if (ids.isEmpty()) return;
    batches_ = SendGiftServiceCommand::batchesOf(ids);
    showNext();
}

void InviteFacebookFriendsServiceCommand::showNext() {
    if (batches_.empty()) return;
    // A copy, because pop_front() destroys the element. The batch leaves the queue before its
    // dialog opens, so the answer's showNext() finds the following one.
    const QString batch = batches_.front();
    batches_.pop_front();
    facebookService->inviteFriends(batch, keep([this](const Json& answer) { onDialogAnswer(answer); }));
}

void InviteFacebookFriendsServiceCommand::onDialogAnswer(const Json& answer) {
    // The next dialog opens whatever this one's outcome.
    showNext();
    if (!answer.is_object() || jsonread::present(answer, "error_code") || jsonread::present(answer, "error_message"))
        return;
    const Json* to = jsonread::present(answer, "to");
    const Json* request = jsonread::present(answer, "request");
    // Only a dialog with at least one recipient and a request id counts as sent. For example {to:
    // ["1", "2"], request: "77"} is registered as {friendFbIds: ["1", "2"], fbRequestId: "77"}.
    if (!to || !to->is_array() || to->empty() || !request || loose::toText(*request).isEmpty()) return;
    const Json data{{"friendFbIds", *to}, {"fbRequestId", toStd(loose::toText(*request))}};
    // Each sent batch is registered by itself, so the handlers of the first event can run once per
    // batch, not once per invite.
    dispatchServiceEvent(ServiceEvent::REGISTER_FRIENDS_INVITE, data,
                         keep([this](const Json& reply) { serviceEvent->onResult()(reply); }),
                         keep([this](const ServiceFault& fault) { return serviceEvent->onFault()(fault); }));
}

void RegisterFriendsInviteServiceCommand::sendRequest() {
    const Json& data = record();
    const Json* request = jsonread::present(data, "fbRequestId");
    // A missing id list goes out as an empty list and a missing request id as an empty text.
    profileService->registerFriendsInvite(requestId(), textsOf(jsonread::present(data, "friendFbIds")),
                                          request ? loose::toText(*request) : QString(), resultHandler(),
                                          faultHandler());
}

void RegisterFriendsInviteServiceCommand::onResult(const Json& reply) {
    // The ids come from the request's own record; the reply is not read for them.
    for (const QString& id : textsOf(jsonread::present(record(), "friendFbIds")))
        friendsModel->invitableFriends()->removeFriendBuFBId(id);
    AbstractServiceCommand::onResult(reply);
}

}  // namespace caldmere
