#pragma once
// The one keeper of the device's Facebook session inside the application: it logs in with the read
// permissions the game needs, asks again for the friends permission when it is missing, keeps the
// access token (in memory and in the launch globals, never in a line of the log), logs out, and
// remembers which publish permissions the Graph requests found granted or refused. Each login,
// logout and session-invalidated notice of the extension it handles is passed on to its own
// listeners after its state has changed. One per application, mapped in its context.

#include "core/contracts/IFacebookSession.h"
#include "core/util/Actor.h"
#include "framework/Bus.h"

#include <QMetaObject>
#include <QStringList>
#include <optional>

namespace caldmere {

class Facebook;
class MobileBackgroundExecutionManager;

// A notice of the Facebook extension, passed on unchanged.
class FacebookSessionEvent : public Event {
public:
    using Event::Event;
    std::shared_ptr<Event> clone() const override { return std::make_shared<FacebookSessionEvent>(type()); }

    static inline const QString LOGGED_IN = QStringLiteral("FacebookSession::loggedIn");
    static inline const QString LOGIN_CANCELLED = QStringLiteral("FacebookSession::loginCancelled");
    static inline const QString LOGIN_FAILED = QStringLiteral("FacebookSession::loginFailed");
    static inline const QString LOGGED_OUT = QStringLiteral("FacebookSession::loggedOut");
    static inline const QString SESSION_INVALIDATED = QStringLiteral("FacebookSession::sessionInvalidated");
};

class MobileFacebookSessionManager : public IFacebookSession, public Loggable {
public:
    static inline const QString FRIENDS_PERMISSION = QStringLiteral("user_friends");
    // The allowance in background ticks while Facebook's dialog is up.
    static constexpr quint32 LOGIN_COOLDOWN = 5;

    MobileFacebookSessionManager();
    ~MobileFacebookSessionManager() override;
    void postConstruct();

    // Where the passed-on notices go.
    Bus& notices() { return notices_; }
    Facebook& extension() const { return *facebook; }

    bool isSupported() const override;
    void initialize(const QString& appId) override;
    // The token the extension holds now.
    QString accessToken() const override;
    void login(bool atStartup = false) override;
    bool isNativelyLoggedIn() const override { return nativeLoggedIn_; }
    bool isCurrentlyLoggedIn() const { return localLoginState_; }
    QString currentToken() const override { return currentToken_; }
    qint64 tokenExpiry() const { return currentExpiry_; }
    bool hasFriendsPermission() const { return hasFriendsPermission_; }
    void setLoginCallback(std::function<void()> callback) override { loginCallback_ = std::move(callback); }

    // Whether a native log-out was asked for (false without a live native session).
    bool logout();

    void registerPublishPermissionResult(const QString& name);
    void registerPublishPermissionFail(const QString& name);
    bool hasPermissionStatus(const QString& name) const;
    bool isPermitted(const QString& name) const;
    bool isDenied(const QString& name) const;
    QString knownPublishPermissions() const { return knownPublishPermissions_.join(u','); }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void copyToken();
    void checkFriendsPermission();
    void onLoginOutcome(const QString& type);
    void pass(const QString& type);
    void disconnectAll(std::vector<QMetaObject::Connection>& connections);

    Inject<Facebook> facebook;
    Inject<MobileBackgroundExecutionManager> backgroundExecution;

    Bus notices_;
    QString currentToken_;
    qint64 currentExpiry_ = 0;
    bool nativeLoggedIn_ = false;
    bool localLoginState_ = false;
    bool hasFriendsPermission_ = false;
    std::function<void()> loginCallback_;
    QStringList knownPublishPermissions_, knownFailedPermissions_;
    std::vector<QMetaObject::Connection> loginListeners_, invalidatedListener_, permissionListeners_, logoutListener_;
};

}  // namespace caldmere
