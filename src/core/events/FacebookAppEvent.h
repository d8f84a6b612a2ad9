#pragma once
// Progress reports named for the Facebook application: loading, purchases and tutorial steps.
// Nothing maps or hears them in this build. The data:
//   LOG_FLASH_FAILED_LOADING   QString the uncaught error's text
//   LEVEL_UP                   std::shared_ptr<LevelUpDTO>
//   ENTER_CITY                 Json {city}
//   NOT_ENOUGH_TOKENS          Json {canAfford, city}
//   INITIATE_PURCHASE          Json {name, cost, event, source}
//   TUTORIAL_SKIPPED           QString the skipped step

#include "core/events/AbstractEvent.h"

namespace caldmere {

class FacebookAppEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

#define CALDMERE_FACEBOOK_APP_TYPE(constant, name) \
    static inline const QString constant = QStringLiteral("FacebookAppEvent::" name);
    CALDMERE_FACEBOOK_APP_TYPE(LOG_FLASH_LOADED_SUCCESSFULLY, "logFlashLoadedSuccessfully")
    CALDMERE_FACEBOOK_APP_TYPE(LOG_FLASH_FAILED_LOADING, "logFlashFailedLoading")
    CALDMERE_FACEBOOK_APP_TYPE(FIRST_PLAY, "firstPlay")
    CALDMERE_FACEBOOK_APP_TYPE(LEVEL_UP, "levelUp")
    CALDMERE_FACEBOOK_APP_TYPE(ENTER_CITY, "enterCity")
    CALDMERE_FACEBOOK_APP_TYPE(PURCHASE_CARDS, "purchaseCards")
    CALDMERE_FACEBOOK_APP_TYPE(NOT_ENOUGH_TOKENS, "notEnoughTokens")
    CALDMERE_FACEBOOK_APP_TYPE(INITIATE_PURCHASE, "initiatePurchase")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_WELCOME_POPUP_PASSED, "welcomePopupPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_EXPLANATION_PASSED, "tutorialExplanationPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_BOUGHT_CARD, "boughtCard")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_BALL_EXPLANATION_PASSED, "ballExplanationPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_FIRST_NUMBER_CLICKED, "firstNumberClicked")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_SECOND_NUMBER_CLICKED, "secondNumberClicked")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_BUBBLE_EXPLANATION_PASSED, "bubbleExplanationPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_THIRD_NUMBER_CLICKED, "thirdNumberClicked")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_POWER_UP_ACTIVATED, "powerUpActivated")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_BINGO_CALLED, "bingoCalled")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_DAILY_VERSE_PASSED, "dailyVersePassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_EOG_PAYOUTS_PASSED, "EOGPayoutsPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_EOG_BUBBLES_POPPED, "EOGBubblesPopped")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_EOG_ACHIEVEMENT_PASSED, "EOGAchievementsPassed")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_FINISHED, "tutorialFinished")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_SKIPPED, "tutorialSkipped")
    CALDMERE_FACEBOOK_APP_TYPE(TUTORIAL_COMPLETED_PROMPT_PASSED, "tutorialCompletedPromptPassed")
#undef CALDMERE_FACEBOOK_APP_TYPE
};

}  // namespace caldmere
