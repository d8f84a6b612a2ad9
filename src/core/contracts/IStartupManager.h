#pragma once
// The one object through which the client starts, logs in and ends: the login entry points, the
// game-server login result and the loads after it, the back key, the background and the exit.
// Every step is posted on the bus, which is also the manager's eventDispatcher.

#include "core/events/ServiceEvent.h"
#include "core/records/Json.h"

#include <QString>
#include <any>

namespace caldmere {

class Bus;
struct KeyPress;

class IStartupManager {
public:
    virtual ~IStartupManager() = default;

    // Installs or removes the back-key listener.
    virtual void setExitOnBackKey(bool value) = 0;
    virtual Bus* eventDispatcher() const = 0;
    // Once per run: lifecycle listeners and the first start-up events.
    virtual void init() = 0;
    virtual void onGetProfileEI() = 0;
    // While set, coming back to the front does not restart the music loop.
    virtual void ignoreMusicActivationReset(bool flag) = 0;

    virtual void beginExplicitLogin() = 0;
    virtual void beginExplicitLoginGuest() = 0;
    virtual void beginExternalLogin(const QString& startEventType) = 0;
    virtual void registerFaceBookLoginStatus(bool success) = 0;
    virtual void registerTavloLoginStatus(bool success) = 0;
    virtual void registerZurvoLoginStatus(bool success) = 0;
    virtual void registerGuestLoginStatus(bool success) = 0;
    virtual void beginBingoLoginAsGuest(const QString& userName, qint32 avatarId) = 0;
    virtual void beginBingoLoginAsQEBUser() = 0;
    virtual void beginBingoLoginAsZurvoUser() = 0;
    virtual void beginBingoLoginAsFaceBookUser() = 0;
    virtual void beginBingoLoginAsTavloUser() = 0;
    virtual void beginBingoLoginAsStandaloneUser() = 0;

    // The host page's operations of browser builds; nothing calls them on devices.
    virtual void onGameDebug() = 0;
    virtual void onOpenTokenStoreEI() = 0;
    virtual void onOpenBillboardEI() = 0;
    virtual void onOpenGiftViewEI() = 0;
    virtual void onGameCovered() = 0;
    virtual void onGameUncovered() = 0;

    // A game-server login reply, whatever the provider.
    virtual void onLoginResult(const Json& reply) = 0;
    // Posts a server request with its callbacks; no data gives an empty record.
    virtual void dispatchServiceEvent(const QString& type, ServiceEvent::ResultCallback onResult,
                                      ServiceEvent::FaultCallback onFault, std::any data = {}) = 0;
    virtual bool isDefaultProfile() const = 0;
    // The result callback of the levels-and-profile batch.
    virtual void onProfileResult(const Json& result) = 0;
    virtual void setupHeartbeatService() = 0;

    // Ends the application in an orderly way, unless a listener of "exiting" cancels it.
    virtual void exitApplication() = 0;
    // The runtime's deactivate (false) and activate (true) notices.
    virtual void onBackgroundProcessingChange(bool active) = 0;
    // The back-key listener: takes the back key and answers it 25 ms later.
    virtual void onExitViaBackKey(KeyPress& press) = 0;
    // The runtime's "exiting" notice.
    virtual void onApplicationExit() = 0;
};

// Turns the two essential start-up loads, lobbies and profile, into one start-up service success.
class IStartupHelper {
public:
    virtual ~IStartupHelper() = default;
    // Each registers that success, whatever the value written.
    virtual void setGetProfileSuccess(bool value) = 0;
    virtual void setGetLobbiesSuccess(bool value) = 0;
    // Both successes are required again; the argument changes nothing.
    virtual void init(bool reset = false) = 0;
    // Registers the success of the call of that service event type.
    virtual void addSuccessCall(const QString& type) = 0;
};

}  // namespace caldmere
