#include "app/config/PostConfig.h"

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
}

}  // namespace caldmere
