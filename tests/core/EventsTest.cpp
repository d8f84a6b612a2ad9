/*
 * Pins down the contract of the bus events: their type strings, constructor checks, default
 * values, flags and copying. The first tests compare type strings across all families, since
 * listeners and commands are found by those strings. The others build events directly, without a
 * bus, and inspect their fields and payloads. Helpers supply harmless callbacks, because service
 * and store events refuse to be built without them, and turn a constructor's exception into text
 * that can be compared. The store event test also sets the static user id in Model and resets it
 * at both ends.
 */
#include "core/events/AMQPEvent.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/CityEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/ExternalInterfaceEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/NavigationEvent.h"
#include "core/events/NumberDaubEvent.h"
#include "core/events/PopupEvent.h"
#include "core/events/PopupQueueEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/events/RatingEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/SettingsEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/ThirdPartyEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/events/UserEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/PowerupVO.h"
#include "core/util/Model.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QStringList>

using namespace caldmere;

namespace {

// Stands in where a result callback is required but its effect does not matter. It must be a real
// callable, since an empty one is refused by the constructor.
ServiceEvent::ResultCallback ignoreResult() {
    return [](const Json&) {};
}
// The counterpart for faults. Unlike the result callback it has to return a text.
ServiceEvent::FaultCallback silentFault() {
    return [](const ServiceFault&) { return QStringLiteral("Silent fail."); };
}

// The message of the error that a construction throws, or the empty text when it throws none.
template <class Make>
QString constructionError(Make make) {
    // Only invalid_argument is turned into text. Any other exception passes through and fails the
    // calling test, so a wrong exception type cannot be mistaken for the expected message.
    try {
        make();
    } catch (const std::invalid_argument& error) {
        return QString::fromStdString(error.what());
    }
    // An empty text means that nothing was thrown. An error with an empty message would look the
    // same, so callers compare against a full message wherever they expect a failure.
    return {};
}

// Every type string of every family of the bus.
QStringList allTypeStrings() {
    // clang-format off
    QStringList types = {
        // ServiceEvent
        ServiceEvent::BUY_COLLECTION_ITEM, ServiceEvent::CONVERT_TOKENS_TO_COINS, ServiceEvent::GET_FRIENDS,
        ServiceEvent::GET_ONLINE_FRIEND_IDS, ServiceEvent::REGISTER_FRIENDS_INVITE, ServiceEvent::GET_MESSAGES,
        ServiceEvent::SEND_GIFT, ServiceEvent::NOTIFY_SUCCESS_FB_SEND_GIFT,
        ServiceEvent::NOTIFY_SUCCESS_ACCEPT_AND_SEND_GIFT, ServiceEvent::ACCEPT_GIFT,
        ServiceEvent::ACCEPT_GIFT_AND_THANK, ServiceEvent::REQUEST_GIFT, ServiceEvent::SKIP_TUTORIAL,
        ServiceEvent::COMPLETE_TUTORIAL, ServiceEvent::SHARE_VERSE, ServiceEvent::GET_PROFILE,
        ServiceEvent::GET_VARIABLE_PURCHASE_SERVICES, ServiceEvent::GET_CURRENT_ROUND_STATE, ServiceEvent::GET_STORIES,
        ServiceEvent::REQUEST_TAVLO_TOKEN, ServiceEvent::LOGIN_AS_FACEBOOK_USER, ServiceEvent::LOGIN_AS_TAVLO_USER,
        ServiceEvent::CONVERT_GUEST_TO_TAVLO_USER, ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW,
        ServiceEvent::LOGIN_AS_QEB_USER, ServiceEvent::LOGIN_AS_ZURVO_USER, ServiceEvent::LOGIN_AS_STANDALONE_USER,
        ServiceEvent::LOGIN_AS_GUEST_USER, ServiceEvent::DAILY_TIMER_CLAIM_REWARDS,
        ServiceEvent::GET_DAILY_BONUS_STATUS, ServiceEvent::CHECK_UNIQUE_ID, ServiceEvent::FIX_CARD,
        ServiceEvent::UPDATE_EMAIL, ServiceEvent::BATCHED_LOAD_STORE_PACKAGES,
        ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA, ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE,
        ServiceEvent::BATCHED_LOAD_FRIEND_DATA, ServiceEvent::START_SURVEY, ServiceEvent::ANSWER_SURVEY,
        ServiceEvent::GET_SETTINGS, ServiceEvent::SAVE_SETTINGS, ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE,
        ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY, ServiceEvent::CALL_BINGO, ServiceEvent::CHAT,
        ServiceEvent::EVALUATE_RESULTS, ServiceEvent::EXIT_ROOM, ServiceEvent::EXIT_GAME, ServiceEvent::FREE_ENTRY,
        ServiceEvent::GET_LOBBIES, ServiceEvent::GET_CITIES, ServiceEvent::FIX_CARDS, ServiceEvent::JOIN_CITY,
        ServiceEvent::JOIN_ROOM, ServiceEvent::OPEN_TREASURE_CHESTS, ServiceEvent::PURCHASE_CARDS,
        ServiceEvent::USE_POWER_UP, ServiceEvent::USE_RACE_POWER_UP, ServiceEvent::DPG_PLAY,
        ServiceEvent::DPG_GET_GAME, ServiceEvent::PING, ServiceEvent::OPENGRAPH_BINGO, ServiceEvent::INVITE_FRIENDS,
        ServiceEvent::TAVLO_POST_TO_WALL, ServiceEvent::SYSTEM_SEND_SUPPORT_EMAIL,
        ServiceEvent::PAIR_WITH_SECONDARY_DEVICE, ServiceEvent::SLOTS_SPIN, ServiceEvent::JOIN_SLOTS_CITY,
        ServiceEvent::GET_JACKPOT_STATUS, ServiceEvent::GET_TOURNAMENT_LEADERBOARD, ServiceEvent::ATTRIBUTION_TRACKING,
        // StoreEvent
        StoreEvent::CONVERT_TOKENS, StoreEvent::EARN_FREE_TOKENS, StoreEvent::NOT_ENOUGH_TOKENS,
        StoreEvent::NOT_ENOUGH_COINS, StoreEvent::PURCHASE_COINS, StoreEvent::PURCHASE_COLLECTION_ITEM,
        StoreEvent::PURCHASE_POWERUPS, StoreEvent::PURCHASE_KEYS, StoreEvent::PURCHASE_TOKENS,
        StoreEvent::PURCHASE_RESET, StoreEvent::PURCHASE_PLAY_AGAIN, StoreEvent::PURCHASE_PROMO,
        StoreEvent::PURCHASE_EXTERNAL_CURRENCY, StoreEvent::PURCHASE_SUCCESSFUL, StoreEvent::PURCHASE_ERROR,
        StoreEvent::PURCHASE_BOOSTS, StoreEvent::GIVEAWAY_PRODUCT, StoreEvent::DPG_REBUY_WITH_EXTERNAL_CURRENCY,
        StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE,
        // ServiceResultEvent
        ServiceResultEvent::LEVELS_LOADED, ServiceResultEvent::PROFILE_LOADED, ServiceResultEvent::ACHIEVEMENTS_LOADED,
        ServiceResultEvent::GIFTS_LOADED, ServiceResultEvent::MESSAGES_LOADED,
        ServiceResultEvent::CITY_COLLECTIONS_LOADED, ServiceResultEvent::KEYS_PACKAGES_LOADED,
        ServiceResultEvent::POWER_UPS_PACKAGES_LOADED, ServiceResultEvent::BINGO_POWER_UPS_PACKAGES_LOADED,
        ServiceResultEvent::COIN_PACKAGES_LOADED, ServiceResultEvent::PROMO_PACKAGES_LOADED,
        ServiceResultEvent::TOKEN_PACKAGES_LOADED, ServiceResultEvent::BOOST_PACKAGES_LOADED,
        ServiceResultEvent::THIRD_PARTY_CURRENCY_PACKAGES_LOADED, ServiceResultEvent::FRIENDS_LOADED,
        ServiceResultEvent::BILLBOARDS_LIST_LOADED, ServiceResultEvent::DPG_GAME_LOADED,
        ServiceResultEvent::POWER_UPS_LOADED, ServiceResultEvent::FRIEND_PROFILE_LOADED,
        ServiceResultEvent::FRIEND_ACHIEVEMENTS_LOADED, ServiceResultEvent::FRIEND_COLLECTIONS_LOADED,
        ServiceResultEvent::SETTINGS_LOADED, ServiceResultEvent::JACKPOT_STATUS_LOADED,
        // BGameEvent
        BGameEvent::BULK_CALL_BINGO, BGameEvent::CARD_ADDED, BGameEvent::CARD_PLAY_AGAIN, BGameEvent::CONNECT_TO_ROOM,
        BGameEvent::CONNECTED_TO_ROOM, BGameEvent::DAILY_TIMER_FINISHED, BGameEvent::DAUBED_NUMBER,
        BGameEvent::DISPLAY_POWERUP_TARGETING, BGameEvent::END, BGameEvent::ENTER_GAME_ROOM, BGameEvent::ENTER_LOBBY,
        BGameEvent::EVALUATE_RESULTS, BGameEvent::EXIT_ROOM, BGameEvent::INITIALIZE, BGameEvent::INSTANT_WIN,
        BGameEvent::OPEN_CHESTS, BGameEvent::SYNC_PAYOUTS, BGameEvent::WAYS_TO_WIN, BGameEvent::SHARE_WIN,
        BGameEvent::CHECK_FOR_RATING, BGameEvent::GAME_OVER, BGameEvent::BINGOS_LEFT_URGENCY,
        BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY, BGameEvent::POP_UP_ACHIEVEMENT, BGameEvent::RACE_PROGRESS_CHANGED,
        BGameEvent::ROUND_START, BGameEvent::GET_CURRENT_ROUND_STATE, BGameEvent::SHOW_ERROR_POPUP,
        BGameEvent::ME_RECEIVED_POWER_UP, BGameEvent::OTHER_PLAYER_RECEIVED_POWER_UP, BGameEvent::POWER_UP_USED_ON_ME,
        BGameEvent::OSTREL_USED_ON_ME, BGameEvent::POWER_UP_EXPIRED, BGameEvent::FIX_CARDS,
        BGameEvent::IN_GAME_POWER_UPS_PURCHASE, BGameEvent::DISPLAY_LINK_EMAIL_POPUP, BGameEvent::DISPLAY_SURVEY_POPUP,
        BGameEvent::ACTIVATE_NEXT_THREE_BALL_POWER_UP, BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP,
        BGameEvent::NEXT_THREE_BALL_POWER_UP_PROGRESS, BGameEvent::DISPLAY_LEVEL_UP_POPUP, BGameEvent::GO_TO_ROOM,
        BGameEvent::CHAT_FOCUS_IN, BGameEvent::CHAT_FOCUS_OUT, BGameEvent::DISPLAY_STORE_POPUP,
        BGameEvent::DISPLAY_PROFILE_POPUP, BGameEvent::NAVIGATION_BACK, BGameEvent::BACK_TO_PURCHASE_STATE,
        BGameEvent::UPDATE_PROFILE_WITH_USER_VO, BGameEvent::DAUB_ALERT, BGameEvent::AUTO_BINGO,
        BGameEvent::SIMULATE_NUMBER_CALL, BGameEvent::ROUND_STATE_RECEIVED,
        BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION, BGameEvent::DISPLAY_FRIENDS_PERMISSIONS_POPUP,
        BGameEvent::FACEBOOK_ASK_FRIENDS_PERMISSION, BGameEvent::PRELOAD_COLLECTION_ITEMS,
        BGameEvent::PRELOAD_CLASSIC_SLOT_ASSETS, BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS,
        // BingoStateEvent
        BingoStateEvent::GAME_CONNECTING, BingoStateEvent::CONNECTED, BingoStateEvent::CONNECT_FAILED,
        BingoStateEvent::LOADING, BingoStateEvent::LOADED, BingoStateEvent::ENTERING_LOBBY,
        BingoStateEvent::ENTERED_LOBBY, BingoStateEvent::CLASSIC_SLOTS_CONNECTING,
        BingoStateEvent::ENTERED_CLASSIC_SLOTS, BingoStateEvent::ENTERED_ROOM, BingoStateEvent::EXITING_ROOM,
        BingoStateEvent::PURCHASED_CARDS, BingoStateEvent::ROUND_RUNNING_WITH_CARDS,
        BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS,
        BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS,
        BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS, BingoStateEvent::ROUND_ENDING_WITH_CARDS,
        BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS, BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS,
        BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS, BingoStateEvent::COUNTDOWN_WITH_CARDS,
        BingoStateEvent::COUNTDOWN_WITHOUT_CARDS,
        // CardEvent, NumberDaubEvent
        CardEvent::SHOWING_CARDS, CardEvent::PURCHASE_CARDS, CardEvent::ENABLE_PURCHASE, CardEvent::DISABLE_PURCHASE,
        CardEvent::CARD_SELECTED, CardEvent::NOTIFY_UNDAUBED_CALLS, CardEvent::NUMBER_DAUB_ALERTED,
        NumberDaubEvent::CLICK,
        // SlotsEvent
        SlotsEvent::OPEN_PAYOUTS_POPUP, SlotsEvent::CONNECTING, SlotsEvent::START_SPIN,
        SlotsEvent::STOP_SPIN_ANIMATION, SlotsEvent::SPIN_FINISHED, SlotsEvent::FREE_SPIN_STARTED,
        SlotsEvent::SPIN_FAULT, SlotsEvent::SHOW_BIG_WIN, SlotsEvent::ERROR, SlotsEvent::MANUAL_STOP_SPIN,
        SlotsEvent::FULL_VIEW_READY, SlotsEvent::VIEW_NOT_READY, SlotsEvent::VIEW_INITIALIZING,
        SlotsEvent::REQUEST_VIEW_STATUS,
        // DailyBonusEvent
        DailyBonusEvent::DISPLAY_POPUP, DailyBonusEvent::DISPLAY_PRE_BONUS_POPUP,
        // AMQPEvent
        AMQPEvent::CONNECTED, AMQPEvent::MESSAGE_RECEIVED, AMQPEvent::CONNECTION_FAILURE, AMQPEvent::RECONNECTION,
        AMQPEvent::LOG, AMQPEvent::SEND_PING, AMQPEvent::PING_LOST, AMQPEvent::SOCKET_DATA_ERROR,
        AMQPEvent::NOTIFICATION_RECEIVED, AMQPEvent::ACHIEVEMENT_RECEIVED, AMQPEvent::BINGO_CALLED,
        AMQPEvent::GAME_CHAT, AMQPEvent::GAME_NUMBER_CALLED, AMQPEvent::GAME_STATUS, AMQPEvent::USER_BOUGHT_CARDS,
        AMQPEvent::USER_LEVELED_UP, AMQPEvent::USER_USED_NORMAL_POWER_UP, AMQPEvent::USER_RECEIVED_CARDS,
        AMQPEvent::NEW_INBOX_MESSAGE, AMQPEvent::DISPLAY_BILLBOARD, AMQPEvent::TOURNAMENT_STATUS,
        AMQPEvent::USER_FINISHED_TOURNAMENT, AMQPEvent::PING_RECEIVED,
        // StartupEvent
        StartupEvent::CHECK_DEVICE_ID, StartupEvent::INIT_THIRD_PARTY_ACHIEVEMENTS, StartupEvent::GET_FACEBOOK_USER,
        StartupEvent::REQUEST_LOGIN_INTERFACE, StartupEvent::BEGIN_FACEBOOK_LOGIN_EXTERNAL,
        StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL, StartupEvent::BEGIN_TAVLO_LOGIN_EXTERNAL,
        StartupEvent::BEGIN_GUEST_LOGIN_INTERNAL, StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE,
        StartupEvent::FACEBOOK_LOGIN_SUCCESS, StartupEvent::GUEST_LOGIN_SUCCESS, StartupEvent::ZURVO_LOGIN_SUCCESS,
        StartupEvent::TAVLO_LOGIN_SUCCESS, StartupEvent::FACEBOOK_LOGIN_FAIL, StartupEvent::GUEST_LOGIN_FAIL,
        StartupEvent::ZURVO_LOGIN_FAIL, StartupEvent::TAVLO_LOGIN_FAIL, StartupEvent::BEGIN_BINGO_LOGIN,
        StartupEvent::BINGO_LOGIN_FAIL, StartupEvent::BINGO_LOGIN_SUCCESS, StartupEvent::LOGOUT_AND_RESET,
        StartupEvent::REQUEST_GOTO_LOBBY, StartupEvent::SHOW_WELCOME_POPUP, StartupEvent::SHOW_WELCOME_OFFER,
        StartupEvent::SHOW_SALE_OFFER, StartupEvent::STARTUP_MANAGER_FINISHED, StartupEvent::REQUEST_TRACKING_SESSION,
        StartupEvent::CLOSE_TRACKING_SESSION, StartupEvent::INIT_GAMETHRIVE,
        StartupEvent::CHECK_FOR_UNFINISHED_TRANSACTIONS,
        // ApplicationEvent
        ApplicationEvent::INITIALIZE, ApplicationEvent::ACTIVATE, ApplicationEvent::DEACTIVATE, ApplicationEvent::EXIT,
        ApplicationEvent::REQUEST_WAKE_LOCK, ApplicationEvent::REMOVE_WAKE_LOCK,
        // TutorialStateEvent (its two tutorial kinds are data, not types)
        TutorialStateEvent::BUY_CARD, TutorialStateEvent::BINGO, TutorialStateEvent::END_OF_GAME_CHESTS,
        TutorialStateEvent::JOIN_TUTORIAL_ROOM_ACTION, TutorialStateEvent::TUTORIAL_EXPLANATION_PROMPT,
        TutorialStateEvent::BUY_CARDS_ACTION, TutorialStateEvent::BINGO_BALLS_PROMPT,
        TutorialStateEvent::BINGO_BALL_1_SHOW, TutorialStateEvent::BINGO_BALL_1_ACTION,
        TutorialStateEvent::BINGO_BALL_2_SHOW, TutorialStateEvent::BINGO_BALL_2_ACTION,
        TutorialStateEvent::FIND_BUBBLE_PROMPT, TutorialStateEvent::BINGO_BALL_3_SHOW,
        TutorialStateEvent::BINGO_BALL_3_ACTION, TutorialStateEvent::POWER_UP_ACTION,
        TutorialStateEvent::CALL_BINGO_ACTION, TutorialStateEvent::END_OF_GAME_SHOW,
        TutorialStateEvent::TUTORIAL_COMPLETED_PROMPT, TutorialStateEvent::DAILY_VERSE_PROMPT,
        TutorialStateEvent::BACK_TO_LOBBY_ACTION, TutorialStateEvent::PLAY_ACTION, TutorialStateEvent::FINISH,
        TutorialStateEvent::JOIN_TUTORIAL_ROOM, TutorialStateEvent::SHOW_BOUGHT_CARDS,
        TutorialStateEvent::SHOW_BINGO_BALL, TutorialStateEvent::ACTIVATE_SLOTS_TUTORIAL,
        TutorialStateEvent::OPEN_SLOTS_ACTION, TutorialStateEvent::SLOTS_FINISH,
        TutorialStateEvent::CHECK_SLOTS_TUTORIAL_AVAILABILITY, TutorialStateEvent::STEP_COMPLETED,
        TutorialStateEvent::SKIP_TUTORIAL,
        // TutorialEvent
        TutorialEvent::SHOW_DPG, TutorialEvent::SHOW_PLAY, TutorialEvent::SHOW_BUY_CARDS, TutorialEvent::SHOW_POWER_UP,
        TutorialEvent::STEP_COMPLETED, TutorialEvent::FINISHED,
        // FacebookAppEvent
        FacebookAppEvent::LOG_FLASH_LOADED_SUCCESSFULLY, FacebookAppEvent::LOG_FLASH_FAILED_LOADING,
        FacebookAppEvent::FIRST_PLAY, FacebookAppEvent::LEVEL_UP, FacebookAppEvent::ENTER_CITY,
        FacebookAppEvent::PURCHASE_CARDS, FacebookAppEvent::NOT_ENOUGH_TOKENS, FacebookAppEvent::INITIATE_PURCHASE,
        FacebookAppEvent::TUTORIAL_WELCOME_POPUP_PASSED, FacebookAppEvent::TUTORIAL_EXPLANATION_PASSED,
        FacebookAppEvent::TUTORIAL_BOUGHT_CARD, FacebookAppEvent::TUTORIAL_BALL_EXPLANATION_PASSED,
        FacebookAppEvent::TUTORIAL_FIRST_NUMBER_CLICKED, FacebookAppEvent::TUTORIAL_SECOND_NUMBER_CLICKED,
        FacebookAppEvent::TUTORIAL_BUBBLE_EXPLANATION_PASSED, FacebookAppEvent::TUTORIAL_THIRD_NUMBER_CLICKED,
        FacebookAppEvent::TUTORIAL_POWER_UP_ACTIVATED, FacebookAppEvent::TUTORIAL_BINGO_CALLED,
        FacebookAppEvent::TUTORIAL_DAILY_VERSE_PASSED, FacebookAppEvent::TUTORIAL_EOG_PAYOUTS_PASSED,
        FacebookAppEvent::TUTORIAL_EOG_BUBBLES_POPPED, FacebookAppEvent::TUTORIAL_EOG_ACHIEVEMENT_PASSED,
        FacebookAppEvent::TUTORIAL_FINISHED, FacebookAppEvent::TUTORIAL_SKIPPED,
        FacebookAppEvent::TUTORIAL_COMPLETED_PROMPT_PASSED,
        // TrackingEvent, ExternalInterfaceEvent, ThirdPartyEvent
        TrackingEvent::TRACK, ExternalInterfaceEvent::LIKE_US, ExternalInterfaceEvent::PURCHASE,
        ExternalInterfaceEvent::PURCHASE_OFFERS_BINGO, ExternalInterfaceEvent::REPORT_ERROR,
        ExternalInterfaceEvent::ADD_CALLBACK, ExternalInterfaceEvent::GET_INVITABLE_FRIENDS,
        ThirdPartyEvent::LOAD_3RD_PARTY_ACHIEVEMENTS, ThirdPartyEvent::SHOW_3RD_PARTY_UI,
        ThirdPartyEvent::SUBMIT_3RD_PARTY_ACHIEVEMENT, ThirdPartyEvent::REPORT_3RD_PARTY_SCORE,
        // LobbyEvent (its three lobby ids are data), CityEvent, NavigationEvent, UserEvent
        LobbyEvent::LOBBY_CHANGE, LobbyEvent::SHOW_LEARN_MORE, CityEvent::CHANGE_NEXT, CityEvent::CHANGE_PREV,
        CityEvent::CHANGE_FOR_LEVEL, CityEvent::CHANGE_HIGHEST, CityEvent::CHANGE_COMPLETE, NavigationEvent::PROFILE,
        NavigationEvent::STORE, NavigationEvent::CITY, NavigationEvent::CITY_FOR_LEVEL, NavigationEvent::GAME_ROOM,
        UserEvent::AWARDED, UserEvent::USER_ACCOUNT_UPGRADED,
        // DPGEvent, MusicEvent
        DPGEvent::DISPLAY_POPUP, DPGEvent::RE_BUY_SPIN, DPGEvent::START_SPIN, DPGEvent::STOP_SPIN,
        DPGEvent::ACTION_BUTTON_CLICK, DPGEvent::SPIN_REWARD_RECEIVED, DPGEvent::STATE_UPDATE,
        DPGEvent::UPDATE_MODEL_WITH_WINNINGS, MusicEvent::STOP, MusicEvent::PLAY, MusicEvent::MUTE, MusicEvent::UNMUTE,
        MusicEvent::MUTE_TEMPORARY, MusicEvent::UNMUTE_TEMPORARY,
        // BillboardEvent (its trigger names are data), PostcardEvent
        BillboardEvent::SHOW, BillboardEvent::SHOW_BILLBOARD, BillboardEvent::CHECK_AVAILABILITY,
        BillboardEvent::TRIGGER, BillboardEvent::PURCHASE_SUBSCRIPTION, BillboardEvent::PURCHASE_PRODUCT,
        BillboardEvent::GIVEAWAY_PRODUCT, PostcardEvent::EARNED, PostcardEvent::SHOW, PostcardEvent::PURCHASED,
        PostcardEvent::SELECTED, PostcardEvent::RESET, PostcardEvent::END_BUYING_STATE,
        // FriendsEvent
        FriendsEvent::DOCK_ITEM_SELECTED, FriendsEvent::SHOW_INVITE_FRIENDS_POPUP, FriendsEvent::SEND_INVITATION,
        FriendsEvent::LOAD_USER_DATA, FriendsEvent::INVITE_FRIEND_ITEM_RENDERER_CLICK, FriendsEvent::INBOX_ICON_CLICK,
        FriendsEvent::INBOX_ACCEPT_CLICK, FriendsEvent::INBOX_ACCEPT_AND_SEND_CLICK,
        FriendsEvent::MESSAGES_COUNT_UPDATE, FriendsEvent::GIFT_FRIEND_CLICK, FriendsEvent::SHOW_SEND_GIFT_POPUP,
        FriendsEvent::GIFT_TYPE_SELECTED, FriendsEvent::REQUEST_KEY_GIFT, FriendsEvent::REQUEST_POWER_UP_GIFT,
        FriendsEvent::SUCCESS_INVITE,
        // RatingEvent, RewardedActivityEvent, SettingsEvent, PopupEvent, PopupQueueEvent
        RatingEvent::SHOW_LOCAL_RATING_PROMPT, RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT,
        RatingEvent::SHOW_EXTERNAL_RATING_PROMPT, RewardedActivityEvent::WATCH_VIDEO_REQUEST,
        RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY, RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE,
        RewardedActivityEvent::VIDEO_REWARD_RECEIVED, RewardedActivityEvent::REQUEST_MUSIC_MUTING,
        RewardedActivityEvent::REQUEST_MUSIC_UNMUTING, SettingsEvent::OPEN, SettingsEvent::TOGGLE_SOUNDEFFECTS,
        PopupEvent::CANCEL, PopupEvent::CLOSE, PopupEvent::CONFIRM, PopupEvent::OPEN, PopupEvent::SHARE,
        PopupEvent::OVERLAY_COMPLETED, PopupQueueEvent::POPUP_ADDED, PopupQueueEvent::POPUP_REMOVED,
        PopupQueueEvent::QUEUE_EMPTIED,
        // ModelUpdateEvent
        ModelUpdateEvent::ACHIEVEMENT_MODEL, ModelUpdateEvent::FRIEND_ACHIEVEMENT_MODEL,
        ModelUpdateEvent::BINGO_STATE_MODEL, ModelUpdateEvent::CALLED_NUMBERS_MODEL,
        ModelUpdateEvent::COLLECTION_MODEL, ModelUpdateEvent::CONFIGURATION_MODEL, ModelUpdateEvent::CURRENCY_MODEL,
        ModelUpdateEvent::DPG_MODEL, ModelUpdateEvent::DAILY_BONUS_MODEL, ModelUpdateEvent::GAME_CARDS_MODEL,
        ModelUpdateEvent::GAME_MODEL, ModelUpdateEvent::GAME_ROOM_MODEL, ModelUpdateEvent::LEVEL_MODEL,
        ModelUpdateEvent::POSTCARD_MODEL, ModelUpdateEvent::POWERUP_MODEL, ModelUpdateEvent::PROFILE_MODEL,
        ModelUpdateEvent::SESSION_MODEL, ModelUpdateEvent::STARTUP_SEQUENCE_MODEL, ModelUpdateEvent::STORE_MODEL,
        ModelUpdateEvent::WINNER_MODEL, ModelUpdateEvent::LOBBY_MODEL, ModelUpdateEvent::FRIENDS_MODEL,
        ModelUpdateEvent::FRIEND_PROFILE_MODEL, ModelUpdateEvent::FRIEND_COLLECTION_MODEL,
        ModelUpdateEvent::GIFTS_MODEL, ModelUpdateEvent::MESSAGES_MODEL, ModelUpdateEvent::SECONDARY_DEVICE_MODEL,
        ModelUpdateEvent::REWARDED_ACTIVITY_MODEL, ModelUpdateEvent::PACKAGE_MODEL,
        ModelUpdateEvent::SLOTS_GAME_ROOM_MODEL, ModelUpdateEvent::JACKPOT_MODEL, ModelUpdateEvent::BOOSTS_MODEL,
        ModelUpdateEvent::THIRDPARTY_CURRENCY_MODEL, ModelUpdateEvent::TOURNAMENT_LEADERBOARD_MODEL,
    };
    // clang-format on
    // PowerupEvent: one type per kind, none, the bingo kinds and the race kinds, and the race
    // mode's targeting type under the same prefix.
    for (qint32 kind = 1010; kind <= 1018; ++kind) types << PowerupEvent::getType(kind);
    // Walks the numbers from VORNIB to TIZZLE, so it relies on the race kinds being consecutive. A
    // kind added outside these bounds has to be added here as well, or its type string goes
    // unchecked.
    for (qint32 kind = PowerupVO::VORNIB; kind <= PowerupVO::TIZZLE; ++kind) types << PowerupEvent::getType(kind);
    // The missing kind has a type of its own, "PowerupEvent::-1", and the targeting type is built
    // from the same prefix, so both could collide with a numbered kind and belong in the list.
    types << PowerupEvent::getType(PowerupVO::NULL_KIND) << PowerupEvent::prefix + QStringLiteral("target");
    return types;
}

}  // namespace

