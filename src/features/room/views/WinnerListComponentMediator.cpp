/*
 * Hands the view its model and clock, then turns context events into calls on it, each skipped
 * while there is no view.
 */
#include "features/room/views/WinnerListComponentMediator.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ModelUpdateEvent.h"

namespace caldmere {

void WinnerListComponentMediator::initializeContextListeners() {
    // Goes first, since onWinnerModelUpdate() does nothing without the model and scrollToEnd()
    // does nothing without the clock.
    if (view) view->setCollaborators(gameRoomModel.shared(), clock.shared());
    addContextListener(ModelUpdateEvent::WINNER_MODEL, [this](const EventPtr&) {
        if (view) view->onWinnerModelUpdate();
    });
    addContextListener(AMQPEvent::BINGO_CALLED, [this](const EventPtr& event) {
        if (view) view->onCallBingo(event);
    });
    for (const QString& type :
         {BingoStateEvent::CONNECTED, BingoStateEvent::COUNTDOWN_WITH_CARDS, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->onClear();
        });
}

}  // namespace caldmere
