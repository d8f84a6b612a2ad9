#include "LoginFixture.h"

#include "features/startup/Wiring.h"
#include "net/SessionModel.h"
#include "net/services/LoginService.h"
#include "platform/Lifecycle.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::testing {

LoginTest::LoginTest() : storage(std::make_shared<Storage>(dir.path())), lifecycle(std::make_shared<Lifecycle>()) {
    http->setLatency(0);
    LSObject::install(storage);
    auto& injector = context.injector();
    injector.mapValue<Lifecycle>(lifecycle);
    injector.mapValue<Facebook>(facebook);
    injector.mapValue<WakeLock>(std::make_shared<DesktopWakeLock>());
    injector.mapValue<IStartupManager>(startupManager);
    injector.mapValue<IStartupSequenceModel>(startupSequence);
    injector.mapSingleton<ILoginService, LoginService>();
    injector.mapSingleton<PopupQueue>();
    startup::mapLoginSingletons(injector);
    startup::mapLoginServiceEvent(context.commandMap());
    startup::mapGuestLogin(context.commandMap());
    startup::mapFacebookLogin(context.commandMap());
    startup::mapAutoLogin(context.commandMap());
    startup::mapWakeLock(context.commandMap());
    startupManager->bus = &context.bus();
    startupSequence->onLogout = [this](bool isExplicit) {
        get<LastLoginStore>()->saveLogoutType(isExplicit ? LastLogin::LOGOUT_EXPLICIT : LastLogin::LOGOUT_IMPLICIT);
    };
}

// LSObject is reached through one shared instance, so a store left installed would carry this
// test's records into the next one, while its directory is deleted with the fixture.
LoginTest::~LoginTest() { LSObject::install(nullptr); }

void LoginTest::record(const QStringList& types) {
    for (const QString& type : types)
        recorders_.push_back(context.bus().on(type, [this](const EventPtr& event) { heard << event->type(); }));
}

LastLogin LoginTest::storedLastLogin() {
    return LastLogin(LSObject::instance().getObject(LSObject::LAST_LOGIN).toMap());
}

}  // namespace caldmere::testing
