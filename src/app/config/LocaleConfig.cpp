/*
 * Adds one injector row, so configure() itself builds no LocaleManager.
 */
#include "app/config/LocaleConfig.h"

#include "assets/LocaleManager.h"

namespace caldmere {

void LocaleConfig::configure() {
    AbstractConfig::configure();
    injector->mapSingleton<LocaleManager>();
}

}  // namespace caldmere
