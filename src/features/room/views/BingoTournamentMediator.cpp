/*
 * On a leaderboard update, the listener ignores the event itself and reads the injected model,
 * provided a view exists.
 */
#include "features/room/views/BingoTournamentMediator.h"

#include "core/events/ModelUpdateEvent.h"

namespace caldmere {

void BingoTournamentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL, [this](const EventPtr&) {
        if (view) view->setData(*tournamentModel);
    });
}

}  // namespace caldmere