// Subscriptions and command mappings are keyed by these strings, so a string used by two constants
// would make one event answer to both. A new constant is covered only once it is added to the list
// above.
TEST(Events, EveryTypeStringIsDistinctAcrossFamilies) {
    const QStringList types = allTypeStrings();
    // Comparison is case-sensitive, so "ServiceEvent::usePowerUp" and "ServiceEvent::usePowerup"
    // count as two different types.
    QHash<QString, int> seen;
    for (const QString& type : types) {
        EXPECT_FALSE(type.isEmpty());
        // A missing key starts at 0, so the first sight of a string gives 1 and passes. A second
        // sight gives 2, and the message then names the string that is shared.
        EXPECT_EQ(++seen[type], 1) << "used twice: " << type.toStdString();
    }
}

// The strings cannot be worked out from the constants' names. FIX_CARDS is "getRightDaubs",
// GAME_NUMBER_CALLED has no family prefix, and the application events carry their prefix twice.
// Tidying up such a string to match its name changes what listeners and senders have to agree on,
// and this test is there to catch that.
TEST(Events, TypeStringsAreExactAsTheSystemWritesThem) {
    // Besides event types, the table holds a few plain data values, such as the two tutorial
    // kinds, a lobby id and the billboard triggers. Those are left out of the distinctness list
    // because they are not dispatched as types.
    const std::pair<QString, const char*> cases[] = {
        {ServiceEvent::GET_PROFILE, "ServiceEvent::getProfile"},
        {ServiceEvent::FIX_CARDS, "ServiceEvent::getRightDaubs"},
        {ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE, "ServiceEvent::loadLevelAndProfile"},
        {ServiceEvent::BATCHED_LOAD_STORE_PACKAGES, "ServiceEvent::loadStorePackages"},
        {ServiceEvent::BATCHED_LOAD_FRIEND_DATA, "ServiceEvent::batchedLoadFriendData"},
        {ServiceEvent::USE_POWER_UP, "ServiceEvent::usePowerUp"},
        {ServiceEvent::USE_RACE_POWER_UP, "ServiceEvent::usePowerup"},
        {ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY, "ServiceEvent::purchaseWith3rdPartyCurrency"},
        {ServiceEvent::LOGIN_AS_QEB_USER, "ServiceEvent::loginAsQEBUser"},
        {ServiceEvent::DPG_PLAY, "dpg:play"},
        {ServiceEvent::DPG_GET_GAME, "dpg:getGame"},
        {StoreEvent::PURCHASE_KEYS, "StoreEvent::purchaseKey"},
        {StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE,
         "StoreEvent::thirdPartyCurrencyAvailableConfirmedPurchase"},
        {ServiceResultEvent::KEYS_PACKAGES_LOADED, "ServiceResultEvent::keyPackagesLoaded"},
        {ServiceResultEvent::BILLBOARDS_LIST_LOADED, "ServiceResultEvent::billboardsLoaded"},
        {BGameEvent::CONNECT_TO_ROOM, "BGameEvent::connectToRoom"},
        {BGameEvent::SYNC_PAYOUTS, "BGameEvent::roundResultSync"},
        {BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION, "BGameEvent::tryInviteFriends"},
        {BGameEvent::ACTIVATE_NEXT_THREE_BALL_POWER_UP, "BGameEvent::activateNextThreeBallsPowerUp"},
        {BGameEvent::NEXT_THREE_BALL_POWER_UP_PROGRESS, "BGameEvent::nextThreeBallsPowerUpTimeRemaining"},
        {BGameEvent::FACEBOOK_ASK_FRIENDS_PERMISSION, "BGameEvent::facebookAskFriendsPermissions"},
        {BingoStateEvent::LOADING, "loadingState"},
        {BingoStateEvent::ROUND_RUNNING_WITH_CARDS, "roundRunningWithCards"},
        {BingoStateEvent::CONNECT_FAILED, "connectFailed"},
        {BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS, "waitingForRoundWithCardsState"},
        {BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS, "waitingForRoundWithoutCardsState"},
        {CardEvent::NOTIFY_UNDAUBED_CALLS, "notifyUndaubedCalls"},
        {CardEvent::NUMBER_DAUB_ALERTED, "CardEvent::numberAutoDaubed"},
        {NumberDaubEvent::CLICK, "NumberDaubEvent::click"},
        {PowerupEvent::getType(1014), "PowerupEvent::1014"},
        {PowerupEvent::getType(PowerupVO::NULL_KIND), "PowerupEvent::-1"},
        {SlotsEvent::ERROR, "AnyErrors"},
        {SlotsEvent::CONNECTING, "SlotsEvent::classicSlotsConnectingState"},
        {SlotsEvent::FULL_VIEW_READY, "SlotsEvent::cs_fullViewReady"},
        {DailyBonusEvent::DISPLAY_PRE_BONUS_POPUP, "DailyBonusEvent::displayPreBonusPopup"},
        {AMQPEvent::CONNECTED, "AMQPEvent::connected"},
        {AMQPEvent::GAME_NUMBER_CALLED, "game-number-called"},
        {AMQPEvent::BINGO_CALLED, "bingo-called"},
        {AMQPEvent::USER_USED_NORMAL_POWER_UP, "user-used-normal-power-up"},
        {StartupEvent::CHECK_DEVICE_ID, "check_device_id"},
        {StartupEvent::INIT_THIRD_PARTY_ACHIEVEMENTS, "init_3rd_party_achievements"},
        {StartupEvent::LOGOUT_AND_RESET, "logout_reset"},
        {StartupEvent::CHECK_FOR_UNFINISHED_TRANSACTIONS, "StartupEvent::checkForUnfinishedTransactions"},
        {ApplicationEvent::INITIALIZE, "ApplicationEvent::ApplicationEvent::initialize"},
        {ApplicationEvent::REMOVE_WAKE_LOCK, "ApplicationEvent::ApplicationEvent::removeWakelock"},
        {TutorialStateEvent::TYPE_BINGO, "bingo"},
        {TutorialStateEvent::TYPE_SLOTS, "slots"},
        {TutorialStateEvent::BACK_TO_LOBBY_ACTION, "openLobbyActionTutorialState"},
        {TutorialStateEvent::BINGO_BALL_3_SHOW, "bingoBall3ShowTutorialState"},
        {TutorialStateEvent::SKIP_TUTORIAL, "TutorialStateEvent::skipTutorial"},
        {TutorialEvent::SHOW_PLAY, "TutorialEvent::play"},
        {FacebookAppEvent::TUTORIAL_EOG_ACHIEVEMENT_PASSED, "FacebookAppEvent::EOGAchievementsPassed"},
        {TrackingEvent::TRACK, "TrackingEvent::track"},
        {ExternalInterfaceEvent::LIKE_US, "site.widget.popLikeUs"},
        {ExternalInterfaceEvent::GET_INVITABLE_FRIENDS, "/v2.1/me/invitable_friends"},
        {ThirdPartyEvent::LOAD_3RD_PARTY_ACHIEVEMENTS, "ThirdPartyEvent::load_3rd_party_Achievements"},
        {ThirdPartyEvent::SUBMIT_3RD_PARTY_ACHIEVEMENT, "ThirdPartyEvent::submit_achievement"},
        {LobbyEvent::PREFIX, "LobbyEvent::"},
        {LobbyEvent::LOBBY_CLASSIC_SLOTS, "LobbyEvent::classicSlots"},
        {UserEvent::AWARDED, "UserEvent::update"},
        {DPGEvent::RE_BUY_SPIN, "DPGEvent::reBuyClick"},
        {DPGEvent::SPIN_REWARD_RECEIVED, "DPGEvent::spinResultReceived"},
        {MusicEvent::MUTE_TEMPORARY, "MusicEvent::mute_temporary"},
        {BillboardEvent::BILLBOARD_IAP_REPROMPT, "IAP-reprompt"},
        {BillboardEvent::BILLBOARD_ENTER_VIDEO_SLOTS_LOBBY, "Enter-Slots-Lobby"},
        {FriendsEvent::REQUEST_POWER_UP_GIFT, "FriendsEvent::registerPowerUpGift"},
        {FriendsEvent::SHOW_SEND_GIFT_POPUP, "FriendsEvent::sendGiftPopupClick"},
        {RatingEvent::SHOW_LOCAL_RATING_PROMPT, "RatingEvent::showLocalRatingPrompt"},
        {RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY, "RewardedActivityEvent::check_video_availability"},
        {SettingsEvent::TOGGLE_SOUNDEFFECTS, "SettingsEvent::toggleSoundEffects"},
        {PopupEvent::OVERLAY_COMPLETED, "PopupEvent::overlayCompleted"},
        {PopupQueueEvent::QUEUE_EMPTIED, "PopupQueueEvent::queueEmptied"},
    };
    // Uses an expectation and not an assertion, so one run reports all the strings that differ
    // instead of stopping at the first.
    for (const auto& [constant, expected] : cases) EXPECT_EQ(constant, QString::fromUtf8(expected));
}

