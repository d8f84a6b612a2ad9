#pragma once
// Making sure of the friends permission when a friends feature needs it: refresh the session's
// permissions, ask for "user_friends" when it is missing, and when the player refuses, the popup
// that asks again or gives up. The feature hears one of its two callbacks.

#include "core/contracts/IFacebookService.h"
#include "core/events/BGameEvent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class Facebook;
class FriendsPermissionsPopup;

class CheckIfHaveFacebookFriendsPermissionCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void onRefreshed();
    void onAsked(bool granted);

    InjectEvent<BGameEvent> event;
    Inject<IFacebookService> facebookService;
    Inject<Facebook> facebook;
    BGameEvent::FriendsPermissionCheck request_;
};

class FacebookAskFriendsPermissionsCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
    Inject<IFacebookService> facebookService;
};

class FriendsPermissionsPopupCommand : public PopupCommand<FriendsPermissionsPopup> {
protected:
    void configurePopup() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
