#pragma once
// The base of the client-side services: an actor on the bus with the injector at hand.

#include "core/util/Actor.h"

namespace caldmere {

class AbstractService : public Actor {
protected:
    Inject<Injector> injector;
};

}  // namespace caldmere