// Both callbacks are checked in the constructor, so a request that could not report its outcome
// fails where it is built and does not get as far as the bus.
TEST(Events, ServiceEventNeedsBothCallbacks) {
    // The backtick at the end is part of the message and has to match as well.
    const QString resultMessage = QStringLiteral("onResult must be included in constructor.`");
    const QString faultMessage = QStringLiteral("onFault must be included in constructor.`");
    // The result callback is checked first.
    EXPECT_EQ(constructionError([] { ServiceEvent(ServiceEvent::PING, {}, nullptr, nullptr); }), resultMessage);
    // With only the result callback missing, the message is the same as with both missing, so the
    // fault callback makes no difference to the first check.
    EXPECT_EQ(constructionError([] { ServiceEvent(ServiceEvent::PING, {}, nullptr, silentFault()); }), resultMessage);
    // The fault message can appear only once the result callback is there.
    EXPECT_EQ(constructionError([] { ServiceEvent(ServiceEvent::PING, {}, ignoreResult(), nullptr); }), faultMessage);
    // The store event takes more arguments but goes through the same checks in the same order,
    // with the same messages.
    EXPECT_EQ(constructionError([] { StoreEvent(StoreEvent::PURCHASE_COINS, 1, "N/A", nullptr, nullptr); }),
              resultMessage);
    EXPECT_EQ(constructionError([] { StoreEvent(StoreEvent::PURCHASE_COINS, 1, "N/A", ignoreResult(), nullptr); }),
              faultMessage);
    // The control case: with both callbacks present nothing is thrown, and the helper returns its
    // empty text.
    EXPECT_EQ(constructionError([] { ServiceEvent(ServiceEvent::PING, {}, ignoreResult(), silentFault()); }),
              QString());
}

