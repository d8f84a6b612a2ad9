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

// Each group writes its rows in their fixed order: one call per run of a feature's consecutive rows,
// `FEATURE::mapRUN(*commandMap);`; rows under a condition go in a call of their own inside the `if`.

// The broker connection's notices, and the application's initialize (local notifications are
// cancelled before the background monitoring starts) and exit.
void CommandConfig::mapApplicationEvent() {
    round::mapApplicationEvent(*commandMap);
    net::mapApplicationEvent(*commandMap);
    adverts::mapLocalNotifications(*commandMap);
    startup::mapBackgroundMonitoring(*commandMap);
}

void CommandConfig::mapUserEvents() { rewards::mapUserEvents(*commandMap); }

// Only with the classic slot machine (see mapCommands).
void CommandConfig::mapSlotsEvent() { slots::mapSlotsEvent(*commandMap); }

// The broadcast notice, then the message types it is turned into; the tournament's two only with
// tournaments.
void CommandConfig::mapAMQPNotifications() {
    net::mapAMQPNotifications(*commandMap);
    profile::mapAMQPNotifications(*commandMap);
    rewards::mapAMQPNotifications(*commandMap);
    cards::mapCalledNumbers(*commandMap);
    round::mapAMQPNotifications(*commandMap);
    cards::mapReceivedCards(*commandMap);
    friends::mapAMQPNotifications(*commandMap);
    race::mapAMQPNotifications(*commandMap);
    cards::mapUsedPowerUp(*commandMap);
    promotions::mapBillboardNotifications(*commandMap);
    if (when_.tournaments) {
        room::mapTournamentNotifications(*commandMap);
        slots::mapTournamentResults(*commandMap);
    }
}

void CommandConfig::mapGameEvent() {
    profile::mapAchievementPopup(*commandMap);
    cards::mapBulkCallAndPlayAgain(*commandMap);
    round::mapRoomConnection(*commandMap);
    lobby::mapGameEvent(*commandMap);
    round::mapGameEnd(*commandMap);
    rewards::mapEndOfGame(*commandMap);
    round::mapRoomEntryAndExit(*commandMap);
    rewards::mapPayoutsAndWaysToWin(*commandMap);
    round::mapCurrentRoundState(*commandMap);
    cards::mapFixAndPurchaseCards(*commandMap);
    race::mapDaubAndPowerupTarget(*commandMap);
    purchasing::mapGameEvent(*commandMap);
    cards::mapNextBallsPowerUp(*commandMap);
    round::mapSuperChargedPowerUp(*commandMap);
    lobby::mapNavigationBack(*commandMap);
    core::mapGameEvent(*commandMap);
}

// Log-in, log-out (the rating is reset before the log-out runs), tracking, rating and wake lock.
void CommandConfig::mapMobileEvent() {
    startup::mapGuestLogin(*commandMap);
    tracking::mapLogoutRating(*commandMap);
    startup::mapFacebookLogin(*commandMap);
    tracking::mapTrackingEvent(*commandMap);
    startup::mapLogout(*commandMap);
    popups::mapRatingPrompts(*commandMap);
    tracking::mapTrackingSessionAndRating(*commandMap);
    popups::mapWelcomePopup(*commandMap);
    startup::mapAutoLogin(*commandMap);
    adverts::mapPushStartup(*commandMap);
    startup::mapWakeLock(*commandMap);
}

void CommandConfig::mapMusicEvent() { lobby::mapMusicEvent(*commandMap); }

// Store popups and coin purchases always; the real-money purchases either monitored (store money;
// boosts only in the bingo game) or sent to the partner currency's popups.
void CommandConfig::mapStoreEvent() {
    log(QStringLiteral("mapStoreEvent() partner currency"), when_.partnerCurrency);
    store::mapStoreEvent(*commandMap);
    purchasing::mapCoinPurchases(*commandMap);
    promotions::mapBillboardProduct(*commandMap);
    if (when_.storeMoney()) purchasing::mapMoneyPurchases(*commandMap);
    if (when_.monitoredBoostPurchase()) purchasing::mapBoostPurchase(*commandMap);
    if (when_.partnerCurrency) partner::mapMoneyPurchases(*commandMap);
    if (when_.partnerBoostPurchase()) partner::mapBoostPurchase(*commandMap);
    if (when_.partnerCurrency) partner::mapCurrencyPurchase(*commandMap);
    purchasing::mapTransactionEvents(*commandMap);
}

