#pragma once
// Passes a request of the game to the host page's script bridge: a callback to register, or a call
// of the page's one entry point with the request's type, its parameters and its callback. Without
// a bridge, as on every device, it does nothing.

#include "core/commands/AbstractCommand.h"
#include "core/events/ExternalInterfaceEvent.h"

namespace caldmere {

class ExternalInterfaceCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<ExternalInterfaceEvent> event;
    Inject<Injector> injector;
};

}  // namespace caldmere
