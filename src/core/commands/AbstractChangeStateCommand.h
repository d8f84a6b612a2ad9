#pragma once
// The base of the three room-state commands: the one rule by which a state event moves the
// room-state model.

#include "core/commands/AbstractCommand.h"

namespace caldmere {

class AbstractChangeStateCommand : public AbstractCommand {
protected:
    // Moves the model to the event's state unless it stands there already; a countdown state is
    // applied again, since each one restarts the room's countdown.
    void syncState();
    // The state event's type; any event class may carry it.
    QString stateType() const { return stateEvent ? stateEvent->type() : QString(); }
    // A type the command has no branch for.
    [[noreturn]] void noCaseFor(const QString& text) const;

    InjectEvent<Event> stateEvent;
};

}  // namespace caldmere
