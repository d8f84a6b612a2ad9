/*
 * Lets login tests dispatch events to the real commands and read the outcome afterwards. Commands
 * that ask for the start-up manager, the start-up sequence or Facebook reach the recorders defined
 * here, which append calls to lists or keep plain public fields. LoginTest shares each recorder
 * with the injector, so test and commands work on the same object. A test prepares the answers,
 * dispatches, moves the fake clock and then compares the lists.
 */
#pragma once
// A context for the login's commands: the server-call layer's, with the login service and the
// login's helpers mapped, stand-ins for the start-up manager and sequence (which record what they
// are asked), a Facebook extension driven by the test, and a private local store.

#include "assets/LSObject.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "features/startup/models/LastLogin.h"
#include "platform/Lifecycle.h"
#include "platform/Storage.h"
#include "platform/extensions/Facebook.h"
#include "platform/extensions/WakeLock.h"
#include "support/NetFixture.h"

#include <QTemporaryDir>

namespace caldmere::testing {

// Writes the login requests it gets as short texts into one list, so a single comparison checks
// their kind, arguments and order. The overrides with empty bodies leave no trace: a call to one
// of them does not show up in calls.
class RecordingStartupManager : public IStartupManager {
public:
    QStringList calls;
    // Not owned. Null until LoginTest's constructor points it at the context's bus.
    Bus* bus = nullptr;

    void setExitOnBackKey(bool) override {}
    Bus* eventDispatcher() const override { return bus; }
    void init() override {}
    void onGetProfileEI() override {}
    void ignoreMusicActivationReset(bool) override {}
    void beginExplicitLogin() override { calls << QStringLiteral("beginExplicitLogin"); }
    void beginExplicitLoginGuest() override { calls << QStringLiteral("beginExplicitLoginGuest"); }
    void beginExternalLogin(const QString& type) override { calls << QStringLiteral("beginExternalLogin ") + type; }
    void registerFaceBookLoginStatus(bool success) override {
        calls << QStringLiteral("facebook %1").arg(success ? "success" : "fail");
    }
    void registerTavloLoginStatus(bool) override {}
    void registerZurvoLoginStatus(bool) override {}
    void registerGuestLoginStatus(bool success) override {
        calls << QStringLiteral("guest %1").arg(success ? "success" : "fail");
    }
    void beginBingoLoginAsGuest(const QString& name, qint32 avatar) override {
        // Name Ann_1 with avatar 10 gives "bingo guest Ann_1 10".
        calls << QStringLiteral("bingo guest %1 %2").arg(name).arg(avatar);
    }
    void beginBingoLoginAsQEBUser() override {}
    void beginBingoLoginAsZurvoUser() override {}
    void beginBingoLoginAsFaceBookUser() override { calls << QStringLiteral("bingo facebook"); }
    void beginBingoLoginAsTavloUser() override {}
    void beginBingoLoginAsStandaloneUser() override {}
    void onGameDebug() override {}
    void onOpenTokenStoreEI() override {}
    void onOpenBillboardEI() override {}
    void onOpenGiftViewEI() override {}
    void onGameCovered() override {}
    void onGameUncovered() override {}
    void onLoginResult(const Json&) override {}
    void dispatchServiceEvent(const QString&, ServiceEvent::ResultCallback, ServiceEvent::FaultCallback,
                              std::any) override {}
    bool isDefaultProfile() const override { return false; }
    void onProfileResult(const Json&) override {}
    void setupHeartbeatService() override {}
    void exitApplication() override {}
    void onBackgroundProcessingChange(bool) override {}
    void onExitViaBackKey(KeyPress&) override {}
    void onApplicationExit() override {}
};

// Marks the logout on the last login and raises "logout_reset", as the real sequence does.
class RecordingStartupSequence : public AbstractModel, public IStartupSequenceModel {
public:
    QList<bool> logouts;
    // Set by LoginTest's constructor to save the logout type. While it is empty, a logout is only
    // recorded.
    std::function<void(bool)> onLogout;

