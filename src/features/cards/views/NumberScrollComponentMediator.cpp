/*
 * Passes bus events on to the ball strip: an update of the called numbers becomes onCallNumber,
 * and the three state events share onGameStateChange. The view is tested on delivery, so an event
 * without one does nothing.
 */
#include "features/cards/views/NumberScrollComponentMediator.h"

#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ModelUpdateEvent.h"

namespace caldmere {

void NumberScrollComponentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::CALLED_NUMBERS_MODEL, [this](const EventPtr&) {
        if (view) view->onCallNumber();
    });
    for (const QString& type : {BGameEvent::END, BGameEvent::BACK_TO_PURCHASE_STATE, BingoStateEvent::ENTERED_LOBBY})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->onGameStateChange();
        });
}

}  // namespace caldmere
