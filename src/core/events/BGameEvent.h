#pragma once
// The game's general family: entering and leaving rooms, rounds starting and ending, popups,
// power-up activation and preloading. The data, where a sender gives one:
//   BULK_CALL_BINGO                    Json list of the numbers already called in the round
//   CARD_ADDED                         CardAdded
//   CARD_PLAY_AGAIN                    travels as a ServiceEvent with Json {cardId, cardIndex}
//   DAUBED_NUMBER                      Json {number, valid}
//   EXIT_ROOM                          none, or Json {reason, isGoingToSlots}; onResult may be set
//   BINGOS_LEFT_URGENCY, DAUB_ALERT    qint32
//   PRELOAD_NEXT_LEVEL_ROOM_ASSETS     qint32 level
//   ACTIVATE_FRIENDS_FUNCTIONALITY     bool
//   POP_UP_ACHIEVEMENT                 std::shared_ptr<AchievementReceivedDTO>
//   DISPLAY_LEVEL_UP_POPUP             std::shared_ptr<LevelUpDTO>
//   UPDATE_PROFILE_WITH_USER_VO        std::shared_ptr<UserVO>
//   GO_TO_ROOM, PRELOAD_CLASSIC_SLOT_ASSETS   QString real id
//   DISPLAY_STORE_POPUP                none, or QString tab name
//   DISPLAY_PROFILE_POPUP              none, or Json {tabName, cityId}
//   AUTO_BINGO                         Json {id, number}
//   CHECK_IF_HAVE_FRIENDS_PERMISSION   FriendsPermissionCheck
//   DISPLAY_FRIENDS_PERMISSIONS_POPUP, FACEBOOK_ASK_FRIENDS_PERMISSION   FriendsPermissionRequest
//   PRELOAD_COLLECTION_ITEMS           QString, a real city id

#include "core/events/AbstractEvent.h"

#include <functional>
#include <memory>

namespace caldmere {

class CardVO;

class BGameEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // The exit-room command calls onResult, with nothing, once the room has been left. onFault is
    // carried but nothing sets or calls it.
    std::function<void()> onResult;
    std::function<void()> onFault;

    struct CardAdded {
        std::shared_ptr<CardVO> vo;
        qint32 index = 0;
    };
    // The check ends in exactly one of the two.
    struct FriendsPermissionCheck {
        std::function<void()> successCallback;
        std::function<void()> faultCallback;
    };
    // The callback, when given, learns whether the permission was granted.
    struct FriendsPermissionRequest {
        std::function<void(bool granted)> callback;
    };