// Payloads are judged by truth and not by presence. A value that counts as false is replaced by an
// empty record, so code that adds keys to the record does not have to test for a missing one
// first.
TEST(Events, ServiceEventDataIsAnEmptyRecordUnlessATrueValueIsGiven) {
    // One entry for each form a false value can take: no value, empty C and Qt texts, integer and
    // real zero, false, and their Json counterparts. Each has its own type inside the any, so each
    // has to be recognised separately.
    const std::pair<std::any, const char*> notGiven[] = {
        {std::any(), "none"},      {"", "empty literal"},
        {QString(), "empty text"}, {0, "zero"},
        {0.0, "zero real"},        {false, "false"},
        {Json(nullptr), "null"},   {Json(""), "empty Json text"},
        {Json(0), "Json zero"},    {Json(false), "Json false"},
    };
    for (const auto& [data, what] : notGiven) {
        // Goes through the constructor as a caller would. The label in the second half of the pair
        // is there to tell the cases apart when one fails.
        ServiceEvent event(ServiceEvent::GET_PROFILE, data, ignoreResult(), silentFault());
        ASSERT_NE(event.record(), nullptr) << what;
        // The replacement is an empty object and not a Json null, so it can take keys right away.
        EXPECT_EQ(*event.record(), Json::object()) << what;
    }

    // Each event has a record of its own, and keys can be added to it before dispatch.
    ServiceEvent first(ServiceEvent::FIX_CARD, {}, ignoreResult(), silentFault());
    // Same type and same missing payload as the first event. If the empty record were shared
    // between events, the key written below would turn up here too.
    ServiceEvent second(ServiceEvent::FIX_CARD, {}, ignoreResult(), silentFault());
    (*first.record())["roundId"] = "r1";
    EXPECT_EQ((*first.record())["roundId"], "r1");
    // Still empty after the write to the first event, so the two requests cannot leak parameters
    // into each other.
    EXPECT_EQ(*second.record(), Json::object());

    // True values are kept as given: text, a record, a number, and the text "false".
    ServiceEvent text(ServiceEvent::EXIT_ROOM, QStringLiteral("room-7"), ignoreResult(), silentFault());
    // The payload keeps the type it was given, so it has to be asked for as a QString.
    ASSERT_NE(text.dataAs<QString>(), nullptr);
    EXPECT_EQ(*text.dataAs<QString>(), "room-7");
    // Record gives null when the payload is something other than Json. A caller that adds keys
    // must therefore know that the event was built with a record or with a false value.
    EXPECT_EQ(text.record(), nullptr);
    const Json join = {{"userId", "u1"}, {"roomId", "r2"}};
    // A filled record is kept whole, with nothing added or removed. The temporary event lives
    // until the end of the full expression, so the pointer from record is still valid when it is
    // dereferenced.
    EXPECT_EQ(*ServiceEvent(ServiceEvent::JOIN_ROOM, join, ignoreResult(), silentFault()).record(), join);
    // The number 7 stays an int and is not converted to Json; its falsy counterpart, 0, is in the
    // table above.
    EXPECT_EQ(*ServiceEvent(ServiceEvent::PING, 7, ignoreResult(), silentFault()).dataAs<int>(), 7);
    // A Json text of five letters is not empty, so it counts as true even though it spells
    // "false". Only the Json boolean false is replaced.
    EXPECT_EQ(*ServiceEvent(ServiceEvent::PING, Json("false"), ignoreResult(), silentFault()).record(), "false");
}

