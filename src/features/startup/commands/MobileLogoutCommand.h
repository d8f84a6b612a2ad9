#pragma once
// On "logout_reset": ends the player's session on the device and brings the whole client back to
// the login screen without a restart. The logout type was stored by whoever asked; an explicit
// one also closes the Facebook session. While a room connection is under way, the session stays
// until the room has been left. Only the session this logout found is ever cleared, so a late
// room answer cannot end the next login's session.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

class Facebook;
class IHeartBeatService;
class IMainApplication;
class ISessionModel;
class IStartupHelper;
class LastLoginStore;
class MobileFacebookSessionManager;
class SessionDTO;

class MobileLogoutCommand : public AbstractCommand {
public:
    void execute() override;

private:
    // Nothing when the context has no such model yet.
    template <class T>
    std::shared_ptr<T> optional() const;
    void clearOwnSession();
    void onConnected();
    void onRoomExited();

    Inject<Injector> injector;
    Inject<ISessionModel> sessionModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IProfileModel> profileModel;
    Inject<LastLoginStore> lastLogin;
    Inject<MobileFacebookSessionManager> facebookSession;
    Inject<Facebook> facebook;

    std::shared_ptr<SessionDTO> logoutSession_;
    Subscription connected_;
};

}  // namespace caldmere
