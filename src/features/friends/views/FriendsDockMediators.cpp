/*
 * Fills the friends dock, routes taps on its tiles and sends gifts from the friend popover. The
 * dock is refilled on each friends model update, and the answer to the online-friends request
 * comes in by that same path. A tapped tile's event is put on the bus by the tile's mediator and
 * picked up there by the dock's mediator, which chooses between the invite popup, the player's own
 * profile, the popover and a direct invitation.
 */
#include "features/friends/views/FriendsDockMediators.h"

#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/FriendDTO.h"
#include "core/records/GiftDTO.h"
#include "core/records/JsonRead.h"
#include "net/FacebookErrorCodes.h"

namespace caldmere {

namespace {
const auto ignoreResult = [](const Json&) {};
const auto ignoreFault = [](const ServiceFault&) { return QString(); };

// A reply without a "result" array gives an empty list. That still goes to updateOnlineStatuses(),
// unlike a fault, which leaves the statuses untouched.
QStringList idsOf(const Json& reply) {
    QStringList ids;
    const Json* result = jsonread::present(reply, "result");
    if (result && result->is_array())
        for (const Json& id : *result) ids << loose::toText(id);
    return ids;
}
}  // namespace

std::vector<FriendsDockComponent::Entry> FriendsDockComponentMediator::entriesOf(const IFriendsModel& model) {
    std::vector<FriendsDockComponent::Entry> entries;
    for (const auto& entry : model.friends()) entries.push_back(entry);
    // Fills the last page with social network friends, then with nulls. If a page held 5, 12
    // friends would give a pad of 3, while 10 would give 5, a whole extra page. The pad is never
    // 0, so there is always a place after the player's friends.
    const std::size_t pad =
        FriendsDockComponent::ITEMS_PER_PAGE - entries.size() % FriendsDockComponent::ITEMS_PER_PAGE;
    const auto social = model.socialNetworkFriends();
    for (std::size_t i = 0; i < pad; ++i) entries.push_back(i < social.size() ? social[i] : nullptr);
    return entries;
}

void FriendsDockComponentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::FRIENDS_MODEL, [this](const EventPtr&) { refill(); });
    addContextListener(FriendsEvent::DOCK_ITEM_SELECTED, [this](const EventPtr& event) { route(event); });
    addContextListener(BingoStateEvent::GAME_CONNECTING, [this](const EventPtr&) {
        if (view) view->clear();
    });
    // The listeners above are added before this check and before the request, so an inactive model
    // still has its updates shown, and the answer's own update finds refill() listening.
    if (!friendsModel->isActive()) return;
    // Held weakly, so a waiting request does not keep the model alive, and an answer that comes
    // after it is gone does nothing.
    std::weak_ptr<IFriendsModel> model = friendsModel.shared();
    // Whatever the answer, the dock is filled afresh from what the model knows.
    const auto refresh = [this, model](const QStringList* ids) {
        auto friends = model.lock();
        if (!friends) return;
        if (ids) friends->updateOnlineStatuses(*ids);
        friends->dispatchModelUpdated();
    };
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_ONLINE_FRIEND_IDS, std::any(),
        [refresh](const Json& reply) {
            const QStringList ids = idsOf(reply);
            refresh(&ids);
        },
        [refresh](const ServiceFault&) {
            refresh(nullptr);
            return QString();
        }));
}

// A tile's tap bubbles up through the dock as well; the tile's own mediator puts it on the bus,
// where it is routed once.
void FriendsDockComponentMediator::initializeViewListeners() {}

void FriendsDockComponentMediator::refill() {
    if (!view) return;
    view->setFriends(entriesOf(*friendsModel));
    view->refreshList();
}

void FriendsDockComponentMediator::route(const EventPtr& event) {
    const auto* selected = dynamic_cast<const AbstractEvent*>(event.get());
    const auto entry = selected ? recordIn<SocialNetworkFriendDTO>(selected->data()) : nullptr;
    // A tap that carries no friend record, as from an empty place, asks for the invite popup.
    if (!entry) {
        dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP));
        return;
    }
    // A FriendDTO whose inAppFriend is false falls through to the invitation below, like a plain
    // social network friend.
    if (auto inApp = std::dynamic_pointer_cast<FriendDTO>(entry); inApp && inApp->inAppFriend) {
        if (inApp->isMe)
            dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP));
        else if (view)
            view->openFriendController(inApp);
        return;
    }
    invitee_ = entry->id;
    // The callback gets its own copy of the id, so a later tap that changes invitee_ cannot
    // redirect an invitation still waiting for the permission check. The bus is held weakly for
    // the same wait.
    const QString invitee = invitee_;
    std::weak_ptr<Bus> bus = eventDispatcher.shared();
    BGameEvent::FriendsPermissionCheck check;
    check.successCallback = [bus, invitee] {
        if (auto target = bus.lock())
            target->dispatch(
                std::make_shared<ServiceEvent>(ServiceEvent::INVITE_FRIENDS, invitee, ignoreResult, ignoreFault));
    };
    check.faultCallback = [] {};
    // Nothing is sent to the friend yet: the invitation leaves from successCallback, and a failed
    // check ends without one.
    dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION, check));
}

void FriendsDockItemRendererMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::DOCK_ITEM_SELECTED, [this](const EventPtr& event) { onRedispatch(event); });
}

void FriendsControllerMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::GIFT_FRIEND_CLICK, [this](const EventPtr&) {
        if (!view || !view->shownFriend()) return;
        const auto& friendRecord = view->shownFriend();
        // Uses the same fields as the send-gift popup with a single id in each. The type is fixed
        // to tokens, as the popover's event carries no choice.
        const Json request{{"recipientsFbIds", toStd(friendRecord->facebookId)},
                           {"recipientsInAppIds", toStd(friendRecord->id)},
                           {"giftType", toStd(GiftDTO::TOKEN_GIFT)}};
        // The answer can arrive after the popover is destroyed; the guarded pointer is then null
        // and the answer is ignored.
        QPointer<FriendsControllerComponent> popover(view.get());
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::SEND_GIFT, request,
            [popover](const Json&) {
                if (popover) popover->setCanGift(false);
            },
            [popover](const ServiceFault& fault) {
                // Only a dialog the player closed leaves the gift to be sent again.
                if (popover) popover->setCanGift(fault.errorId == FacebookErrorCodes::USER_CLOSED_DIALOG);
                return QString();
            }));
    });
}

}  // namespace caldmere