// Follows one purchase from its defaults, through changed fields, to a copy under another type.
// The order matters: the user id is read while the event is built, so it must be set before the
// event and changed only after it.
TEST(Events, StoreEventDefaultsAndAlternateCopy) {
    // The user id is static state in Model. Resetting it first removes whatever an earlier test
    // may have left, which the next check depends on.
    Model::resetForTesting();
    // With nobody signed in the buyer is null. That is not an error, so the event can still be
    // built.
    EXPECT_TRUE(StoreEvent(StoreEvent::PURCHASE_KEYS, 5, "keys_5", ignoreResult(), silentFault()).userId.isNull());
    // The id is a text. This one, 1234567890123, is beyond the range of a 32-bit integer and must
    // come through with no digit lost.
    Model::setUserId(QStringLiteral("1234567890123"));
    int results = 0;
    // The result callback counts its calls by reference, which later shows that the copy holds the
    // same working callback and not an empty one.
    StoreEvent event(
        StoreEvent::PURCHASE_TOKENS, 250, QStringLiteral("tokens_250"), [&](const Json&) { ++results; }, silentFault());
    // The checks from here on cover the values a caller gets when it names only the type, amount,
    // package and callbacks.
    EXPECT_EQ(event.source, "unknown");
    EXPECT_TRUE(event.rePromptIsRequired);
    EXPECT_FALSE(event.retry);
    EXPECT_FALSE(event.useCurrency);
    // The constructor takes no payload argument here, so the event starts with the same empty
    // record as a service request without data.
    EXPECT_EQ(*event.record(), Json::object());
    EXPECT_EQ(event.userId, "1234567890123");
    EXPECT_FALSE(event.assetClass.has_value());
    EXPECT_TRUE(event.bubbles());
    EXPECT_TRUE(event.cancelable());

    // Declared before the lines that store its address, and it lives to the end of the test, so
    // the pointer in the event and in its copy stays valid.
    QObject popup;
    // The fields below are all moved away from their defaults. Had one kept its default, a copy
    // that forgot to carry it over would still pass.
    event.assetClass = ClassReference::of<QObject>();
    event.useCurrency = true;
    event.rePromptIsRequired = false;
    event.retry = true;
    event.displayParent = &popup;
    event.source = QStringLiteral("Store - Buy Tokens");

    // The copy keeps the buyer of the original even after another player signed in.
    Model::setUserId(QStringLiteral("42"));
    // Unlike clone, which gives a plain Event for this family, this returns a store event with the
    // purchase fields. It is the one to use when a purchase has to continue under another type.
    const auto copy = event.cloneToAlternateType(StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE);
    EXPECT_EQ(copy->type(), StoreEvent::THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE);
    EXPECT_EQ(copy->amount, 250);
    EXPECT_EQ(copy->packageId, "tokens_250");
    EXPECT_EQ(copy->source, "Store - Buy Tokens");
    EXPECT_EQ(copy->assetClass, ClassReference::of<QObject>());
    // The signed-in id is "42" by now. A copy that went through the normal constructor and kept
    // its result would report that id, so the buyer has to be carried over explicitly.
    EXPECT_EQ(copy->userId, "1234567890123");
    EXPECT_TRUE(copy->useCurrency);
    EXPECT_FALSE(copy->rePromptIsRequired);
    EXPECT_TRUE(copy->retry);
    // The parent is shared by address and not copied, so the copy points at the very same popup.
    EXPECT_EQ(copy->displayParent.data(), &popup);
    // Calls the callback through the copy; the counter belongs to the lambda given to the original
    // event.
    copy->onResult()(Json::object());
    EXPECT_EQ(results, 1);

    // Both stand for one purchase: a key added through the copy is seen through the original.
    (*copy->record())["package"] = "promo";
    // The record is shared, which differs from two separately built events, whose records are
    // independent. Changing the copy's record therefore changes the original's too.
    EXPECT_EQ((*event.record())["package"], "promo");
    // Clears the id set above, so that tests which run later do not see a signed-in player.
    Model::resetForTesting();
}

