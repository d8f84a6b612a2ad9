#pragma once
// The start-up feature's rows of the context's tables: the start-up manager and its sequence, the
// bootstrap, log-in and log-out, the application object's mediator, the preloader, background
// execution. The configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace startup {

// The start-up sequence model and the asset source.
void mapModels(Injector& injector);
// The start-up manager and its observer.
void mapSingletons(Injector& injector);
// The start-up service success and the once-row of the start-up completion.
void mapStartupEvent(CommandMap& commandMap);
// The first-run hints' step.
void mapTutorialEvent(CommandMap& commandMap);
// The login's helpers: the stored last login, the background time-out keeper, the Facebook
// session and its Graph queue, the wake lock status; also hands the Facebook settings over.
void mapLoginSingletons(Injector& injector);
// The game-server logins: guest, Facebook and standalone.
void mapLoginServiceEvent(CommandMap& commandMap);
// The Facebook login and profile, the device's guest look-up and a new guest.
void mapLoginStartupEvent(CommandMap& commandMap);
// The initialize event's background monitoring; it follows the cancelling of local notifications.
void mapBackgroundMonitoring(CommandMap& commandMap);
// The logout; it follows the rating prompt's reset.
void mapLogout(CommandMap& commandMap);
// The automatic re-login on activation and the wake lock.
void mapLoginMobileEvent(CommandMap& commandMap);
// Enters the views that rows find by name into the class registry: the second login view. Runs
// before the context configures.
void addClasses();
// The second login view's and the guest registration popup's mediators.
void mapLoginMediators(MediatorMap& mediatorMap);

}  // namespace startup
}  // namespace caldmere
