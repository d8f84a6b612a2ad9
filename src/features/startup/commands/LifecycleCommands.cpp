/*
 * Ends the player's session when the application has timed out in the background, and logs the
 * player in again on return. The time-out handler hides the screens, closes the popups, asks for
 * the logout and switches the monitoring off. The logout type in the last-login store links the
 * two halves: an activation reads it and repeats the last kind of login only after an implicit
 * logout. A separate command switches the wake lock on request.
 */
#include "features/startup/commands/LifecycleCommands.h"

#include "core/contracts/IClosablePopup.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/StartupEvent.h"
#include "core/util/Model.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "features/startup/util/WakeLockStatus.h"
#include "platform/extensions/Facebook.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupQueue.h"
#include "ui/popups/PopupUtil.h"

namespace caldmere {

namespace {
// The wait of the latest re-login for start-up to complete: a re-login tried again at the next
// activation replaces it, so the city is chosen once.
Subscription& cityAfterReLogin() {
    static Subscription waiting;
    return waiting;
}
}  // namespace

void BeginBackgroundMonitoringCommand::execute() {
    MobileBackgroundExecutionManager* manager = backgroundExecution.get();
    manager->setEventDispatcher(eventDispatcher.get());
    // The handler is stored in the manager itself, hence the plain pointer to it. The other three
    // are held weakly and checked at the time-out, so the handler neither keeps them alive nor
    // uses one that has gone.
    std::weak_ptr<IStartupSequenceModel> sequence = startupSequence.shared();
    std::weak_ptr<PopupQueue> queue = popupQueue.shared();
    std::weak_ptr<LastLoginStore> record = lastLogin.shared();
    manager->onBeforeTimeout = [manager, sequence, queue, record] {
        if (Stage* stage = PopupLayer::stage())
            if (QQuickItem* application = stage->screens()) application->setVisible(false);
        if (auto popups = queue.lock()) popups->closeActivePopupAndEmptyQueue(false);
        const QList<IClosablePopup*> open = PopupUtil::getAllPopups(false);
        for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->close();
        // A player who had logged out stays logged out: the time-out keeps that mark, so nothing
        // logs them in again on their return.
        const auto last = record.lock();
        const bool explicitLogout = last && last->logoutType() == LastLogin::LOGOUT_EXPLICIT;
        if (auto model = sequence.lock()) model->requestLogoutAndReset(explicitLogout);
        // A successful guest or Facebook login switches the monitoring on again.
        manager->setEnabled(false);
    };
    manager->onReactivateAfterTimeout = [] {};
    manager->onDeactivate = [] {};
    manager->onReactivateWithoutTimeout = [] {};
}

void AutoLoginCommand::execute() {
    const LastLogin last = lastLogin->retrieve();
    if (last.logoutType != LastLogin::LOGOUT_IMPLICIT) return;
    if (last.loginType == LastLogin::GUEST_TYPE) {
        startupManager->beginExplicitLoginGuest();
    } else if (last.loginType == LastLogin::ZURVO_TYPE) {
        startupManager->beginExternalLogin(StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL);
    } else if (last.loginType == LastLogin::FACEBOOK_TYPE) {
        if (facebookSession->isCurrentlyLoggedIn()) {
            // The manager can still count as open a session that the extension does not accept.
            // The stored login is then replaced by a blank record, and the early return keeps the
            // wait for the city from being set.
            if (!facebookSession->extension().isAuthenticated()) {
                lastLogin->save(LastLogin());
                facebookSession->logout();
                return;
            }
            // The login call takes no argument, so the token has to be in Model before it.
            Model::setFbSessionId(facebookSession->currentToken());
            startupManager->beginBingoLoginAsFaceBookUser();
        }
    } else {
        return;
    }
    // Once start-up completes, the lobby moves to the city for the player's level.
    std::weak_ptr<Bus> bus = eventDispatcher.shared();
    // The static subscription can outlive the context, so it holds the bus weakly. It drops itself
    // at the first completion; otherwise a later start-up on the same bus would change the city
    // too.
    cityAfterReLogin() = eventDispatcher->on(QStringLiteral("StartupSequenceModel::complete"), [bus](const EventPtr&) {
        cityAfterReLogin().reset();
        if (auto target = bus.lock()) target->dispatchNew<CityEvent>(CityEvent::CHANGE_FOR_LEVEL);
    });
}

void WakeLockChangeCommand::execute() {
    if (!event) return;
    if (event->type() == ApplicationEvent::REQUEST_WAKE_LOCK)
        wakeLockStatus->enableWakeLock();
    else if (event->type() == ApplicationEvent::REMOVE_WAKE_LOCK)
        wakeLockStatus->disableWakeLock();
}

}  // namespace caldmere
