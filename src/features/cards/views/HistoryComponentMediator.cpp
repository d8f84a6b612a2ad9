/*
 * Ties three context events to calls on the history board, unpacking the status record from the
 * one event whose payload the board needs.
 */
#include "features/cards/views/HistoryComponentMediator.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/records/StatusDTO.h"

namespace caldmere {

namespace {
// The status a "game-status" event carries, as the channel or the round-state request posts it.
std::shared_ptr<StatusDTO> statusOf(const EventPtr& event) {
    const std::any& data = std::static_pointer_cast<AbstractEvent>(event)->data();
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the stored type exactly, so a status held as a plain DTO pointer needs its own attempt. Any
    // other payload ends as null, which onGameStatusUpdate() ignores.
    if (const auto* status = std::any_cast<std::shared_ptr<StatusDTO>>(&data)) return *status;
    if (const auto* dto = std::any_cast<std::shared_ptr<DTO>>(&data)) return std::dynamic_pointer_cast<StatusDTO>(*dto);
    return nullptr;
}
}  // namespace

void HistoryComponentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::CALLED_NUMBERS_MODEL, [this](const EventPtr&) {
        if (view) view->onCallNumber();
    });
    addContextListener(BGameEvent::ROUND_STATE_RECEIVED, [this](const EventPtr&) {
        if (view) view->onRoundStateReceived();
    });
    addContextListener(AMQPEvent::GAME_STATUS, [this](const EventPtr& event) {
        if (view) view->onGameStatusUpdate(statusOf(event));
    });
}

}  // namespace caldmere
