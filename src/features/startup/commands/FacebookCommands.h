#pragma once
// The Facebook login from the login screen, and the player's Facebook profile after a Facebook
// player's game-server login.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IProfileModel.h"

#include <QMetaObject>

namespace caldmere {

class Facebook;
class Http;
class IStartupManager;
class IStartupSequenceModel;
class MobileBackgroundExecutionManager;
class MobileFacebookSessionManager;

// On "begin_facebook_login_external": logs in natively, reports the outcome to the start-up
// manager and starts the game-server login as a Facebook user. Every press of the button ends in
// a reported outcome, so the login screen never stays without its buttons.
class FacebookLoginCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void onAnswer(const QString& type);
    void reportLoggedIn();

    Inject<Facebook> facebook;
    Inject<IStartupManager> startupManager;
    Inject<IStartupSequenceModel> startupSequence;
    Inject<MobileFacebookSessionManager> facebookSession;
    Inject<MobileBackgroundExecutionManager> backgroundExecution;
    std::vector<Subscription> answers_;
};

// On "get_facebook_user": reads the player's Facebook profile with "me" into the profile model.
class GetFacebookUserCommand : public AbstractCommand {
public:
    static inline const QString ME_PATH = QStringLiteral(
        "me?fields=id,name,first_name,last_name,gender,birthday,email,location,third_party_id,link,locale");

    void execute() override;

private:
    void onUser(const Json& user);

    Inject<Facebook> facebook;
    Inject<Http> http;
    Inject<IProfileModel> profileModel;
};

}  // namespace caldmere
