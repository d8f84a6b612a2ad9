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
// The initialize event's background monitoring; it follows the cancelling of local notifications.
void mapBackgroundMonitoring(CommandMap& commandMap);
// The guest log-in: the device's credentials and a new guest account.
void mapGuestLogin(CommandMap& commandMap);
// The social log-in and its user.
void mapFacebookLogin(CommandMap& commandMap);
// The logout; it follows the rating prompt's reset.
void mapLogout(CommandMap& commandMap);
// The log-in when the application comes back.
void mapAutoLogin(CommandMap& commandMap);
// The wake lock.
void mapWakeLock(CommandMap& commandMap);
// The game-server logins: guest, Facebook and standalone.
void mapLoginServiceEvent(CommandMap& commandMap);
// The first-run hints' step.
void mapTutorialEvent(CommandMap& commandMap);
// The start-up sequence's completion, a once-row.
void mapStartupComplete(CommandMap& commandMap);
// The start-up manager's end.
void mapStartupManagerFinished(CommandMap& commandMap);
// The login's helpers: the stored last login, the background time-out keeper, the Facebook
// session and its Graph queue, the wake lock status; also hands the Facebook settings over.
void mapLoginSingletons(Injector& injector);
// Enters the views that rows find by name into the class registry: the second login view. Runs
// before the context configures.
void addClasses();
// The second login view's and the guest registration popup's mediators.
void mapLoginMediators(MediatorMap& mediatorMap);

}  // namespace startup
}  // namespace caldmere
