#pragma once
// The last configuration: runs the boot command directly, outside the command map, then posts the
// loading state. Everything the boot command and the start-up manager inject, and the commands of
// the events the start-up manager posts at once, must be mapped by then.

#include "app/config/AbstractConfig.h"

namespace caldmere {

class PostConfig : public AbstractConfig {
public:
    using BootCommandFactory = std::function<std::shared_ptr<Command>(Injector&)>;

    // The boot command, named by the start-up wiring before the context starts.
    static void setBootCommand(BootCommandFactory factory);
    template <class C>
    static void setBootCommand() {
        static_assert(std::is_base_of_v<Command, C>);
        setBootCommand([](Injector& injector) { return std::static_pointer_cast<Command>(injector.make<C>()); });
    }

    void configure() override;

private:
    static BootCommandFactory& bootCommand();
};

}  // namespace caldmere
