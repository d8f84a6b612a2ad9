#pragma once
// One request to the game server. The type names the request, the data holds its parameters, and
// the two callbacks are how the handling command answers: senders dispatch and carry on in them.
// A type with no command mapped is heard by nobody, and then neither callback ever runs.
//
// Built on the plain bus event, not on AbstractEvent, but it bubbles and can be cancelled. It has
// no copy of its own: clone() keeps only the type and the two flags.

#include "core/records/Json.h"
#include "framework/Event.h"

#include <any>
#include <functional>

namespace caldmere {

struct ServiceFault;

class ServiceEvent : public Event {
public:
    // Called once with the server's whole reply object when the request succeeded.
    using ResultCallback = std::function<void(const Json& reply)>;
    // Called once with the fault when the request has finally failed; the text it returns (empty for
    // none) is the message of the remote error-log record for the failure.
    using FaultCallback = std::function<QString(const ServiceFault& fault)>;

    // The texts of the two construction errors; the trailing backquote is part of them.
    static inline const QString NO_RESULT_CALLBACK = QStringLiteral("onResult must be included in constructor.`");
    static inline const QString NO_FAULT_CALLBACK = QStringLiteral("onFault must be included in constructor.`");

    // Throws std::invalid_argument (onResult first) when a callback is missing. A data value that is
    // not a true value (none, empty text, 0, false) becomes a new empty record.
    ServiceEvent(QString type, std::any data, ResultCallback onResult, FaultCallback onFault);

    const ResultCallback& onResult() const { return onResult_; }
    const FaultCallback& onFault() const { return onFault_; }

    const std::any& data() const { return *data_; }
    void setData(std::any data) { data_ = std::make_shared<std::any>(std::move(data)); }
    // The data as T, or null when it is of another type.
    template <class T>
    T* dataAs() {
        return std::any_cast<T>(data_.get());
    }
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(data_.get());
    }
    // The data as a plain record (the usual case), or null. Keys may be added before dispatch.
    Json* record() { return dataAs<Json>(); }
    const Json* record() const { return dataAs<Json>(); }

