/*
 * Fills the injector, the command map, the mediator map and the class registry with what start-up
 * and login need. The functions here mostly just record rows: a command runs later, when its event
 * is dispatched, and a mediator comes with its view. A few do work at once: mapModels fetches the
 * state model, while mapStartupComplete and mapLoginSingletons reset state that lives outside the
 * injector. addClasses has to run before mapLoginMediators, which looks up in the class registry
 * what addClasses put there.
 */
#include "features/startup/Wiring.h"

#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IDailyBonusModel.h"
#include "core/contracts/IPreloaderOverlays.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/util/ClassRegistry.h"
#include "core/util/SymbolRegistry.h"
#include "features/startup/StartupHelper.h"
#include "features/startup/StartupManagerImpl.h"
#include "features/startup/assets/EmbeddedSwfAssets.h"
#include "features/startup/commands/BootstrapConfigurationCommand.h"
#include "features/startup/commands/FacebookCommands.h"
#include "features/startup/commands/GuestCommands.h"
#include "features/startup/commands/LifecycleCommands.h"
#include "features/startup/commands/LoginServiceCommands.h"
#include "features/startup/commands/MobileLogoutCommand.h"
#include "features/startup/commands/StartupCommands.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/models/StartupSequenceModel.h"
#include "features/startup/util/AgeCheqUtil.h"
#include "features/startup/util/FBGraphQueue.h"
#include "features/startup/util/FBSupport.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "features/startup/util/WakeLockStatus.h"
#include "features/startup/views/BingoPreloader.h"
#include "features/startup/views/GuestLoginEvent.h"
#include "features/startup/views/GuestLoginMediator.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "features/startup/views/PrimaryLoginMediator.h"
#include "features/startup/views/WelcomeLoginPopup.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/extensions/Facebook.h"
#include "platform/extensions/WakeLock.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::startup {

// IApplicationStateModel is fetched here and not merely mapped, so its own mapping has to be in
// place before this call. If the mapped object is not an ApplicationStateModel, the cast gives
// null and no progress source is set.
void mapModels(Injector& injector) {
    injector.mapSingleton<IStartupSequenceModel, StartupSequenceModel>();
    injector.mapSingleton<ISwfAssets, EmbeddedSwfAssets_CM_mobile_normal>();
    // The remote log reports the loading screen's progress as it stands when a record is written.
    if (auto state = std::dynamic_pointer_cast<ApplicationStateModel>(injector.get<IApplicationStateModel>()))
        state->setLoadProgressSource([] {
            // The preloader is looked up on each call and no pointer to it is held, so the source
            // can outlive the loading screen. With no preloader the progress reads 0.
            const BingoPreloader* preloader = BingoPreloader::getInstance();
            return preloader ? preloader->loadProgress() : 0;
        });
}

// Both are mapped under their interfaces. PrimaryLoginMediator, for one, injects IStartupManager
// and so reaches StartupManagerImpl without naming it.
void mapSingletons(Injector& injector) {
    injector.mapSingleton<IStartupHelper, StartupHelper>();
    injector.mapSingleton<IStartupManager, StartupManagerImpl>();
}

void mapBackgroundMonitoring(CommandMap& commandMap) {
    commandMap.map<BeginBackgroundMonitoringCommand>(ApplicationEvent::INITIALIZE);
}

void mapGuestLogin(CommandMap& commandMap) {
    commandMap.map<CheckGuestCredentialsCommand>(StartupEvent::CHECK_DEVICE_ID);
    commandMap.map<RegisterAsGuestLoginCommand>(GuestLoginEvent::REQUEST_NEW_GUEST_ACCCOUNT);
}

void mapFacebookLogin(CommandMap& commandMap) {
    commandMap.map<FacebookLoginCommand>(StartupEvent::BEGIN_FACEBOOK_LOGIN_EXTERNAL);
    commandMap.map<GetFacebookUserCommand>(StartupEvent::GET_FACEBOOK_USER);
}

void mapLogout(CommandMap& commandMap) { commandMap.map<MobileLogoutCommand>(StartupEvent::LOGOUT_AND_RESET); }

