#pragma once
// Core's own rows of the context's tables: the app-wide models, the shared helpers and the commands
// that core holds. The configurations in app/ call these in their place among the features' rows.

namespace caldmere {

class CommandMap;
class Injector;

namespace core {

// The app-wide models, each behind its contract.
void mapModels(Injector& injector);
// The error handler and the room-state machine.
void mapSingletons(Injector& injector);
// The profile refresh from a player value object.
void mapGameEvent(CommandMap& commandMap);

}  // namespace core
}  // namespace caldmere