// Bubbling and cancelling are decided by the family and not by the single event, so one event of
// each is enough to show the flags. The table also shows that the flags do not follow from the
// base class alone.
TEST(Events, FlagsFollowTheBaseOfEachFamily) {
    // A rating event refuses to be built without its callback, so it needs one even though just
    // its flags are read.
    auto noop = [](const QString&) {};
    const std::pair<EventPtr, bool> cases[] = {
        // Built on AbstractEvent: bubble and cancel.
        {std::make_shared<ServiceResultEvent>(ServiceResultEvent::LEVELS_LOADED), true},
        {std::make_shared<BGameEvent>(BGameEvent::END), true},
        {std::make_shared<BingoStateEvent>(BingoStateEvent::LOADED), true},
        {std::make_shared<CardEvent>(CardEvent::ENABLE_PURCHASE), true},
        {std::make_shared<NumberDaubEvent>(NumberDaubEvent::CLICK), true},
        {std::make_shared<DailyBonusEvent>(DailyBonusEvent::DISPLAY_POPUP, std::any()), true},
        {std::make_shared<AMQPEvent>(AMQPEvent::PING_LOST), true},
        {std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED), true},
        {std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED), true},
        {std::make_shared<FacebookAppEvent>(FacebookAppEvent::FIRST_PLAY), true},
        {std::make_shared<ThirdPartyEvent>(ThirdPartyEvent::SHOW_3RD_PARTY_UI), true},
        {std::make_shared<LobbyEvent>(LobbyEvent::SHOW_LEARN_MORE), true},
        {std::make_shared<CityEvent>(CityEvent::CHANGE_NEXT), true},
        {std::make_shared<NavigationEvent>(NavigationEvent::CITY), true},
        {std::make_shared<UserEvent>(UserEvent::AWARDED, std::any()), true},
        {std::make_shared<DPGEvent>(DPGEvent::START_SPIN), true},
        {std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER), true},
        {std::make_shared<PostcardEvent>(PostcardEvent::RESET, std::any()), true},
        {std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ICON_CLICK), true},
        {std::make_shared<SettingsEvent>(SettingsEvent::OPEN), true},
        // Built on the plain bus event, yet bubbling and cancelable.
        {std::make_shared<ServiceEvent>(ServiceEvent::PING, std::any(), ignoreResult(), silentFault()), true},
        {std::make_shared<MusicEvent>(MusicEvent::PLAY), true},
        {std::make_shared<RatingEvent>(RatingEvent::SHOW_LOCAL_RATING_PROMPT, noop), true},
        {std::make_shared<PopupEvent>(PopupEvent::CONFIRM), true},
        // Built on the plain bus event: neither.
        {std::make_shared<StartupEvent>(StartupEvent::CHECK_DEVICE_ID), false},
        {std::make_shared<ApplicationEvent>(ApplicationEvent::ACTIVATE), false},
        {std::make_shared<TrackingEvent>(QStringLiteral("Login")), false},
        {std::make_shared<ExternalInterfaceEvent>(ExternalInterfaceEvent::LIKE_US), false},
        {std::make_shared<PopupQueueEvent>(PopupQueueEvent::QUEUE_EMPTIED), false},
    };
    // One boolean stands for both flags, as the families listed either have the two together or
    // have neither. A family with only one of them would need a second column here.
    for (const auto& [event, both] : cases) {
        EXPECT_EQ(event->bubbles(), both) << event->type().toStdString();
        EXPECT_EQ(event->cancelable(), both) << event->type().toStdString();
        // Only the AbstractEvent families carry the payload contract.
        const bool abstract = dynamic_cast<AbstractEvent*>(event.get()) != nullptr;
        // A cast across from the event to the interface, resolved at run time. It must succeed
        // exactly when the AbstractEvent cast does, so a music or popup event, though it bubbles,
        // does not offer that interface.
        EXPECT_EQ(dynamic_cast<IBingoEvent*>(event.get()) != nullptr, abstract);
    }
}

