/*
 * Picks one login path from the stored login and logout types and starts it through the start-up
 * manager. Two flags record the decision: immediateLogin falls to false when the login screen is
 * opened, and leaveEarly rises when a stored login is resumed. The login screen is opened during
 * the decision, but a resumed game-server login waits until the back key is set and the
 * configuration update is sent. A Facebook login may still be pending when execute returns, with a
 * callback and subscriptions left to finish it.
 */
#include "features/startup/commands/BootstrapConfigurationCommand.h"

#include "assets/LSObject.h"
#include "assets/PlatformInfo.h"
#include "core/contracts/IBackgroundExecution.h"
#include "core/contracts/IFacebookSession.h"
#include "core/contracts/ILastLogin.h"
#include "core/events/StartupEvent.h"
#include "core/util/Model.h"
#include "features/startup/util/MobileFacebookSessionManager.h"

namespace caldmere::startup {

void BootstrapConfigurationCommand::execute() {
    AbstractCommand::execute();
    // Cross-domain permissions belong to browser builds only; the installed application has none.
    startupManager->init();
    log(QStringLiteral("device"), PlatformInfo::describe());
    dispatch(std::make_shared<StartupEvent>(StartupEvent::REQUEST_TRACKING_SESSION));

    // UNKNOWN_TYPE matches none of the stored-login branches, so without an ILastLogin a device
    // with Facebook support ends at the login screen.
    QString loginType = ILastLogin::UNKNOWN_TYPE, logoutType = ILastLogin::LOGOUT_NONE;
    if (injector->hasMapping<ILastLogin>()) {
        auto lastLogin = injector->get<ILastLogin>();
        loginType = lastLogin->loginType();
        logoutType = lastLogin->logoutType();
    } else {
        log(QStringLiteral("no stored last login is kept; the login screen decides"));
    }
    std::shared_ptr<IFacebookSession> facebook = injector->find<IFacebookSession>();

    bool immediateLogin = true;
    bool leaveEarly = false;
    if (facebook && facebook->isSupported()) {
        facebook->initialize(Model::FacebookAppId());
        const bool guestStored = LSObject::instance().getObject(LSObject::GUEST_USER).isValid();
        // Checked first, so an explicit logout opens the login screen even when a guest or
        // Facebook login is still stored.
        if (logoutType == ILastLogin::LOGOUT_EXPLICIT) {
            startupManager->beginExplicitLogin();
            immediateLogin = false;
        } else if (loginType == ILastLogin::GUEST_TYPE && guestStored) {
            leaveEarly = true;
        } else if (loginType == ILastLogin::GUEST_TYPE) {
            // A guest type without a stored guest user leaves nothing to resume.
            startupManager->beginExplicitLogin();
            immediateLogin = false;
        } else if (loginType == ILastLogin::ZURVO_TYPE) {
            leaveEarly = true;
        } else if (loginType == ILastLogin::FACEBOOK_TYPE) {
            Model::setFbSessionId(facebook->accessToken());
            facebook->login(true);
            leaveEarly = true;
        } else {
            startupManager->beginExplicitLogin();
            immediateLogin = false;
        }
    }
    startupManager->setExitOnBackKey(true);
    configurationModel->dispatchModelUpdated();

    // leaveEarly is set only inside the block that checked facebook, so the pointer is not null in
    // the branches below.
    if (leaveEarly) {
        if (loginType == ILastLogin::GUEST_TYPE) {
            startupManager->beginExplicitLoginGuest();
        } else if (loginType == ILastLogin::ZURVO_TYPE) {
            startupManager->beginExternalLogin(StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL);
        } else if (facebook->isNativelyLoggedIn()) {
            Model::setFbSessionId(facebook->currentToken());
            startupManager->beginBingoLoginAsFaceBookUser();
        } else {
            auto manager = startupManager.shared();
            // The session stores the callback, so a shared pointer captured there would make the
            // session keep itself alive.
            std::weak_ptr<IFacebookSession> weak = facebook;
            facebook->setLoginCallback([manager, weak] {
                if (auto session = weak.lock()) Model::setFbSessionId(session->currentToken());
                manager->beginBingoLoginAsFaceBookUser();
            });
            // A cancelled or failed native log-in leaves the player on the login screen rather
            // than on the loading screen for good. The resumed login is over then: a later log-in
            // from that screen starts its own game-server login, not this one as well.
            if (auto* native = dynamic_cast<MobileFacebookSessionManager*>(facebook.get())) {
                for (const QString& type : {FacebookSessionEvent::LOGGED_IN, FacebookSessionEvent::LOGIN_CANCELLED,
                                            FacebookSessionEvent::LOGIN_FAILED})
                    nativeAnswers_.push_back(native->notices().on(type, keep([this, weak](const EventPtr& event) {
                                                                      // The first answer ends all three subscriptions.
                                                                      // After LOGGED_IN the callback stays in place, since
                                                                      // it is what starts the game-server login.
                                                                      nativeAnswers_.clear();
                                                                      if (event->type() ==
                                                                          FacebookSessionEvent::LOGGED_IN)
                                                                          return;
                                                                      if (auto session = weak.lock())
                                                                          session->setLoginCallback({});
                                                                      startupManager->beginExplicitLogin();
                                                                  })));
            }
        }
    }
    // Still true for a resumed login, so background execution is left untouched only when the
    // login screen was opened.
    if (immediateLogin) {
        if (injector->hasMapping<IBackgroundExecution>())
            injector->get<IBackgroundExecution>()->setEnabled(true);
        else
            log(QStringLiteral("no background execution is kept"));
    }
    if (leaveEarly) return;
    // Each branch of the Facebook block clears immediateLogin or sets leaveEarly, so this login
    // starts only when that block was skipped: no session object, or Facebook unsupported.
    if (immediateLogin) startupManager->beginBingoLoginAsFaceBookUser();
}

}  // namespace caldmere::startup
