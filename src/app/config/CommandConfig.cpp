#include "app/config/CommandConfig.h"

#include "core/Wiring.h"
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
#include "features/tracking/Wiring.h"
#include "features/tutorial/Wiring.h"
#include "net/Wiring.h"

namespace caldmere {

void CommandConfig::configure() {
    AbstractConfig::configure();
    when_ = WiringConditions::current();
    mapCommands();
}

void CommandConfig::mapCommands() {
    mapApplicationEvent();
    mapUserEvents();
    if (when_.classicSlots) mapSlotsEvent();
    mapAMQPNotifications();
    mapGameEvent();
    mapMobileEvent();
    mapMusicEvent();
    mapStoreEvent();
    mapServiceEvent();
    mapServiceResultEvent();
    mapTutorialEvent();
    mapStartupEvent();
    mapPopupEvent();
    mapThirdPartyEvent();
    mapTrackingEvents();
    mapAdvertisingEvents();
    mapFriendsEvents();
    mapNavigationAndPreloads();
    mapRewardedActivityEvents();
    mapKochavaEvents();
}

// In each group, a feature's rows join with one call, `FEATURE::mapGROUP(*commandMap);`, placed by
// the order of its first row; rows under a condition go in a call of their own inside the `if`.

// The broker connection's notices, and the application's initialize (local notifications are
// cancelled before the background monitoring starts) and exit.
void CommandConfig::mapApplicationEvent() {
    net::mapApplicationEvent(*commandMap);
    adverts::mapApplicationInitialize(*commandMap);
    startup::mapBackgroundMonitoring(*commandMap);
    round::mapApplicationEvent(*commandMap);
    adverts::mapApplicationExit(*commandMap);
}

void CommandConfig::mapUserEvents() { rewards::mapUserEvents(*commandMap); }

// Only with the classic slot machine (see mapCommands).
void CommandConfig::mapSlotsEvent() {
    slots::mapSlotsEvent(*commandMap);
    slots::mapRoomExit(*commandMap);
    slots::mapPayTablePopup(*commandMap);
}

// The broadcast notice, then the message types it is turned into; the tournament's two only with
// tournaments.
void CommandConfig::mapAMQPNotifications() {
    net::mapAMQPNotifications(*commandMap);
    round::mapAMQPNotifications(*commandMap);
    cards::mapAMQPNotifications(*commandMap);
    profile::mapAMQPNotifications(*commandMap);
    rewards::mapAMQPNotifications(*commandMap);
    friends::mapAMQPNotifications(*commandMap);
    race::mapAMQPNotifications(*commandMap);
    promotions::mapBillboardNotifications(*commandMap);
    if (when_.tournaments) {
        room::mapTournamentNotifications(*commandMap);
        slots::mapTournamentResults(*commandMap);
    }
}

void CommandConfig::mapGameEvent() {
    core::mapGameEvent(*commandMap);
    lobby::mapGameEvent(*commandMap);
    round::mapGameEvent(*commandMap);
    cards::mapGameEvent(*commandMap);
    rewards::mapGameEvent(*commandMap);
    profile::mapGameEvent(*commandMap);
    purchasing::mapGameEvent(*commandMap);
    promotions::mapGameEvent(*commandMap, when_.storeMoney());
    if (when_.partnerCurrency) partner::mapGameEvent(*commandMap);
    friends::mapGameEvent(*commandMap);
    slots::mapPreload(*commandMap);
    race::mapGameEvent(*commandMap);
}

// Log-in, log-out (the rating is reset before the log-out runs), tracking, rating and wake lock.
void CommandConfig::mapMobileEvent() {
    tracking::mapLogoutRating(*commandMap);
    startup::mapLogout(*commandMap);
    startup::mapLoginMobileEvent(*commandMap);
    tracking::mapLoginRating(*commandMap);
    popups::mapMobileEvent(*commandMap);
}

void CommandConfig::mapMusicEvent() { lobby::mapMusicEvent(*commandMap); }

// Store popups and coin purchases always; the real-money purchases either monitored (store money;
// boosts only in the bingo game) or sent to the partner currency's popups.
void CommandConfig::mapStoreEvent() {
    log(QStringLiteral("mapStoreEvent() partner currency"), when_.partnerCurrency);
    if (when_.storeMoney()) purchasing::mapMoneyPurchases(*commandMap, when_.monitoredBoostPurchase());
    if (when_.partnerCurrency) partner::mapCurrencyPurchase(*commandMap);
    purchasing::mapTransactionEvents(*commandMap);
    purchasing::mapCoinPurchases(*commandMap);
    store::mapStoreEvent(*commandMap);
    if (when_.partnerCurrency) partner::mapMoneyPurchases(*commandMap, when_.partnerBoostPurchase());
}

// Every request to the game server; the daily prize rebuy by the kind of money, the tournament
// leaderboard only with tournaments.
void CommandConfig::mapServiceEvent() {
    net::mapServiceEvent(*commandMap);
    startup::mapLoginServiceEvent(*commandMap);
    round::mapServiceEvent(*commandMap);
    rewards::mapServiceEvent(*commandMap);
    room::mapChatServiceEvent(*commandMap);
    slots::mapServiceEvent(*commandMap);
    purchasing::mapStoreServiceEvent(*commandMap);
    promotions::mapServiceEvent(*commandMap);
    friends::mapServiceEvent(*commandMap);
    race::mapServiceEvent(*commandMap);
    if (when_.tournaments) room::mapTournamentServiceEvent(*commandMap);
}

// The results of batched requests; the partner currency's packages only with that currency.
void CommandConfig::mapServiceResultEvent() {
    net::mapServiceResultEvent(*commandMap);
    rewards::mapServiceResultEvent(*commandMap);
    profile::mapServiceResultEvent(*commandMap);
    purchasing::mapPackageResults(*commandMap);
    if (when_.partnerCurrency) partner::mapPackageResults(*commandMap);
    friends::mapServiceResultEvent(*commandMap);
    promotions::mapBillboardResults(*commandMap);
}

// The tutorial's step and skip always; between them either the first-round tutorial's steps or,
// in the other editions, the first-run hints and the slots tutorial.
void CommandConfig::mapTutorialEvent() {
    tutorial::mapStepAndSkip(*commandMap);
    if (when_.firstGameTutorial)
        tutorial::mapFirstGameScript(*commandMap);
    else {
        startup::mapTutorialEvent(*commandMap);
        tutorial::mapSlotsTutorial(*commandMap);
    }
}

// The start-up sequence's completion is a once-row.
void CommandConfig::mapStartupEvent() {
    startup::mapStartupEvent(*commandMap);
    startup::mapLoginStartupEvent(*commandMap);
    purchasing::mapStartupEvent(*commandMap);
    promotions::mapStartupEvent(*commandMap);
    adverts::mapPushStartup(*commandMap);
}

// The popups; the level-up popup only while any slot machine is enabled.
void CommandConfig::mapPopupEvent() {
    lobby::mapPopupEvent(*commandMap);
    store::mapPopupEvent(*commandMap);
    store::mapPurchaseResultEvent(*commandMap);
    settings::mapPopupEvent(*commandMap);
    popups::mapPopupEvent(*commandMap);
    promotions::mapPopupEvent(*commandMap);
    friends::mapPopupEvent(*commandMap);
    promotions::mapBillboardEvent(*commandMap);
    if (when_.anySlots) rewards::mapLevelUpPopup(*commandMap);
}

void CommandConfig::mapTrackingEvents() {
    log(QStringLiteral("mapTrackingEvents()"));
    tracking::mapTrackingEvents(*commandMap);
}

void CommandConfig::mapAdvertisingEvents() { log(QStringLiteral("mapAdvertisingEvents()")); }

void CommandConfig::mapFriendsEvents() { friends::mapFriendsEvents(*commandMap); }

void CommandConfig::mapNavigationAndPreloads() { lobby::mapNavigationAndPreloads(*commandMap); }

void CommandConfig::mapRewardedActivityEvents() { adverts::mapRewardedActivityEvents(*commandMap); }

void CommandConfig::mapKochavaEvents() {
    tracking::mapKochavaEvents(*commandMap);
    net::mapKochavaEvents(*commandMap);
}

}  // namespace caldmere
