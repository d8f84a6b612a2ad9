/*
 * Holds the entry points and state that carry a player from a chosen login to a loaded profile. A
 * caller runs init() first and then one of the begin methods, as BootstrapConfigurationCommand
 * does; the register methods take the outcome of a platform login, which is a separate step from
 * the game-server login. Replies arrive as Json in the result methods, and faults have handlers of
 * their own.
 */
#pragma once
// The start-up manager: the login entry points, the game-server login result and the loads that
// follow it, the back key, the background and the exit. Every step goes on the bus.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IConnectivityModel.h"
#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/IHeartBeatService.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"

#include <QMetaObject>

namespace caldmere::startup {

class StartupManagerImpl : public IStartupManager, public Actor {
public:
    static inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");
    // Above every other key listener.
    static constexpr int BACK_KEY_PRIORITY = 2147483647;
    static constexpr qint64 BACK_KEY_DELAY_MS = 25;

    ~StartupManagerImpl() override;

    void setExitOnBackKey(bool value) override;
    // Actor:: is needed because this method hides the inherited member of the same name. The
    // caller gets a plain pointer and no share in the bus's lifetime.
    Bus* eventDispatcher() const override { return Actor::eventDispatcher.get(); }
    void init() override;
    void onGetProfileEI() override;
    void ignoreMusicActivationReset(bool flag) override { ignoreMusicActivationReset_ = flag; }

    void beginExplicitLogin() override;
    void beginExplicitLoginGuest() override;
    void beginExternalLogin(const QString& startEventType) override;
    // Not marked override, unlike its neighbours: BootstrapConfigurationCommand, which holds an
    // IStartupManager, passes BEGIN_ZURVO_LOGIN_EXTERNAL to beginExternalLogin instead.
    void beginZurvoLoginExternal();
    // Takes the platform's answer only. FacebookLoginCommand calls it with true and then calls
    // beginBingoLoginAsFaceBookUser itself; after false it starts no game-server login.
    void registerFaceBookLoginStatus(bool success) override;
    void registerTavloLoginStatus(bool success) override;
    void registerZurvoLoginStatus(bool success) override;
    void registerGuestLoginStatus(bool success) override;
    void beginBingoLoginAsGuest(const QString& userName, qint32 avatarId) override;
    void beginBingoLoginAsQEBUser() override;
    void beginBingoLoginAsZurvoUser() override;
    void beginBingoLoginAsFaceBookUser() override;
    void beginBingoLoginAsTavloUser() override;
    void beginBingoLoginAsStandaloneUser() override;

    void onGameDebug() override;
    void onOpenTokenStoreEI() override;
    void onOpenBillboardEI() override;
    void onOpenGiftViewEI() override;
    void onGameCovered() override;
    void onGameUncovered() override;

    void onLoginResult(const Json& reply) override;
    // Default arguments follow the static type of the call, so a call through IStartupManager uses
    // whatever default that interface declares, not this one.
    void dispatchServiceEvent(const QString& type, ServiceEvent::ResultCallback onResult,
                              ServiceEvent::FaultCallback onFault, std::any data = {}) override;
    bool isDefaultProfile() const override;
    void onProfileResult(const Json& result) override;
    void setupHeartbeatService() override;
    // The new-player decision after the profile has arrived.
    void checkForWelcomePopup();

    void exitApplication() override;
    void onBackgroundProcessingChange(bool active) override;
    void onExitViaBackKey(KeyPress& press) override;
    void onApplicationExit() override;

    bool waitingToLogin() const { return waitingToLogin_; }

private:
    // Posts at once when connected, else when the connection returns.
    void dispatchWhenConnected(const QString& name, std::function<void()> post);
    void postStartup(const QString& type);
    void beginBingoLogin(const QString& serviceType, std::any data, ServiceEvent::ResultCallback onResult);
    void loginGuest(const QString& userName, qint32 avatarId);
    void goGuestUI();
    void onTavloLoginResult(const Json& reply);
    // A login that cannot go on: the login screen comes back, so the player can try again.
    void returnToLoginScreen();
    QString onLoginFault(const ServiceFault& fault);
    QString onLevelsAndProfileFault(const ServiceFault& fault);
    void deferredBackkeyResponder();

    Inject<IHeartBeatService> heartbeatService;
    Inject<ISessionModel> sessionModel;
    Inject<IConnectivityModel> connectivityModel;
    Inject<IProfileModel> profileModel;
    Inject<ILobbyModel> lobbyModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IFlashVarsModel> flashVarsModel;
    Inject<IStartupHelper> startupObserver;
    Inject<Lifecycle> lifecycle;
    Inject<Clock> clock;
    Inject<Injector> injector;

    bool waitingToLogin_ = true;
    // Starts false; BootstrapConfigurationCommand calls setExitOnBackKey(true) once it has picked
    // the login path.
    bool exitOnBackKey_ = false;
    bool ignoreMusicActivationReset_ = false;
    std::shared_ptr<void> backKeyListener_;
    // Destroying a QMetaObject::Connection does not disconnect it, so clearing this vector alone
    // would leave the slots attached.
    std::vector<QMetaObject::Connection> lifecycleConnections_;
    // Declared last and so destroyed first: a weak_ptr taken from it has expired before the other
    // members go, provided nobody keeps a shared copy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere::startup
