#pragma once
// The step-by-step tutorials. The step types are at once the view states of the tutorial overlays,
// which compare their current step with them. SHOW_BINGO_BALL carries the ball's number (qint32 1 to
// 3); SKIP_TUTORIAL carries Json {type: TYPE_BINGO or TYPE_SLOTS, step: the overlay's view state}.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class TutorialStateEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // The two tutorial kinds: data, not event types.
    static inline const QString TYPE_BINGO = QStringLiteral("bingo");
    static inline const QString TYPE_SLOTS = QStringLiteral("slots");

#define CALDMERE_TUTORIAL_STEP(constant, name) \
    static inline const QString constant = QStringLiteral(name "TutorialState");
    CALDMERE_TUTORIAL_STEP(BUY_CARD, "buyCard")
    CALDMERE_TUTORIAL_STEP(BINGO, "bingo")
    CALDMERE_TUTORIAL_STEP(END_OF_GAME_CHESTS, "endOfGameChests")
    // The bingo tutorial, steps 1 to 19 in order.
    CALDMERE_TUTORIAL_STEP(JOIN_TUTORIAL_ROOM_ACTION, "joinTutorialRoomAction")
    CALDMERE_TUTORIAL_STEP(TUTORIAL_EXPLANATION_PROMPT, "tutorialExplanationPrompt")
    CALDMERE_TUTORIAL_STEP(BUY_CARDS_ACTION, "buyCardsAction")
    CALDMERE_TUTORIAL_STEP(BINGO_BALLS_PROMPT, "bingoBallsPrompt")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_1_SHOW, "bingoBall1Show")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_1_ACTION, "bingoBall1Action")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_2_SHOW, "bingoBall2Show")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_2_ACTION, "bingoBall2Action")
    CALDMERE_TUTORIAL_STEP(FIND_BUBBLE_PROMPT, "findBubblePrompt")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_3_SHOW, "bingoBall3Show")
    CALDMERE_TUTORIAL_STEP(BINGO_BALL_3_ACTION, "bingoBall3Action")
    CALDMERE_TUTORIAL_STEP(POWER_UP_ACTION, "powerUpAction")
    CALDMERE_TUTORIAL_STEP(CALL_BINGO_ACTION, "callBingoAction")
    CALDMERE_TUTORIAL_STEP(END_OF_GAME_SHOW, "endOfGameShow")
    CALDMERE_TUTORIAL_STEP(TUTORIAL_COMPLETED_PROMPT, "tutorialCompletedPrompt")
    CALDMERE_TUTORIAL_STEP(DAILY_VERSE_PROMPT, "dailyVersePrompt")
    CALDMERE_TUTORIAL_STEP(BACK_TO_LOBBY_ACTION, "openLobbyAction")
    CALDMERE_TUTORIAL_STEP(PLAY_ACTION, "playAction")
    CALDMERE_TUTORIAL_STEP(FINISH, "finish")
    // The slots tutorial, steps 1 to 3.
    CALDMERE_TUTORIAL_STEP(ACTIVATE_SLOTS_TUTORIAL, "activateSlotsTutorial")
    CALDMERE_TUTORIAL_STEP(OPEN_SLOTS_ACTION, "openSlotsAction")
    CALDMERE_TUTORIAL_STEP(SLOTS_FINISH, "slotsFinish")
#undef CALDMERE_TUTORIAL_STEP

#define CALDMERE_TUTORIAL_TYPE(constant, name) \
    static inline const QString constant = QStringLiteral("TutorialStateEvent::" name);
    CALDMERE_TUTORIAL_TYPE(JOIN_TUTORIAL_ROOM, "joinTutorialRoom")
    CALDMERE_TUTORIAL_TYPE(SHOW_BOUGHT_CARDS, "showBoughtCards")
    CALDMERE_TUTORIAL_TYPE(SHOW_BINGO_BALL, "showBingoBall")
    CALDMERE_TUTORIAL_TYPE(CHECK_SLOTS_TUTORIAL_AVAILABILITY, "checkSlotsTutorialAvailability")
    CALDMERE_TUTORIAL_TYPE(STEP_COMPLETED, "stepCompleted")
    CALDMERE_TUTORIAL_TYPE(SKIP_TUTORIAL, "skipTutorial")
#undef CALDMERE_TUTORIAL_TYPE
};

}  // namespace caldmere
