/*
 * Fills the context's mediator map, which pairs view types with the mediators that serve them.
 * configure() runs the groups from top to bottom, and they hand the one shared map to the wiring
 * functions of the features that own the views. Nothing is kept in this class between groups.
 * Build conditions are consulted only in the tutorial group; the other groups make the same calls
 * in every edition.
 */
#include "app/config/MediatorConfig.h"

#include "app/AbstractMain.h"
#include "app/MobileMainMediator.h"
#include "app/config/WiringConditions.h"
#include "features/adverts/Wiring.h"
#include "features/cards/Wiring.h"
#include "features/friends/Wiring.h"
#include "features/lobby/Wiring.h"
#include "features/partner/Wiring.h"
#include "features/popups/Wiring.h"
#include "features/profile/Wiring.h"
#include "features/promotions/Wiring.h"
#include "features/purchasing/Wiring.h"
#include "features/race/Wiring.h"
#include "features/rewards/Wiring.h"
#include "features/room/Wiring.h"
#include "features/round/Wiring.h"
#include "features/settings/Wiring.h"
#include "features/slots/Wiring.h"
#include "features/startup/Wiring.h"
#include "features/store/Wiring.h"
#include "features/tutorial/Wiring.h"
#include "net/Wiring.h"

#include <QQuickItem>

namespace caldmere {

void MediatorConfig::configure() {
    AbstractConfig::configure();
    // A group's rows exist only if it is called from this list; declaring and defining the method
    // maps nothing by itself.
    mapApplicationAndLogin();
    mapAccount();
    mapDailyPrizeGame();
    mapEndOfGame();
    mapFriends();
    mapGame();
    mapGifting();
    mapLobby();
    mapNavigation();
    mapStore();
    mapPostcard();
    mapTutorial();
    mapSurvey();
    mapSlots();
    mapDebugAndAlert();
    mapConnectivityAlert();
}

// Each group makes its rows in their fixed order: one call per run of a feature's consecutive rows.

// The application object, mediated through its base once the context is configured.
void MediatorConfig::mapApplicationAndLogin() {
    mediatorMap->map<AbstractMain, MobileMainMediator>();
    startup::mapLoginMediators(*mediatorMap);
}
void MediatorConfig::mapAccount() { profile::mapAccount(*mediatorMap); }
void MediatorConfig::mapDailyPrizeGame() { promotions::mapDailyPrizeGame(*mediatorMap); }
void MediatorConfig::mapEndOfGame() {
    rewards::mapEndOfGame(*mediatorMap);
    race::mapEndOfGame(*mediatorMap);
}
void MediatorConfig::mapFriends() {
    profile::mapFriendsProfile(*mediatorMap);
    friends::mapDock(*mediatorMap);
}
void MediatorConfig::mapGame() {
    // Four owners take turns here, and cards alone is called four times, because each call covers
    // one run of neighbouring rows. Merging an owner's calls would change the order in which the
    // rows are written.
    cards::mapCard(*mediatorMap);
    room::mapCardPurchase(*mediatorMap);
    room::mapChatMediators(*mediatorMap);
    cards::mapGameView(*mediatorMap);
    room::mapGameArea(*mediatorMap);
    room::mapRoundStatus(*mediatorMap);
    race::mapGameProgress(*mediatorMap);
    cards::mapHistory(*mediatorMap);
    room::mapMessageWindow(*mediatorMap);
    race::mapMessageWindowAndTargets(*mediatorMap);
    cards::mapNumberScroll(*mediatorMap);
    round::mapGame(*mediatorMap);
    room::mapWinnerListMediators(*mediatorMap);
    room::mapRoomOffers(*mediatorMap);
    // Made without a condition, while CommandConfig maps the tournament commands only when
    // when_.tournaments holds.
    room::mapTournamentMediators(*mediatorMap);
}
void MediatorConfig::mapGifting() {
    friends::mapInbox(*mediatorMap);
    friends::mapGifts(*mediatorMap);
}
void MediatorConfig::mapLobby() {
    lobby::mapLobby(*mediatorMap);
    popups::mapLobby(*mediatorMap);
    race::mapLobby(*mediatorMap);
}
void MediatorConfig::mapNavigation() {
    lobby::mapNavigation(*mediatorMap);
    settings::mapSettings(*mediatorMap);
    lobby::mapDailyTimerAndBonus(*mediatorMap);
}
void MediatorConfig::mapStore() {
    store::mapStore(*mediatorMap);
    lobby::mapDailyBonusBlock(*mediatorMap);
    purchasing::mapPaymentSheet(*mediatorMap);
    // Takes no mediator map, so unlike its neighbours it adds no row to the map passed around
    // here.
    partner::registerSkinPieces();
}
void MediatorConfig::mapPostcard() { profile::mapPostcard(*mediatorMap); }
void MediatorConfig::mapTutorial() {
    tutorial::mapViews(*mediatorMap);
    // The two placement tests are independent, not an either-or: an edition with both flags gets
    // both calls, and one with neither keeps just the views mapped above.
    if (WiringConditions::current().firstGameTutorial) tutorial::mapPlacement(*mediatorMap);
    if (WiringConditions::current().classicSlots) tutorial::mapSlotsPlacement(*mediatorMap);
}
void MediatorConfig::mapSurvey() { popups::mapSurvey(*mediatorMap); }
void MediatorConfig::mapSlots() {
    slots::mapSlotsGame(*mediatorMap);
    lobby::mapSlotsGameList(*mediatorMap);
}
void MediatorConfig::mapJackPot() { slots::mapJackPot(*mediatorMap); }
void MediatorConfig::mapDebugAndAlert() {
    cards::mapDebugAndAlert(*mediatorMap);
    adverts::mapTestAdvert(*mediatorMap);
    popups::mapAlert(*mediatorMap);
}
// This mediator is made during configure(), so whatever it injects has to be mapped before this
// configuration runs.
void MediatorConfig::mapConnectivityAlert() { net::mapConnectivityAlert(*mediatorMap); }

}  // namespace caldmere
