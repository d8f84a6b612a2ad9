/*
 * Fills the injector with the model mappings by passing it to the wiring of core, assets and net,
 * then to that of the features. configure() only logs and delegates, and no build condition is
 * tested here.
 */
#include "app/config/ModelConfig.h"

#include "assets/Wiring.h"
#include "core/Wiring.h"
#include "features/adverts/Wiring.h"
#include "features/cards/Wiring.h"
#include "features/friends/Wiring.h"
#include "features/lobby/Wiring.h"
#include "features/profile/Wiring.h"
#include "features/promotions/Wiring.h"
#include "features/purchasing/Wiring.h"
#include "features/race/Wiring.h"
#include "features/rewards/Wiring.h"
#include "features/room/Wiring.h"
#include "features/round/Wiring.h"
#include "features/slots/Wiring.h"
#include "features/startup/Wiring.h"
#include "net/Wiring.h"

namespace caldmere {

void ModelConfig::configure() {
    AbstractConfig::configure();
    log(QStringLiteral("mapModels()"));
    mapModels();
}

// A feature's models join with one call here: `FEATURE::mapModels(*injector);`.
void ModelConfig::mapModels() {
    // These calls register models without requesting them, so a model may inject one mapped
    // further down, as long as nothing asks for it before the list is finished.
    core::mapModels(*injector);
    assets::mapModels(*injector);
    net::mapModels(*injector);
    lobby::mapModels(*injector);
    startup::mapModels(*injector);
    round::mapModels(*injector);
    cards::mapModels(*injector);
    rewards::mapModels(*injector);
    race::mapModels(*injector);
    profile::mapModels(*injector);
    friends::mapModels(*injector);
    purchasing::mapModels(*injector);
    // Mapped in every edition, even where CommandConfig leaves the tournament commands out.
    room::mapTournamentModel(*injector);
    slots::mapModels(*injector);
    adverts::mapModels(*injector);
    promotions::mapBillboardModel(*injector);
}

}  // namespace caldmere
