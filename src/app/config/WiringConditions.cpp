#include "app/config/WiringConditions.h"

#include "core/config/BuildConstants.h"

namespace caldmere {

WiringConditions WiringConditions::current() {
    const BuildSwitches& build = BuildSwitches::current();
    WiringConditions conditions;
    conditions.classicSlots = build.features.isClassicSlotsEnabled;
    conditions.tournaments = build.features.isTournamentEnabled;
    conditions.anySlots = build.features.anySlotsEnabled();
    conditions.partnerCurrency = build.features.hasThirdPartyCurrency;
    conditions.bingoGame = build.features.isBingoGame;
    conditions.boosts = build.features.isBoostEnabled;
    // The tie-in and the scripture editions are the ones with the first-round tutorial.
    conditions.firstGameTutorial = build.edition.fennBehavior || build.edition.corraBehavior;
    return conditions;
}

}  // namespace caldmere
