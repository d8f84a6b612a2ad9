/*
 * Settles whether the friends permission is there and reports it through a pair of callbacks. The
 * check moves through refresh, question and popup, stopping at the first yes. The steps are joined
 * by events that carry a bool callback, so the command that asks and the one that shows the popup
 * know nothing of the check that needs the answer.
 */
#include "features/friends/commands/PermissionCommands.h"

#include "features/friends/services/MobileFacebookService.h"
#include "features/friends/views/FriendsPermissionsPopup.h"
#include "framework/Injector.h"
#include "platform/extensions/Facebook.h"

namespace caldmere {

void CheckIfHaveFacebookFriendsPermissionCommand::execute() {
    AbstractCommand::execute();
    const auto* request = event ? event->dataAs<BGameEvent::FriendsPermissionCheck>() : nullptr;
    // Both callbacks are required up front, because the later steps call them without testing them
    // again.
    if (!request || !request->successCallback || !request->faultCallback) {
        log(QStringLiteral("a check without its callbacks"));
        return;
    }
    // Copied into the command, since the answers that use it come in later callbacks, after this
    // method has returned.
    request_ = *request;
    // The refresh's answer says nothing; the extension's granted flag decides.
    facebookService->getPermissions(keep([this](const Json&) { onRefreshed(); }));
}

void CheckIfHaveFacebookFriendsPermissionCommand::onRefreshed() {
    if (facebook->isPermissionGranted(MobileFacebookService::FRIENDS_PERMISSION)) {
        request_.successCallback();
        return;
    }
    // The answer comes back to onAsked() through the event's payload.
    std::function<void(bool)> asked = keep([this](bool granted) { onAsked(granted); });
    dispatch(std::make_shared<BGameEvent>(BGameEvent::FACEBOOK_ASK_FRIENDS_PERMISSION,
                                          BGameEvent::FriendsPermissionRequest{asked}));
}

void CheckIfHaveFacebookFriendsPermissionCommand::onAsked(bool granted) {
    if (granted) {
        request_.successCallback();
        return;
    }
    // The popup's callback holds its own copy of the request and does not use this command. Its
    // answer goes straight to the feature, not through onAsked(), so a second refusal ends in
    // faultCallback and does not open another popup.
    const BGameEvent::FriendsPermissionCheck request = request_;
    const auto decided = [request](bool yes) { yes ? request.successCallback() : request.faultCallback(); };
    dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_FRIENDS_PERMISSIONS_POPUP,
                                          BGameEvent::FriendsPermissionRequest{decided}));
}

void FacebookAskFriendsPermissionsCommand::execute() {
    AbstractCommand::execute();
    const auto* answer = event ? event->dataAs<BGameEvent::FriendsPermissionRequest>() : nullptr;
    // Taken by value so that the lambda below owns it. Without a payload the player is still
    // asked, and the answer is then dropped.
    std::function<void(bool)> callback = answer ? answer->callback : nullptr;
    facebookService->askFriendsPermissions(keep([callback](bool granted) {
        if (callback) callback(granted);
    }));
}

void FriendsPermissionsPopupCommand::configurePopup() {
    AbstractPopupCommand::configurePopup();
    const auto* answer = event ? event->dataAs<BGameEvent::FriendsPermissionRequest>() : nullptr;
    // An event without a callback still gives a popup, only with no callback set on it.
    if (answer && answer->callback) popup()->setCallback(answer->callback);
    // No mediator serves this popup.
    popup()->injectFrom(Injector::require());
}

}  // namespace caldmere
