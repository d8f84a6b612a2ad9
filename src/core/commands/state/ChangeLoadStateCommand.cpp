/*
 * Takes the loaded state into the model and then asks for the lobby; the loading state is accepted
 * without touching the model, and any other type raises an error.
 */
#include "core/commands/state/ChangeLoadStateCommand.h"

#include "core/events/BingoStateEvent.h"

namespace caldmere {

void ChangeLoadStateCommand::execute() {
    log(QStringLiteral("execute()"), stateType());
    AbstractChangeStateCommand::execute();
    const QString type = stateType();
    if (type == BingoStateEvent::LOADING) return;  // the machine starts there
    if (type == BingoStateEvent::LOADED) {
        syncState();
        dispatchStateChange(BingoStateEvent::ENTERING_LOBBY);
        return;
    }
    noCaseFor(QStringLiteral("Need to have a case defined for"));
}

}  // namespace caldmere
