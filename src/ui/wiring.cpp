/*
 * Registers the popup queue as a singleton in the given injector.
 */
#include "ui/Wiring.h"

#include "ui/popups/PopupQueue.h"

namespace caldmere::ui {

void mapSingletons(Injector& injector) { injector.mapSingleton<PopupQueue>(); }

}  // namespace caldmere::ui