    // clang-format off
#define CALDMERE_SERVICE_TYPE(constant, name) static inline const QString constant = QStringLiteral("ServiceEvent::" name);
    CALDMERE_SERVICE_TYPE(BUY_COLLECTION_ITEM, "buyCollectionItem")
    CALDMERE_SERVICE_TYPE(CONVERT_TOKENS_TO_COINS, "convertTokensToCoins")
    CALDMERE_SERVICE_TYPE(GET_FRIENDS, "getFriends")
    CALDMERE_SERVICE_TYPE(GET_ONLINE_FRIEND_IDS, "getOnlineFriendIds")
    CALDMERE_SERVICE_TYPE(REGISTER_FRIENDS_INVITE, "registerFriendsInvite")
    CALDMERE_SERVICE_TYPE(GET_MESSAGES, "getMessages")
    CALDMERE_SERVICE_TYPE(SEND_GIFT, "sendGift")
    CALDMERE_SERVICE_TYPE(NOTIFY_SUCCESS_FB_SEND_GIFT, "notifySuccessFBSendGift")
    CALDMERE_SERVICE_TYPE(NOTIFY_SUCCESS_ACCEPT_AND_SEND_GIFT, "notifySuccessAcceptAndSendGift")
    CALDMERE_SERVICE_TYPE(ACCEPT_GIFT, "acceptGift")
    CALDMERE_SERVICE_TYPE(ACCEPT_GIFT_AND_THANK, "acceptGiftAndThank")
    CALDMERE_SERVICE_TYPE(REQUEST_GIFT, "requestGift")
    CALDMERE_SERVICE_TYPE(SKIP_TUTORIAL, "skipTutorial")
    CALDMERE_SERVICE_TYPE(COMPLETE_TUTORIAL, "completeTutorial")
    CALDMERE_SERVICE_TYPE(SHARE_VERSE, "shareVerse")
    CALDMERE_SERVICE_TYPE(GET_PROFILE, "getProfile")
    CALDMERE_SERVICE_TYPE(GET_VARIABLE_PURCHASE_SERVICES, "getVariablePurchaseServices")
    CALDMERE_SERVICE_TYPE(GET_CURRENT_ROUND_STATE, "getCurrentRoundState")
    CALDMERE_SERVICE_TYPE(GET_STORIES, "getStories")
    CALDMERE_SERVICE_TYPE(REQUEST_TAVLO_TOKEN, "requestTavloToken")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_FACEBOOK_USER, "loginAsFacebookUser")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_TAVLO_USER, "loginAsTavloUser")
    CALDMERE_SERVICE_TYPE(CONVERT_GUEST_TO_TAVLO_USER, "convertGuestToTavloUser")
    CALDMERE_SERVICE_TYPE(TAVLO_GUEST_UPGRADE_FLOW, "tavloGuestUpgradeFlow")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_QEB_USER, "loginAsQEBUser")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_ZURVO_USER, "loginAsZurvoUser")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_STANDALONE_USER, "loginAsStandaloneUser")
    CALDMERE_SERVICE_TYPE(LOGIN_AS_GUEST_USER, "loginAsGuestUser")
    CALDMERE_SERVICE_TYPE(DAILY_TIMER_CLAIM_REWARDS, "dailyTimerClaimRewards")
    CALDMERE_SERVICE_TYPE(GET_DAILY_BONUS_STATUS, "getDailyBonusStatus")
    CALDMERE_SERVICE_TYPE(CHECK_UNIQUE_ID, "checkUniqueId")
    CALDMERE_SERVICE_TYPE(FIX_CARD, "fixCard")
    CALDMERE_SERVICE_TYPE(UPDATE_EMAIL, "updateEmail")
    // The batch loads other than the friend data drop the word "batched"; "Level" is singular.
    CALDMERE_SERVICE_TYPE(BATCHED_LOAD_STORE_PACKAGES, "loadStorePackages")
    CALDMERE_SERVICE_TYPE(BATCHED_LOAD_USER_STATIC_DATA, "loadUserStaticData")
    CALDMERE_SERVICE_TYPE(BATCHED_LOAD_LEVELS_AND_PROFILE, "loadLevelAndProfile")
    CALDMERE_SERVICE_TYPE(BATCHED_LOAD_FRIEND_DATA, "batchedLoadFriendData")
    CALDMERE_SERVICE_TYPE(START_SURVEY, "startSurvey")
    CALDMERE_SERVICE_TYPE(ANSWER_SURVEY, "answerSurvey")
    CALDMERE_SERVICE_TYPE(GET_SETTINGS, "getSettings")
    CALDMERE_SERVICE_TYPE(SAVE_SETTINGS, "saveSettings")
    CALDMERE_SERVICE_TYPE(GET_THIRDPARTY_CURRENCY_BALANCE, "getThirdPartyCurrencyBalance")
    CALDMERE_SERVICE_TYPE(PURCHASE_WITH_THIRDPARTY_CURRENCY, "purchaseWith3rdPartyCurrency")
    CALDMERE_SERVICE_TYPE(CALL_BINGO, "callBingo")
    CALDMERE_SERVICE_TYPE(CHAT, "chat")
    CALDMERE_SERVICE_TYPE(EVALUATE_RESULTS, "evaluateResults")
    CALDMERE_SERVICE_TYPE(EXIT_ROOM, "exitRoom")
    CALDMERE_SERVICE_TYPE(EXIT_GAME, "exitGame")
    CALDMERE_SERVICE_TYPE(FREE_ENTRY, "freeEntry")
    CALDMERE_SERVICE_TYPE(GET_LOBBIES, "getLobbies")
    CALDMERE_SERVICE_TYPE(GET_CITIES, "getCities")
    CALDMERE_SERVICE_TYPE(FIX_CARDS, "getRightDaubs")
    CALDMERE_SERVICE_TYPE(JOIN_CITY, "joinCity")
    CALDMERE_SERVICE_TYPE(JOIN_ROOM, "joinRoom")
    CALDMERE_SERVICE_TYPE(OPEN_TREASURE_CHESTS, "openTreasureChests")
    CALDMERE_SERVICE_TYPE(PURCHASE_CARDS, "purchaseCards")
    // Two different requests: the race one has a lower-case "u".
    CALDMERE_SERVICE_TYPE(USE_POWER_UP, "usePowerUp")
    CALDMERE_SERVICE_TYPE(USE_RACE_POWER_UP, "usePowerup")
    // The daily prize game's two requests carry no prefix.
    static inline const QString DPG_PLAY = QStringLiteral("dpg:play");
    static inline const QString DPG_GET_GAME = QStringLiteral("dpg:getGame");
    CALDMERE_SERVICE_TYPE(PING, "ping")
    CALDMERE_SERVICE_TYPE(OPENGRAPH_BINGO, "opengraphBingo")
    CALDMERE_SERVICE_TYPE(INVITE_FRIENDS, "inviteFriends")
    CALDMERE_SERVICE_TYPE(TAVLO_POST_TO_WALL, "tavloPostToWall")
    CALDMERE_SERVICE_TYPE(SYSTEM_SEND_SUPPORT_EMAIL, "systemSendSupportEmail")
    CALDMERE_SERVICE_TYPE(PAIR_WITH_SECONDARY_DEVICE, "pairWithSecondaryDevice")
    CALDMERE_SERVICE_TYPE(SLOTS_SPIN, "slotsSpin")
    CALDMERE_SERVICE_TYPE(JOIN_SLOTS_CITY, "joinSlotsCity")
    CALDMERE_SERVICE_TYPE(GET_JACKPOT_STATUS, "getJackpotStatus")
    CALDMERE_SERVICE_TYPE(GET_TOURNAMENT_LEADERBOARD, "getTournamentLeaderboard")
    CALDMERE_SERVICE_TYPE(ATTRIBUTION_TRACKING, "attributionTracking")
#undef CALDMERE_SERVICE_TYPE
    // clang-format on

protected:
    // Makes this event hold the very data object of another, so that changes show through both.
    void shareDataOf(const ServiceEvent& other) { data_ = other.data_; }

private:
    ResultCallback onResult_;
    FaultCallback onFault_;
    // Held by reference, so that a store event's alternate copy shares one record with it.
    std::shared_ptr<std::any> data_;
};

}  // namespace caldmere