    quint32 progress() const override { return 0; }
    QString currentState() const override { return {}; }
    void setStateChangeCallback(std::function<void(const QString&)>) override {}
    void setProgressCallback(std::function<void(quint32)>) override {}
    void addVisualAssetLoadItem(const std::shared_ptr<PackageLoader>&, const std::shared_ptr<DefinitionSpace>&,
                                const std::shared_ptr<SymbolLibrary>&, const std::shared_ptr<const EmbeddedPackage>&,
                                bool, const QUrl&) override {}
    void addAudioAssetLoadItem(const std::shared_ptr<PackageLoader>&, const std::shared_ptr<DefinitionSpace>&,
                               const std::shared_ptr<ISoundPlayer>&, const std::shared_ptr<const EmbeddedPackage>&,
                               bool, const QUrl&) override {}
    void forceImmediateAssetLoads() override {}
    void registerStartupServiceSuccess() override {}
    void requestLogoutAndReset(bool isExplicit) override {
        logouts << isExplicit;
        if (onLogout) onLogout(isExplicit);
    }
};

// Answers as the test says: a login succeeds, fails or is cancelled when the test calls answer.
class ScriptedFacebook : public Facebook {
public:
    // The starting state is a supported extension with nobody logged in. succeed() and logout()
    // change the fields, and a test may also set them directly.
    bool supported = true;
    bool authenticated = false;
    QString token;
    QStringList granted;
    int authenticateCalls = 0, logoutCalls = 0, permissionRequests = 0;
    QStringList graphPaths;

    bool isSupported() const override { return supported; }
    bool isAuthenticated() const override { return authenticated; }
    // Only notes the request and emits nothing, so the login stays pending until the test calls
    // succeed() or emits another outcome.
    void authenticate(const QString& permissions) override {
        ++authenticateCalls;
        asked = permissions;
    }
    void logout() override {
        ++logoutCalls;
        // Cleared before the signal, so a directly connected slot that asks isAuthenticated()
        // already gets false. The token and the granted permissions keep their old values.
        authenticated = false;
        Q_EMIT loggedOut();
    }
    QString accessToken() const override { return token; }
    // Follows authenticated: after a logout the expiry reads 0 even though the token is still
    // there.
    qint64 expiry() const override { return authenticated ? 1900000000000 : 0; }
    bool isPermissionGranted(const QString& name) const override { return granted.contains(name); }
    // Counted only; granted does not change, so the permission stays missing until the test adds
    // it.
    void requestReadPermission(const QString&) override { ++permissionRequests; }
    void graphRequest(const QString& path, const QString&, const QVariantMap&, const QString&) override {
        // Keeps the path alone. No answer follows by itself.
        graphPaths << path;
    }
    void refreshPermissions() override {}
    void showRequestDialog(const FacebookRequestDialog&) override {}
    void showShareDialog(const QString&, const QString&, const QString&) override {}

    // Fills in all three fields before emitting, because a listener may read the token and
    // permissions straight from its slot. It works without an earlier authenticate().
    void succeed(const QString& newToken, const QStringList& permissions) {
        authenticated = true;
        token = newToken;
        granted = permissions;
        Q_EMIT loggedIn();
    }
    // The permissions named in the latest authenticate() call.
    QString asked;
};

class LoginTest : public NetTest {
protected:
    LoginTest();
    ~LoginTest() override;

    // Every event of these types raised on the bus, in order.
    void record(const QStringList& types);
    // Reads from LSObject and not through LastLoginStore, which keeps its own record for the run,
    // so the test sees what was really written.
    LastLogin storedLastLogin();

    // Must stay declared before storage: members are initialised in this order, and storage is
    // built from this directory's path.
    QTemporaryDir dir;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<RecordingStartupManager> startupManager = std::make_shared<RecordingStartupManager>();
    std::shared_ptr<RecordingStartupSequence> startupSequence = std::make_shared<RecordingStartupSequence>();
    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
    std::shared_ptr<Lifecycle> lifecycle;
    // Holds event types only, from all recorders together, so the order between different types
    // can be checked too.
    QStringList heard;

private:
    // Keeps the subscriptions for the fixture's lifetime. Their handlers write to heard, so this
    // member is declared after it and destroyed first.
    std::vector<Subscription> recorders_;
};

}  // namespace caldmere::testing
