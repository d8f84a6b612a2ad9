#pragma once
// The lobby feature's rows of the context's tables: the navigation bar, the
// lobby screen and its selectors, the city change, the daily bonus and the daily token timer. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace lobby {

void mapModels(Injector& injector);
// The daily bonus popup.
void mapPopupEvent(CommandMap& commandMap);

}  // namespace lobby
}  // namespace caldmere
