/*
 * Runs the base configuration, passes the context's one injector to the mapping functions of core,
 * assets, ui, net, startup and round in turn, and last calls the virtual hook, so that a derived
 * configuration's support classes come after the shared helpers.
 */
#include "app/config/SingletonConfig.h"

#include "assets/Wiring.h"
#include "core/Wiring.h"
#include "features/round/Wiring.h"
#include "features/startup/Wiring.h"
#include "net/Wiring.h"
#include "ui/Wiring.h"

namespace caldmere {

void SingletonConfig::configure() {
    AbstractConfig::configure();
    mapSingletons();
    mapThirdPartySupportClasses();
}

// A feature's helpers join with one call here, after the libraries': `FEATURE::mapSingletons(*injector);`.
void SingletonConfig::mapSingletons() {
    core::mapSingletons(*injector);
    assets::mapSingletons(*injector);
    ui::mapSingletons(*injector);
    net::mapSingletons(*injector);
    startup::mapSingletons(*injector);
    startup::mapLoginSingletons(*injector);
    round::mapSingletons(*injector);
}

}  // namespace caldmere
