#include "app/config/SingletonConfig.h"

#include "core/Wiring.h"

namespace caldmere {

void SingletonConfig::configure() {
    AbstractConfig::configure();
    mapSingletons();
    mapThirdPartySupportClasses();
}

// A feature's helpers join with one call here, after core's: `FEATURE::mapSingletons(*injector);`.
void SingletonConfig::mapSingletons() { core::mapSingletons(*injector); }

}  // namespace caldmere
