#pragma once
// The base of the context's configuration classes: made by the injector with its collaborators
// filled, then configure() runs. Each configuration calls the base's configure() first.

#include "core/util/Actor.h"
#include "framework/Context.h"

namespace caldmere {

class AbstractConfig : public Config, public Loggable {
public:
    void configure() override {}

protected:
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }
};

}  // namespace caldmere
