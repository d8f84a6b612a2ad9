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

}  // namespace startup
}  // namespace caldmere