// Keyed on ACTIVATE, whereas background monitoring above is keyed on INITIALIZE, so the automatic
// login follows activation and not the application's first set-up.
void mapAutoLogin(CommandMap& commandMap) { commandMap.map<AutoLoginCommand>(ApplicationEvent::ACTIVATE); }

void mapWakeLock(CommandMap& commandMap) {
    // One command class serves both the request and the removal. The two rows belong together:
    // without the second, a removal event would not reach the command through this table.
    commandMap.map<WakeLockChangeCommand>(ApplicationEvent::REQUEST_WAKE_LOCK);
    commandMap.map<WakeLockChangeCommand>(ApplicationEvent::REMOVE_WAKE_LOCK);
}

// The kind of login is chosen by the event type alone, with a command for each of the three kinds.
// A further kind needs its own event and its own row here.
void mapLoginServiceEvent(CommandMap& commandMap) {
    commandMap.map<LoginAsMobileFacebookUserServiceCommand>(ServiceEvent::LOGIN_AS_FACEBOOK_USER);
    commandMap.map<LoginAsGuestUserServiceCommand>(ServiceEvent::LOGIN_AS_GUEST_USER);
    commandMap.map<LoginAsStandaloneUserServiceCommand>(ServiceEvent::LOGIN_AS_STANDALONE_USER);
}

void mapTutorialEvent(CommandMap& commandMap) { commandMap.map<TutorialCommand>(TutorialEvent::STEP_COMPLETED); }

void mapStartupComplete(CommandMap& commandMap) {
    // A new application is a new run, even in a process that ran one before.
    StartupSequenceCompleteCommand::alreadyExecuted = false;
    // The event type is a constant of StartupSequenceModel, not of an event class. This is also
    // the one row in these functions that passes true as a second argument.
    commandMap.map<StartupSequenceCompleteCommand>(StartupSequenceModel::STARTUP_COMPLETE, true);
}

void mapStartupManagerFinished(CommandMap& commandMap) {
    commandMap.map<StartupManagerFinishedCommand>(StartupEvent::STARTUP_MANAGER_FINISHED);
}

void mapLoginSingletons(Injector& injector) {
    // Called on the class and not on an injected object, so mapping the singletons anew would not
    // do this reset by itself.
    AgeCheqUtil::reset();
    // Here and in the two pairs below, the concrete class is mapped as a singleton and its
    // interface as an alias of it, so users can ask for either name. An alias refers to the
    // concrete mapping, so keep the pairs together when changing one.
    injector.mapSingleton<LastLoginStore>();
    injector.mapAlias<ILastLogin, LastLoginStore>();
    injector.mapSingleton<MobileBackgroundExecutionManager>();
    injector.mapAlias<IBackgroundExecution, MobileBackgroundExecutionManager>();
    injector.mapSingleton<MobileFacebookSessionManager>();
    injector.mapAlias<IFacebookSession, MobileFacebookSessionManager>();
    injector.mapSingleton<FBGraphQueue>();
    injector.mapSingleton<WakeLockStatus>();
    // Settings is optional: hasMapping is asked first, and without a mapping FBSupport is simply
    // not given any settings here.
    if (injector.hasMapping<Settings>()) FBSupport::useSettings(*injector.get<Settings>());
}

void addClasses() { ClassRegistry::addClass<WelcomeLoginPopup>(WelcomeLoginPopup::NAME); }

void mapLoginMediators(MediatorMap& mediatorMap) {
    // The second login view's row takes whatever class the class registry holds under the view's
    // name; with nothing there, there is no row.
    const auto welcome = ClassRegistry::getClass(WelcomeLoginPopup::NAME);
    // Both conditions matter: the registry may hold no class under the name, or one without an
    // instance test. The row needs the type and the test, since the view's class is known only at
    // run time here.
    if (welcome && welcome->instanceTest())
        mediatorMap.map<PrimaryLoginMediator>(welcome->type(), welcome->instanceTest());
    // This view is named at compile time, so its row needs no registry lookup and is added whether
    // or not the one above was.
    mediatorMap.map<GuestLoginPopup, GuestLoginMediator>();
}

}  // namespace caldmere::startup
