/*
 * Applies the two lobby states, with entering leading on to entered.
 */
#include "core/commands/state/ChangeLobbyStateCommand.h"

#include "core/events/BillboardEvent.h"
#include "core/events/BingoStateEvent.h"

namespace caldmere {

void ChangeLobbyStateCommand::execute() {
    log(QStringLiteral("execute()"), stateType());
    AbstractChangeStateCommand::execute();
    const QString type = stateType();
    if (type == BingoStateEvent::ENTERED_LOBBY) {
        syncState();
        return;
    }
    if (type == BingoStateEvent::ENTERING_LOBBY) {
        syncState();
        // The model holds the entering state before this request goes out; syncing afterwards
        // could set it back from entered to entering.
        dispatchStateChange(BingoStateEvent::ENTERED_LOBBY);
        // The billboard check is requested after the entered state, and a new user gets none.
        if (!configurationModel->isNewUser())
            dispatch(std::make_shared<BillboardEvent>(BillboardEvent::CHECK_AVAILABILITY));
        return;
    }
    noCaseFor(QStringLiteral("Need to have a case defined for"));
}

}  // namespace caldmere
