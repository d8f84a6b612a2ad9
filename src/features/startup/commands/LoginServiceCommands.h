#pragma once
// The game-server login, one command per kind: as a guest, with the Facebook token, or with a
// standalone session. Each sends its call with the shared retry rules; on the reply it does the
// work common to every login (the daily bonus, the login result handler, attribution) and the work
// of its own kind (the stored guest, the stored last login, the status events, what a failure
// does).

#include "core/contracts/ILoginService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class IDailyBonusModel;
class ISessionModel;
class IStartupManager;
class IStartupSequenceModel;
class LastLoginStore;
class MobileBackgroundExecutionManager;
class MobileFacebookSessionManager;

class AbstractLoginCommand : public AbstractServiceCommand {
public:
    // The error code of a reply: "error"."code", 0 when there is none.
    static qint32 errorCode(const Json& reply);

protected:
    // The daily bonus of a good result, then the login result handler, then attribution.
    void onResult(const Json& reply) override;
    void onLoggedInMobile();

    Inject<ILoginService> loginService;
    Inject<ISessionModel> sessionModel;
    // The daily bonus model, when the context has one.
    Inject<Injector> injector;
    Inject<LastLoginStore> lastLogin;
    Inject<MobileBackgroundExecutionManager> backgroundExecution;
};

class LoginAsGuestUserServiceCommand : public AbstractLoginCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
    void onFault(const ServiceFault& fault) override;

private:
    // The guest's login did not go through: the login screen and the guest popup work again.
    void reportFailure();

    Inject<IStartupManager> startupManager;
};

class LoginAsMobileFacebookUserServiceCommand : public AbstractLoginCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
    void onFault(const ServiceFault& fault) override;

private:
    Inject<IStartupSequenceModel> startupSequence;
    Inject<MobileFacebookSessionManager> facebookSession;
};

class LoginAsStandaloneUserServiceCommand : public AbstractLoginCommand {
protected:
    void sendRequest() override;
};

}  // namespace caldmere
