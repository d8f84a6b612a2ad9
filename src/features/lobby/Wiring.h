#pragma once
// The lobby feature's rows of the context's tables: the navigation bar, the
// lobby screen and its selectors, the city change, the daily bonus and the daily token timer. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace lobby {

// The music events.
void mapMusicEvent(CommandMap& commandMap);
// The lobby change, the back button and the city preloads.
void mapNavigationAndPreloads(CommandMap& commandMap);
// The lobby screen, its tabs, its city picture and the slot-machine list; the lobby's view types.
void mapLobby(MediatorMap& mediatorMap);

}  // namespace lobby
}  // namespace caldmere
