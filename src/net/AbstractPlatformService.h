#pragma once
// The base of the platform transports (the game server's, the remote log's, the host platform's):
// the injector that makes their calls, dispatch onto the bus and the remote-log request.

#include "core/util/Actor.h"

namespace caldmere {

class AbstractPlatformService : public Actor {
protected:
    Inject<Injector> injector;
};

}  // namespace caldmere
