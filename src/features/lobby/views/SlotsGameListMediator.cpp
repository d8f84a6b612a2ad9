/*
 * Passes each change notice of the lobby model to the machine list, which then opens its current
 * page again.
 */
#include "features/lobby/views/SlotsGameListMediator.h"

#include "core/events/ModelUpdateEvent.h"
#include "features/lobby/views/SlotsGameListComponent.h"

namespace caldmere {

void SlotsGameListMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::LOBBY_MODEL, [this](const EventPtr&) {
        if (view) view->refreshData();
    });
}

}  // namespace caldmere
