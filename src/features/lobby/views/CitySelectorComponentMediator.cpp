#include "features/lobby/views/CitySelectorComponentMediator.h"

#include "core/events/CityEvent.h"
#include "features/lobby/views/CitySelectorComponent.h"

namespace caldmere {

void CitySelectorComponentMediator::initializeContextListeners() {
    addContextListener(CityEvent::CHANGE_COMPLETE, [this](const EventPtr&) {
        if (view) view->onCityChangeComplete();
    });
    // The skin may have come before the models: show the lobby's clip and city now.
    if (view) {
        view->onExitRoom();
        view->onCityChangeComplete();
    }
}

}  // namespace caldmere