// Every request to the game server; the daily prize rebuy by the kind of money, the tournament
// leaderboard only with tournaments.
void CommandConfig::mapServiceEvent() {
    net::mapBatchedLoads(*commandMap);
    friends::mapFriendsRequests(*commandMap);
    net::mapProfileAndTutorialRequests(*commandMap);
    friends::mapGiftAndInviteRequests(*commandMap);
    purchasing::mapCollectionItemRequest(*commandMap);
    startup::mapLoginServiceEvent(*commandMap);
    net::mapDailyRewardsRequest(*commandMap);
    round::mapCallBingoRequest(*commandMap);
    room::mapChatServiceEvent(*commandMap);
    round::mapEvaluateResultsRequest(*commandMap);
    net::mapLobbyAndSettingsRequests(*commandMap);
    race::mapCitiesRequest(*commandMap);
    round::mapRoomRequests(*commandMap);
    slots::mapJoinCityRequest(*commandMap);
    race::mapJoinRoomRequest(*commandMap);
    rewards::mapServiceEvent(*commandMap);
    round::mapCardsAndPowerUpRequests(*commandMap);
    race::mapRacePowerupRequest(*commandMap);
    round::mapRoundStateRequest(*commandMap);
    promotions::mapDailyPrizeGameRequests(*commandMap);
    if (when_.partnerCurrency) partner::mapGameEvent(*commandMap);
    if (when_.storeMoney()) promotions::mapDailyPrizeGameRebuy(*commandMap);
    net::mapHeartbeatRequest(*commandMap);
    purchasing::mapConvertTokensRequest(*commandMap);
    net::mapDailyBonusAndSupportRequests(*commandMap);
    friends::mapOpenGraphRequest(*commandMap);
    net::mapLogRequest(*commandMap);
    promotions::mapBillboardTrigger(*commandMap);
    net::mapEmailAndSurveyRequests(*commandMap);
    slots::mapSpinRequest(*commandMap);
    if (when_.tournaments) room::mapTournamentServiceEvent(*commandMap);
}

// The results of batched requests; the partner currency's packages only with that currency.
void CommandConfig::mapServiceResultEvent() {
    rewards::mapServiceResultEvent(*commandMap);
    net::mapProfileResult(*commandMap);
    friends::mapGiftablePowerupsResult(*commandMap);
    profile::mapAchievementsResult(*commandMap);
    friends::mapGiftsAndMessagesResults(*commandMap);
    profile::mapCityCollectionsResult(*commandMap);
    friends::mapFriendsResult(*commandMap);
    promotions::mapBillboardResults(*commandMap);
    net::mapDailyPrizeGameAndSettingsResults(*commandMap);
    purchasing::mapPackageResults(*commandMap);
    if (when_.partnerCurrency) partner::mapPackageResults(*commandMap);
    profile::mapFriendProfileResults(*commandMap);
}

// The tutorial's step and skip always; between them either the first-round tutorial's steps or,
// in the other editions, the first-run hints and the slots tutorial.
void CommandConfig::mapTutorialEvent() {
    tutorial::mapStep(*commandMap);
    if (when_.firstGameTutorial)
        tutorial::mapFirstGameScript(*commandMap);
    else {
        startup::mapTutorialEvent(*commandMap);
        tutorial::mapSlotsTutorial(*commandMap);
    }
    tutorial::mapSkip(*commandMap);
}

// The start-up sequence's completion is a once-row.
void CommandConfig::mapStartupEvent() {
    startup::mapStartupComplete(*commandMap);
    promotions::mapStartupEvent(*commandMap);
    startup::mapStartupManagerFinished(*commandMap);
    lobby::mapLobbyChange(*commandMap);
}

// The popups; the level-up popup only while any slot machine is enabled.
void CommandConfig::mapPopupEvent() {
    popups::mapErrorPopup(*commandMap);
    friends::mapPostcardImage(*commandMap);
    settings::mapPopupEvent(*commandMap);
    lobby::mapPopupEvent(*commandMap);
    friends::mapFriendsPopups(*commandMap);
    popups::mapLearnMorePopup(*commandMap);
    promotions::mapPopupEvent(*commandMap);
    profile::mapCollectionItemPopup(*commandMap);
    popups::mapLinkEmailAndSurveyPopups(*commandMap);
    store::mapPopupEvent(*commandMap);
    profile::mapProfilePopup(*commandMap);
    friends::mapPopupEvent(*commandMap);
    if (when_.anySlots) rewards::mapLevelUpPopup(*commandMap);
}

void CommandConfig::mapTrackingEvents() { log(QStringLiteral("mapTrackingEvents()")); }

void CommandConfig::mapAdvertisingEvents() { log(QStringLiteral("mapAdvertisingEvents()")); }

void CommandConfig::mapFriendsEvents() { friends::mapFriendsFunctionality(*commandMap); }

void CommandConfig::mapNavigationAndPreloads() {
    store::mapPurchaseResultEvent(*commandMap);
    lobby::mapCityChanges(*commandMap);
    race::mapJoinRaceRoom(*commandMap);
    lobby::mapCollectionItemsPreload(*commandMap);
    slots::mapPreload(*commandMap);
    lobby::mapNextLevelRoomPreload(*commandMap);
}

void CommandConfig::mapRewardedActivityEvents() { adverts::mapRewardedActivityEvents(*commandMap); }

void CommandConfig::mapKochavaEvents() {
    tracking::mapKochavaEvents(*commandMap);
    net::mapKochavaEvents(*commandMap);
}

}  // namespace caldmere
