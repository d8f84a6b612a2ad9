#pragma once
// The result of one server call, re-announced so that one result command handles it whichever call
// fetched it. Most come from the sub-calls of a batch. The data is the `result` member of the reply
// (or of the batch entry for the sub-call), a Json record or list as the server sent it.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class ServiceResultEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // clang-format off
#define CALDMERE_RESULT_TYPE(constant, name) static inline const QString constant = QStringLiteral("ServiceResultEvent::" name);
    CALDMERE_RESULT_TYPE(LEVELS_LOADED, "levelsLoaded")
    CALDMERE_RESULT_TYPE(PROFILE_LOADED, "profileLoaded")
    CALDMERE_RESULT_TYPE(ACHIEVEMENTS_LOADED, "achievementsLoaded")
    CALDMERE_RESULT_TYPE(GIFTS_LOADED, "giftsLoaded")
    CALDMERE_RESULT_TYPE(MESSAGES_LOADED, "messagesLoaded")
    CALDMERE_RESULT_TYPE(CITY_COLLECTIONS_LOADED, "cityCollectionsLoaded")
    CALDMERE_RESULT_TYPE(KEYS_PACKAGES_LOADED, "keyPackagesLoaded")
    CALDMERE_RESULT_TYPE(POWER_UPS_PACKAGES_LOADED, "powerUpsPackagesLoaded")
    CALDMERE_RESULT_TYPE(BINGO_POWER_UPS_PACKAGES_LOADED, "bingoPowerUpsPackagesLoaded")
    CALDMERE_RESULT_TYPE(COIN_PACKAGES_LOADED, "coinPackagesLoaded")
    CALDMERE_RESULT_TYPE(PROMO_PACKAGES_LOADED, "promoPackagesLoaded")
    CALDMERE_RESULT_TYPE(TOKEN_PACKAGES_LOADED, "tokenPackagesLoaded")
    CALDMERE_RESULT_TYPE(BOOST_PACKAGES_LOADED, "boostPackagesLoaded")
    CALDMERE_RESULT_TYPE(THIRD_PARTY_CURRENCY_PACKAGES_LOADED, "thirdPartyCurrencyPackagesLoaded")
    CALDMERE_RESULT_TYPE(FRIENDS_LOADED, "friendsLoaded")
    CALDMERE_RESULT_TYPE(BILLBOARDS_LIST_LOADED, "billboardsLoaded")
    CALDMERE_RESULT_TYPE(DPG_GAME_LOADED, "dpgGameLoaded")
    CALDMERE_RESULT_TYPE(POWER_UPS_LOADED, "powerUpsLoaded")
    CALDMERE_RESULT_TYPE(FRIEND_PROFILE_LOADED, "friendProfileLoaded")
    CALDMERE_RESULT_TYPE(FRIEND_ACHIEVEMENTS_LOADED, "friendAchievementsLoaded")
    CALDMERE_RESULT_TYPE(FRIEND_COLLECTIONS_LOADED, "friendCollectionsLoaded")
    CALDMERE_RESULT_TYPE(SETTINGS_LOADED, "settingsLoaded")
    CALDMERE_RESULT_TYPE(JACKPOT_STATUS_LOADED, "jackpotStatusLoaded")
#undef CALDMERE_RESULT_TYPE
    // clang-format on
};

}  // namespace caldmere