// Three kinds of copy exist: type and data in the same class, type alone in the same class, and a
// plain Event. Code that clones an event and then casts it back to its family has to know which of
// these it will get.
TEST(Events, CopiesKeepWhatTheirFamilySays) {
    // One of the events below writes a debug line when it is built, and so may its copy. The
    // capture is declared first so that it is in place for all of them.
    caldmere::testing::LogCapture quiet;
    // These copy type and data and stay of their class.
    const EventPtr withData[] = {
        std::make_shared<UserEvent>(UserEvent::AWARDED, QStringLiteral("award")),
        std::make_shared<DPGEvent>(DPGEvent::STATE_UPDATE, QStringLiteral("award")),
        std::make_shared<FriendsEvent>(FriendsEvent::INBOX_ICON_CLICK, QStringLiteral("award")),
        std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::VIDEO_REWARD_RECEIVED, QStringLiteral("award")),
    };
    // The four families carry the same text as payload, so a single loop can check them without
    // knowing which one it has.
    for (const EventPtr& event : withData) {
        const EventPtr copy = event->clone();
        // Applied to a dereferenced polymorphic object, typeid gives the real class, so a copy
        // that had turned into a base event would show up here. It asserts because the cast
        // further down needs the right class.
        ASSERT_EQ(typeid(*copy), typeid(*event)) << event->type().toStdString();
        EXPECT_EQ(copy->type(), event->type());
        // The reference form of dynamic_cast throws when the object is not an AbstractEvent, so a
        // wrong copy ends the test and does not lead to a null dereference.
        const auto* data = dynamic_cast<AbstractEvent&>(*copy).dataAs<QString>();
        ASSERT_NE(data, nullptr) << event->type().toStdString();
        EXPECT_EQ(*data, "award");
    }

    // The start-up event copies its type only.
    StartupEvent startup(StartupEvent::BEGIN_BINGO_LOGIN);
    // The payload of a start-up event is a public field that is filled after construction, not a
    // constructor argument.
    startup.data = 5;
    // The pointer cast gives null if the copy has another class, and the assertion below catches
    // that before the fields are read.
    const auto startupCopy = std::dynamic_pointer_cast<StartupEvent>(startup.clone());
    ASSERT_NE(startupCopy, nullptr);
    EXPECT_EQ(startupCopy->type(), StartupEvent::BEGIN_BINGO_LOGIN);
    // The 5 set on the original is gone. Whoever passes on a copied start-up event has to set its
    // data again.
    EXPECT_FALSE(startupCopy->data.has_value());

    // The rest keep only the type and the flags.
    const EventPtr typeOnly[] = {
        std::make_shared<CityEvent>(CityEvent::CHANGE_COMPLETE, CityEvent::CHANGE_NEXT),
        std::make_shared<PostcardEvent>(PostcardEvent::SELECTED, QImage(2, 2, QImage::Format_ARGB32)),
        std::make_shared<BGameEvent>(BGameEvent::GO_TO_ROOM, QStringLiteral("room-1")),
        std::make_shared<ServiceEvent>(ServiceEvent::PING, std::any(), ignoreResult(), silentFault()),
        std::make_shared<StoreEvent>(StoreEvent::PURCHASE_COINS, 1, QStringLiteral("N/A"), ignoreResult(),
                                     silentFault()),
    };
    // Covers two families built on AbstractEvent besides service and store events, so sharing that
    // base says nothing about how an event copies itself.
    for (const EventPtr& event : typeOnly) {
        const EventPtr copy = event->clone();
        // The copy is an Event and nothing more: the payload, callbacks and purchase fields are
        // lost, and a cast back to the family gives null. Listeners that need those must receive
        // the original object.
        EXPECT_EQ(typeid(*copy), typeid(Event)) << event->type().toStdString();
        EXPECT_EQ(copy->type(), event->type());
        // These flags are the original's, since all the families in this loop bubble and can be
        // cancelled.
        EXPECT_TRUE(copy->bubbles());
        EXPECT_TRUE(copy->cancelable());
    }
}

// The debug lines are written during construction, so building an event is enough to produce one,
// without dispatching it.
TEST(Events, SlotsAndRewardedVideoEventsWriteADebugLineEach) {
    // Has to exist before the first event, or that event's line would be missing from the list.
    caldmere::testing::LogCapture capture;
    SlotsEvent spin(SlotsEvent::START_SPIN);
    // The empty braces stand for no payload; the line is written regardless and mentions only the
    // type.
    RewardedActivityEvent video(RewardedActivityEvent::WATCH_VIDEO_REQUEST, {});
    SlotsEvent error(SlotsEvent::ERROR);
    // The list must match in number, order and spelling. The two families use different formats:
    // one writes the type in square brackets after an upper-case word, the other puts a bar before
    // it. The error event has no prefix in its type string, so its line ends in "[AnyErrors]".
    EXPECT_EQ(capture.lines, QStringList({"CREATED SlotsEvent [SlotsEvent::classicSlotsStartSpin]",
                                          "created RewardedActivityEvent|"
                                          "RewardedActivityEvent::watch_video_request",
                                          "CREATED SlotsEvent [AnyErrors]"}));
}

// A rating event follows the service events in both respects: a missing callback is refused with
// an exception, and a false payload counts as none. The difference is that nothing is put in the
// payload's place.
TEST(Events, RatingEventNeedsItsCallbackAndDropsFalseData) {
    EXPECT_EQ(constructionError([] { RatingEvent(RatingEvent::SHOW_LOCAL_RATING_PROMPT, nullptr); }),
              QStringLiteral("callBack must be included in constructor.`"));
    // Filled by reference from the callback, so it shows both that the stored callable works and
    // that the answer's text reaches it.
    QString outcome;
    RatingEvent withText(
        RatingEvent::SHOW_LOCAL_RATING_PROMPT, [&](const QString& text) { outcome = text; }, QString());
    // The empty QString was passed but dropped, so the field holds no value at all. A service
    // event given the same payload would hold an empty record here.
    EXPECT_FALSE(withText.data.has_value());
    // The callback is a public member that whoever shows the prompt can call directly with the
    // player's answer.
    withText.callBack(QStringLiteral("rate"));
    EXPECT_EQ(outcome, "rate");
    RatingEvent withData(
        RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT, [](const QString&) {}, QStringLiteral("later"));
    // A payload that is a true value is kept in its own type. The value form of any_cast throws if
    // the type differs, which would fail the test.
    EXPECT_EQ(std::any_cast<QString>(withData.data), "later");
}

// For this family the type string depends on the payload, since it is built from the power-up's
// kind. A listener can therefore subscribe to a single kind without looking at the data.
TEST(Events, PowerupEventIsTypedByItsKind) {
    // Kept in a variable so that the event's payload can be compared by address further down.
    const auto payout = std::make_shared<PowerupVO>(1016);
    PowerupEvent used(payout, true);
    EXPECT_EQ(used.type(), "PowerupEvent::1016");
    // Compares pointers, not contents: the event shares the caller's power-up and does not copy
    // it.
    EXPECT_EQ(used.powerupVO(), payout);
    EXPECT_TRUE(used.used);
    EXPECT_TRUE(used.bubbles() && used.cancelable());

    // The kind is read once: changing it later leaves the event's type.
    PowerupEvent own(std::make_shared<PowerupVO>(1015));
    // The second constructor argument was left out, so the flag falls back to false.
    EXPECT_FALSE(own.used);
    // Changes the power-up through the event's own pointer, which is possible because the object
    // is shared.
    own.powerupVO()->setType(1014);
    // The kind is now 1014 but the type still says 1015. The bus key of an event is thus stable,
    // and a handler that needs the current kind has to ask the power-up itself.
    EXPECT_EQ(own.type(), "PowerupEvent::1015");

    // Data of another kind gives no power-up.
    own.setData(QStringLiteral("elsewhere"));
    // Null is the answer to a payload of another type, not an exception, so callers have to test
    // the pointer before using it.
    EXPECT_EQ(own.powerupVO(), nullptr);
}

