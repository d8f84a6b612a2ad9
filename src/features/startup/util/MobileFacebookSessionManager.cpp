/*
 * Turns the extension's signals into login state, then passes them on through notices_. login
 * either reuses a session still open on the device or connects three outcome listeners and opens
 * the dialog, and those outcomes meet in onLoginOutcome. Listeners are kept in one list per
 * purpose, which is emptied when its answer arrives, so an answer is handled once. postConstruct
 * has to run before login, which relies on the native state read there.
 */
#include "features/startup/util/MobileFacebookSessionManager.h"

#include "core/util/Model.h"
#include "features/startup/util/FBSupport.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/Facebook.h"

namespace caldmere {

MobileFacebookSessionManager::MobileFacebookSessionManager() = default;

// The connected handlers capture this object, so they are cut before it goes.
MobileFacebookSessionManager::~MobileFacebookSessionManager() {
    disconnectAll(loginListeners_);
    disconnectAll(invalidatedListener_);
    disconnectAll(permissionListeners_);
    disconnectAll(logoutListener_);
}

// Picks up a session the device kept open. Only the native flag is set; the application counts as
// logged in once login has run.
void MobileFacebookSessionManager::postConstruct() { nativeLoggedIn_ = facebook->isAuthenticated(); }

void MobileFacebookSessionManager::disconnectAll(std::vector<QMetaObject::Connection>& connections) {
    for (auto& connection : connections) QObject::disconnect(connection);
    connections.clear();
}

bool MobileFacebookSessionManager::isSupported() const { return facebook->isSupported(); }

// The stand-in and the device's extension are both ready when made.
void MobileFacebookSessionManager::initialize(const QString& appId) { Q_UNUSED(appId); }

QString MobileFacebookSessionManager::accessToken() const { return facebook->accessToken(); }

// Token and expiry are read together so that the kept pair describes the same session, and the
// launch globals get the same token.
void MobileFacebookSessionManager::copyToken() {
    currentToken_ = facebook->accessToken();
    currentExpiry_ = facebook->expiry();
    Model::setFbSessionId(currentToken_);
}

void MobileFacebookSessionManager::pass(const QString& type) { notices_.dispatchNew<FacebookSessionEvent>(type); }

void MobileFacebookSessionManager::login(bool atStartup) {
    if (localLoginState_) return;
    // The flag is what this object remembers and isAuthenticated is what the extension says now;
    // if either says no, the dialog path is taken.
    if (nativeLoggedIn_ && facebook->isAuthenticated()) {
        // The session is still open on the device: no dialog.
        localLoginState_ = true;
        copyToken();
        // At startup the reuse of an open session is silent. The dialog path passes its outcome on
        // whatever the argument was.
        if (!atStartup) pass(FacebookSessionEvent::LOGGED_IN);
        checkFriendsPermission();
        return;
    }
    // The dialog can send the application to the background, so the longer allowance has to be in
    // place before it opens; onLoginOutcome takes it back.
    backgroundExecution->registerTransientState(MobileBackgroundExecutionManager::FACEBOOK_LOGIN, LOGIN_COOLDOWN);
    // A second login call while the dialog is up would otherwise leave two sets of listeners and
    // handle one outcome twice.
    disconnectAll(loginListeners_);
    Facebook* extension = facebook.get();
    loginListeners_.push_back(
        connectGuarded(extension, &Facebook::loggedIn, [this] { onLoginOutcome(FacebookSessionEvent::LOGGED_IN); }));
    loginListeners_.push_back(connectGuarded(extension, &Facebook::loginCancelled,
                                             [this] { onLoginOutcome(FacebookSessionEvent::LOGIN_CANCELLED); }));
    loginListeners_.push_back(connectGuarded(extension, &Facebook::loginFailed,
                                             [this] { onLoginOutcome(FacebookSessionEvent::LOGIN_FAILED); }));
    // Asked for last, so that an outcome arriving at once already finds its listeners.
    facebook->authenticate(FBSupport::REQUIRED_PERMISSIONS);
}

// On success the state and token are set first, then the login callback runs, and the notice goes
// out last. Cancelled and failed both clear the two flags but leave the callback in place for a
// later successful login.
void MobileFacebookSessionManager::onLoginOutcome(const QString& type) {
    disconnectAll(loginListeners_);
    disconnectAll(invalidatedListener_);
    backgroundExecution->resetTransientState();
    if (type == FacebookSessionEvent::LOGGED_IN) {
        nativeLoggedIn_ = true;
        localLoginState_ = true;
        copyToken();
        invalidatedListener_.push_back(connectGuarded(facebook.get(), &Facebook::sessionInvalidated, [this] {
            // Disconnected before the notice goes out, so a repeated signal from the same session
            // is passed on once.
            disconnectAll(invalidatedListener_);
            pass(FacebookSessionEvent::SESSION_INVALIDATED);
        }));
        checkFriendsPermission();
        if (loginCallback_) {
            // The callback may set another one; this one is spent.
            auto callback = std::move(loginCallback_);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            loginCallback_ = nullptr;
            callback();
        }
    } else {
        nativeLoggedIn_ = false;
        localLoginState_ = false;
    }
    pass(type);
}

// Asks the user only if the extension does not already report the permission as granted. Either
// answer disconnects both listeners.
void MobileFacebookSessionManager::checkFriendsPermission() {
    if (!facebook->isAuthenticated()) {
        rlog(QStringLiteral("ensure authenticated first"));
        return;
    }
    if (facebook->isPermissionGranted(FRIENDS_PERMISSION)) {
        hasFriendsPermission_ = true;
        return;
    }
    disconnectAll(permissionListeners_);
    Facebook* extension = facebook.get();
    permissionListeners_.push_back(
        connectGuarded(extension, &Facebook::permissionsUpdated, [this](const QStringList& permissions) {
            // An update that does not name the friends permission leaves both listeners waiting.
            if (!permissions.contains(FRIENDS_PERMISSION)) return;
            disconnectAll(permissionListeners_);
            hasFriendsPermission_ = facebook->isPermissionGranted(FRIENDS_PERMISSION);
        }));
    permissionListeners_.push_back(connectGuarded(extension, &Facebook::permissionsRefused, [this] {
        disconnectAll(permissionListeners_);
        // The flag is read back from the extension and not set to false, so a permission that is
        // in fact granted still counts.
        hasFriendsPermission_ = facebook->isPermissionGranted(FRIENDS_PERMISSION);
    }));
    facebook->requestReadPermission(FRIENDS_PERMISSION);
}

// The local flag drops at once, even when the answer is false. The native flag, the friends flag
// and the known permissions are cleared only when the extension reports loggedOut, so true means
// the logout was started.
bool MobileFacebookSessionManager::logout() {
    localLoginState_ = false;
    if (!nativeLoggedIn_ || !facebook->isAuthenticated()) return false;
    disconnectAll(logoutListener_);
    logoutListener_.push_back(connectGuarded(facebook.get(), &Facebook::loggedOut, [this] {
        disconnectAll(logoutListener_);
        nativeLoggedIn_ = false;
        localLoginState_ = false;
        // The results belong to the session that ended; kept, they would be taken for those of the
        // next account.
        knownPublishPermissions_.clear();
        knownFailedPermissions_.clear();
        hasFriendsPermission_ = false;
        pass(FacebookSessionEvent::LOGGED_OUT);
    }));
    facebook->logout();
    return true;
}

// Adds the name to one list and takes it out of the other, as the fail method does in reverse, so
// the latest result wins and a name is in at most one list. Names are compared as whole strings:
// "a,b" is one entry and says nothing about "a".
void MobileFacebookSessionManager::registerPublishPermissionResult(const QString& name) {
    if (name.isEmpty()) return;
    if (!knownPublishPermissions_.contains(name)) knownPublishPermissions_.append(name);
    knownFailedPermissions_.removeAll(name);
}

void MobileFacebookSessionManager::registerPublishPermissionFail(const QString& name) {
    if (name.isEmpty()) return;
    if (!knownFailedPermissions_.contains(name)) knownFailedPermissions_.append(name);
    knownPublishPermissions_.removeAll(name);
}

// False means no request has reported on this name yet; isPermitted and isDenied are then both
// false too, so neither can stand for the opposite of the other.
bool MobileFacebookSessionManager::hasPermissionStatus(const QString& name) const {
    return knownPublishPermissions_.contains(name) || knownFailedPermissions_.contains(name);
}

bool MobileFacebookSessionManager::isPermitted(const QString& name) const {
    return knownPublishPermissions_.contains(name) && !knownFailedPermissions_.contains(name);
}

bool MobileFacebookSessionManager::isDenied(const QString& name) const {
    return knownFailedPermissions_.contains(name) && !knownPublishPermissions_.contains(name);
}

}  // namespace caldmere
