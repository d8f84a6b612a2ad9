#pragma once
// The base of the commands that handle one result of a batched server call.

#include "core/commands/AbstractCommand.h"
#include "core/events/ServiceResultEvent.h"

namespace caldmere {

class AbstractServiceResultCommand : public AbstractCommand {
protected:
    // The result the command was started for; none when the event carried nothing.
    const std::any& data() const {
        static const std::any none;
        return resultEvent ? resultEvent->data() : none;
    }

    InjectEvent<ServiceResultEvent> resultEvent;
};

}  // namespace caldmere