    // clang-format off
#define CALDMERE_BGAME_TYPE(constant, name) static inline const QString constant = QStringLiteral("BGameEvent::" name);
    CALDMERE_BGAME_TYPE(BULK_CALL_BINGO, "bulkCallBingo")
    CALDMERE_BGAME_TYPE(CARD_ADDED, "cardAdded")
    CALDMERE_BGAME_TYPE(CARD_PLAY_AGAIN, "cardPlayAgain")
    CALDMERE_BGAME_TYPE(CONNECT_TO_ROOM, "connectToRoom")
    CALDMERE_BGAME_TYPE(CONNECTED_TO_ROOM, "connectedToRoom")
    CALDMERE_BGAME_TYPE(DAILY_TIMER_FINISHED, "dailyTimerFinished")
    CALDMERE_BGAME_TYPE(DAUBED_NUMBER, "daubedNumber")
    CALDMERE_BGAME_TYPE(DISPLAY_POWERUP_TARGETING, "displayPowerupTargeting")
    CALDMERE_BGAME_TYPE(END, "end")
    CALDMERE_BGAME_TYPE(ENTER_GAME_ROOM, "enterGameRoom")
    CALDMERE_BGAME_TYPE(ENTER_LOBBY, "enterLobby")
    CALDMERE_BGAME_TYPE(EVALUATE_RESULTS, "evaluateResults")
    CALDMERE_BGAME_TYPE(EXIT_ROOM, "exitRoom")
    CALDMERE_BGAME_TYPE(INITIALIZE, "initialize")
    CALDMERE_BGAME_TYPE(INSTANT_WIN, "instantWin")
    CALDMERE_BGAME_TYPE(OPEN_CHESTS, "openChests")
    CALDMERE_BGAME_TYPE(SYNC_PAYOUTS, "roundResultSync")
    CALDMERE_BGAME_TYPE(WAYS_TO_WIN, "waysToWin")
    CALDMERE_BGAME_TYPE(SHARE_WIN, "shareWin")
    CALDMERE_BGAME_TYPE(CHECK_FOR_RATING, "checkForRating")
    CALDMERE_BGAME_TYPE(GAME_OVER, "gameOver")
    CALDMERE_BGAME_TYPE(BINGOS_LEFT_URGENCY, "bingosLeftUrgency")
    CALDMERE_BGAME_TYPE(ACTIVATE_FRIENDS_FUNCTIONALITY, "activateFriendsFunctionality")
    CALDMERE_BGAME_TYPE(POP_UP_ACHIEVEMENT, "popUpAchievement")
    CALDMERE_BGAME_TYPE(RACE_PROGRESS_CHANGED, "raceProgressChanged")
    CALDMERE_BGAME_TYPE(ROUND_START, "roundStart")
    CALDMERE_BGAME_TYPE(GET_CURRENT_ROUND_STATE, "getCurrentRoundState")
    CALDMERE_BGAME_TYPE(SHOW_ERROR_POPUP, "showErrorPopup")
    CALDMERE_BGAME_TYPE(ME_RECEIVED_POWER_UP, "meReceivedPowerUp")
    CALDMERE_BGAME_TYPE(OTHER_PLAYER_RECEIVED_POWER_UP, "otherPlayerReceivedPowerUp")
    CALDMERE_BGAME_TYPE(POWER_UP_USED_ON_ME, "powerUpUsedOnMe")
    CALDMERE_BGAME_TYPE(OSTREL_USED_ON_ME, "ostrelUsedOnMe")
    CALDMERE_BGAME_TYPE(POWER_UP_EXPIRED, "powerUpExpired")
    CALDMERE_BGAME_TYPE(FIX_CARDS, "fixCards")
    CALDMERE_BGAME_TYPE(IN_GAME_POWER_UPS_PURCHASE, "inGamePowerUpsPurchase")
    CALDMERE_BGAME_TYPE(DISPLAY_LINK_EMAIL_POPUP, "displayLinkEmailPopup")
    CALDMERE_BGAME_TYPE(DISPLAY_SURVEY_POPUP, "displaySurveyPopup")
    CALDMERE_BGAME_TYPE(ACTIVATE_NEXT_THREE_BALL_POWER_UP, "activateNextThreeBallsPowerUp")
    CALDMERE_BGAME_TYPE(ACTIVATE_SUPER_CHARGED_POWER_UP, "activateSuperChargedPowerUp")
    CALDMERE_BGAME_TYPE(NEXT_THREE_BALL_POWER_UP_PROGRESS, "nextThreeBallsPowerUpTimeRemaining")
    CALDMERE_BGAME_TYPE(DISPLAY_LEVEL_UP_POPUP, "displayLevelUpPopup")
    CALDMERE_BGAME_TYPE(GO_TO_ROOM, "goToRoom")
    CALDMERE_BGAME_TYPE(CHAT_FOCUS_IN, "chatFocusIn")
    CALDMERE_BGAME_TYPE(CHAT_FOCUS_OUT, "chatFocusOut")
    CALDMERE_BGAME_TYPE(DISPLAY_STORE_POPUP, "displayStorePopup")
    CALDMERE_BGAME_TYPE(DISPLAY_PROFILE_POPUP, "displayProfilePopup")
    CALDMERE_BGAME_TYPE(NAVIGATION_BACK, "navigationBack")
    CALDMERE_BGAME_TYPE(BACK_TO_PURCHASE_STATE, "backToPurchaseState")
    CALDMERE_BGAME_TYPE(UPDATE_PROFILE_WITH_USER_VO, "updateProfileWithUserVO")
    CALDMERE_BGAME_TYPE(DAUB_ALERT, "daubAlert")
    CALDMERE_BGAME_TYPE(AUTO_BINGO, "autoBingo")
    CALDMERE_BGAME_TYPE(SIMULATE_NUMBER_CALL, "simulateNumberCall")
    CALDMERE_BGAME_TYPE(ROUND_STATE_RECEIVED, "roundStateReceived")
    CALDMERE_BGAME_TYPE(CHECK_IF_HAVE_FRIENDS_PERMISSION, "tryInviteFriends")
    CALDMERE_BGAME_TYPE(DISPLAY_FRIENDS_PERMISSIONS_POPUP, "displayFriendsPermissionsPopup")
    CALDMERE_BGAME_TYPE(FACEBOOK_ASK_FRIENDS_PERMISSION, "facebookAskFriendsPermissions")
    CALDMERE_BGAME_TYPE(PRELOAD_COLLECTION_ITEMS, "preloadCollectionItems")
    CALDMERE_BGAME_TYPE(PRELOAD_CLASSIC_SLOT_ASSETS, "preloadClassicSlotAssets")
    CALDMERE_BGAME_TYPE(PRELOAD_NEXT_LEVEL_ROOM_ASSETS, "preloadNextLevelRoomAssets")
#undef CALDMERE_BGAME_TYPE
    // clang-format on
};

}  // namespace caldmere
