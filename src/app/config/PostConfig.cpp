#include "app/config/PostConfig.h"

#include "core/events/BingoStateEvent.h"

namespace caldmere {

PostConfig::BootCommandFactory& PostConfig::bootCommand() {
    static BootCommandFactory factory;
    return factory;
}

void PostConfig::setBootCommand(BootCommandFactory factory) { bootCommand() = std::move(factory); }

void PostConfig::configure() {
    AbstractConfig::configure();
    if (!bootCommand()) throw InjectionError("no boot command is named for the post-boot configuration");
    // Run directly, not through the command map; its own errors stop the start-up.
    bootCommand()(*injector)->execute();
    // Straight on the bus: its command records itself and leaves the machine where it starts.
    eventDispatcher->dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::LOADING));
}

}  // namespace caldmere