// The constructor takes a single untyped payload and places it in the field that fits its type.
// Handlers can read that field directly and need not know how the payload was wrapped.
TEST(Events, PostcardEventSortsItsData) {
    const auto item = std::make_shared<CollectionItemDTO>();
    PostcardEvent selected(PostcardEvent::SELECTED, item);
    EXPECT_EQ(selected.dto, item);
    // The item is reachable in two ways, through its own field and through the general payload,
    // and both lead to the same object.
    EXPECT_EQ(*selected.dataAs<std::shared_ptr<CollectionItemDTO>>(), item);
    // Sorting fills just the matching field, so an item leaves the picture unset.
    EXPECT_FALSE(selected.bitmap.has_value());

    // Width and height differ on purpose: with a square picture, swapped sides would go unnoticed
    // below.
    PostcardEvent picture(PostcardEvent::SHOW, QImage(4, 3, QImage::Format_ARGB32));
    // Asserts because the next line dereferences the optional.
    ASSERT_TRUE(picture.bitmap.has_value());
    EXPECT_EQ(picture.bitmap->size(), QSize(4, 3));
    EXPECT_EQ(picture.dto, nullptr);
    // The picture also stays in the general payload and is not moved out of it into the field.
    EXPECT_TRUE(picture.hasData());

    // The empty braces give an any without a value, the case that must match none of the typed
    // fields.
    PostcardEvent none(PostcardEvent::RESET, {});
    EXPECT_FALSE(none.hasData());
    EXPECT_EQ(none.dto, nullptr);
    EXPECT_FALSE(none.bitmap.has_value());
    EXPECT_FALSE(none.collectionArray.has_value());
    // The callable is empty, so code that wants to run it must test it first; calling an empty
    // std::function throws.
    EXPECT_FALSE(none.completion);
}

// The parameter list is a Json array that callers may extend after construction, so each event
// needs its own. Sharing one default list would send one call's arguments along with another's.
TEST(Events, ExternalInterfaceEventKeepsAListOfItsOwn) {
    ExternalInterfaceEvent bare(ExternalInterfaceEvent::LIKE_US);
    // Left out, the list becomes an empty array and not null, so values can be appended without a
    // check.
    EXPECT_EQ(bare.params, Json::array());
    EXPECT_FALSE(bare.callback);
    // Null, not just empty: no name was given.
    EXPECT_TRUE(bare.callbackName.isNull());
    ExternalInterfaceEvent other(ExternalInterfaceEvent::LIKE_US);
    // Appends to the first event after both exist, so a list shared between the two would show the
    // 1 in the other one as well.
    bare.params.push_back(1);
    EXPECT_EQ(other.params, Json::array());

    // An empty list is a true value and is kept; a false one gives the new list.
    EXPECT_EQ(ExternalInterfaceEvent(ExternalInterfaceEvent::PURCHASE, Json::array()).params, Json::array());
    // A filled list is passed through as it is, with its order and its mixed text and number kept.
    EXPECT_EQ(ExternalInterfaceEvent(ExternalInterfaceEvent::PURCHASE, Json::array({"coins", 3})).params,
              Json::array({"coins", 3}));
    // Zero is not an array and counts as false, so it is replaced by an empty list and does not
    // end up as a parameter.
    EXPECT_EQ(ExternalInterfaceEvent(ExternalInterfaceEvent::PURCHASE, Json(0)).params, Json::array());

    Json heard;
    // Null in the place of the parameters is allowed here and leaves room for the callback that
    // follows.
    ExternalInterfaceEvent withCallback(ExternalInterfaceEvent::ADD_CALLBACK, nullptr,
                                        [&](const Json& arguments) { heard = arguments; });
    // The callback takes one Json value, so several arguments have to be packed into a single
    // array. The test sends a list with one entry and expects to receive the list, not the bare
    // true.
    withCallback.callback(Json::array({true}));
    EXPECT_EQ(heard, Json::array({true}));
}

// What is tracked travels as a field and not in the type, so one subscription hears all tracking
// events, and names such as "Chat" cannot clash with the type strings of other families.
TEST(Events, TrackingEventHasOneTypeWhateverItTracks) {
    TrackingEvent login(QStringLiteral("Login - Facebook"), Json{{"source", "button"}});
    TrackingEvent chat(QStringLiteral("Chat"));
    EXPECT_EQ(login.type(), "TrackingEvent::track");
    EXPECT_EQ(chat.type(), login.type());
    EXPECT_EQ(login.loggingEventName(), "Login - Facebook");
    // Asked for by key, which works because this event was given a record.
    EXPECT_EQ(login.payload()["source"], "button");
    // Without a payload the result is a Json null. A service event would supply an empty record
    // instead, so a reader here has to allow for null.
    EXPECT_TRUE(chat.payload().is_null());
}

// The two factory functions fix the event type and the record type together. A handler that knows
// the type string therefore knows which record to ask for.
TEST(Events, ThirdPartyEventsCarryTheirOwnRecords) {
    // Score and board name are both texts. Passing 1200 as "1200" keeps it exactly as written.
    const auto score =
        ThirdPartyEvent::createScoreReportEvent(QStringLiteral("XP_LEADERBOARD"), QStringLiteral("1200"));
    EXPECT_EQ(score->type(), ThirdPartyEvent::REPORT_3RD_PARTY_SCORE);
    // Asking for the wrong record gives null, so this has to hold before the fields are read
    // through the pointer.
    ASSERT_NE(score->dataAs<ThirdPartyEvent::ScoreReport>(), nullptr);
    EXPECT_EQ(score->dataAs<ThirdPartyEvent::ScoreReport>()->scoreType, "XP_LEADERBOARD");
    EXPECT_EQ(score->dataAs<ThirdPartyEvent::ScoreReport>()->score, "1200");

    const auto ui = ThirdPartyEvent::createShowUIEvent(QStringLiteral("games"));
    EXPECT_EQ(ui->type(), ThirdPartyEvent::SHOW_3RD_PARTY_UI);
    ASSERT_NE(ui->dataAs<ThirdPartyEvent::UISpecification>(), nullptr);
    EXPECT_EQ(ui->dataAs<ThirdPartyEvent::UISpecification>()->thirdParty, "games");
    // The factory was given just the name of the third party. The additional payload is optional
    // and is left without a value, not filled with an empty record.
    EXPECT_FALSE(ui->dataAs<ThirdPartyEvent::UISpecification>()->payload.has_value());
}

// Two small lookups are covered: which event a first-run state leads to, and how far the login has
// come.
TEST(Events, FirstRunStepsAndLoginProgress) {
    // A state is mapped to the event for the step after it, so the play state gives the request to
    // show the buying of cards. The finished state has no successor, and the numbers -1 and 6 lie
    // outside the range, so those three give no type at all.
    const std::pair<qint32, std::optional<QString>> steps[] = {
        {TutorialEvent::WELCOME_POPUP_STATE, TutorialEvent::SHOW_DPG},
        {TutorialEvent::DPG_STATE, TutorialEvent::SHOW_PLAY},
        {TutorialEvent::PLAY_STATE, TutorialEvent::SHOW_BUY_CARDS},
        {TutorialEvent::BUY_CARDS_STATE, TutorialEvent::SHOW_POWER_UP},
        {TutorialEvent::POWER_UP_STATE, TutorialEvent::FINISHED},
        {TutorialEvent::FINISHED_STATE, std::nullopt},
        {-1, std::nullopt},
        {6, std::nullopt},
    };
    // An empty optional equals nullopt, so a single comparison handles states with and without an
    // event. The state number is printed on failure to show which row is wrong.
    for (const auto& [state, type] : steps) EXPECT_EQ(TutorialEvent::typeForState(state), type) << state;

    // Position p of the latest step heard gives (p + 1) x 10 per cent.
    const QStringList& order = StartupEvent::loginProgressSteps();
    // The step of 10 per cent is tied to this count: ten entries end at (9 + 1) x 10 = 100. Adding
    // or removing an entry would make the last step miss 100.
    ASSERT_EQ(order.size(), 10);
    // The entry is at position 3, so the result is (3 + 1) x 10 = 40.
    EXPECT_EQ((order.indexOf(StartupEvent::BEGIN_ZURVO_LOGIN_EXTERNAL) + 1) * 10, 40);
    // Success has to stay last, as it is the step that stands for 100 per cent.
    EXPECT_EQ(order.last(), StartupEvent::BINGO_LOGIN_SUCCESS);
    // A failed login is no step. Since indexOf gives -1 for it, the formula would yield (-1 + 1) x
    // 10 = 0, so a caller that must not fall back to zero has to check for -1 first.
    EXPECT_EQ(order.indexOf(StartupEvent::BINGO_LOGIN_FAIL), -1);
}
