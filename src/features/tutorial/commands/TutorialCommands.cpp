/*
 * Moves the tutorials from step to step and plays the first-game script with canned room messages.
 * STEP_COMPLETED drives it: the step machine raises the configuration model's tutorialStep by one,
 * does the new step's own work and announces it, and a view or a timer answers with the next
 * STEP_COMPLETED. Both tutorials share that one counter, so the slots hint sets it to 0 before it
 * starts. The script's pauses run on tutorialTimers, which the bingo skip cancels before it leaves
 * the room. Delayed work captures the bus and plain values, not the command that started it.
 */
#include "features/tutorial/commands/TutorialCommands.h"

#include "core/config/Constants.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/JsonRead.h"
#include "features/lobby/views/LobbyComponent.h"
#include "net/TutorialMocks.h"

namespace caldmere {

namespace {
// Turns seconds into whole milliseconds and cuts off the rest: the 1.5 of BACK_TO_LOBBY_DELAY
// gives 1500.
qint64 ms(double seconds) { return static_cast<qint64>(seconds * 1000); }

// The pause between leaving the tutorial's room and asking for play in the lobby.
constexpr double BACK_TO_LOBBY_DELAY = 1.5;

QString textOf(const Json& record, const char* key) {
    const Json* value = jsonread::present(record, key);
    return value ? loose::toText(*value) : QString();
}

EventPtr stepCompleted() { return std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED); }

// Scripted messages take the event type of received notifications, so the listeners that play a
// round need no tutorial case.
EventPtr notification(const Json& message) {
    return std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::any(message));
}

// The reports of the tutorials change nothing on their way back.
ServiceEvent::ResultCallback ignoreResult() {
    return [](const Json&) {};
}
ServiceEvent::FaultCallback ignoreFault() {
    return [](const ServiceFault&) { return QString(); };
}
}  // namespace

const QStringList& firstGameTutorialSteps() {
    using E = TutorialStateEvent;
    // The positions matter: nextFirstGameStep switches on the bare index, where 3 is
    // BINGO_BALLS_PROMPT and 18 is FINISH. A step put in or taken out here shifts the case numbers
    // after it.
    static const QStringList steps{E::JOIN_TUTORIAL_ROOM_ACTION,
                                   E::TUTORIAL_EXPLANATION_PROMPT,
                                   E::BUY_CARDS_ACTION,
                                   E::BINGO_BALLS_PROMPT,
                                   E::BINGO_BALL_1_SHOW,
                                   E::BINGO_BALL_1_ACTION,
                                   E::BINGO_BALL_2_SHOW,
                                   E::BINGO_BALL_2_ACTION,
                                   E::FIND_BUBBLE_PROMPT,
                                   E::BINGO_BALL_3_SHOW,
                                   E::BINGO_BALL_3_ACTION,
                                   E::POWER_UP_ACTION,
                                   E::CALL_BINGO_ACTION,
                                   E::END_OF_GAME_SHOW,
                                   E::TUTORIAL_COMPLETED_PROMPT,
                                   E::DAILY_VERSE_PROMPT,
                                   E::BACK_TO_LOBBY_ACTION,
                                   E::PLAY_ACTION,
                                   E::FINISH};
    return steps;
}

const QStringList& slotsTutorialSteps() {
    using E = TutorialStateEvent;
    // ActivateSlotsTutorialCommand sets the index to 0 and completes that step, so the first step
    // announced by nextSlotsStep is OPEN_SLOTS_ACTION at 1. The availability check looks up the
    // position of SLOTS_FINISH, 2, as its limit.
    static const QStringList steps{E::ACTIVATE_SLOTS_TUTORIAL, E::OPEN_SLOTS_ACTION, E::SLOTS_FINISH};
    return steps;
}

void TutorialChangeStateCommand::execute() {
    // The edition alone picks the tutorial; which of the two is enabled is not asked here.
    if (configurationModel->fennBehavior() || configurationModel->corraBehavior())
        nextFirstGameStep();
    else
        nextSlotsStep();
}

void TutorialChangeStateCommand::announce(const QString& step, qint64 delayMs) {
    auto bus = eventDispatcher.shared();
    // Even a delay of 0 goes through the timers. The views thus finish their clean-up for
    // STEP_COMPLETED before the new step reaches them; announced at once, its prompt could be
    // wiped by that clean-up.
    tutorialTimers->after(delayMs, [bus, step] { bus->dispatch(std::make_shared<TutorialStateEvent>(step)); });
}

void TutorialChangeStateCommand::nextFirstGameStep() {
    const qint32 index = configurationModel->tutorialStep() + 1;
    configurationModel->setTutorialStep(index);
    const QStringList& steps = firstGameTutorialSteps();
    // Completing FINISH at 18 gives 19, the size of the list: the tutorial is switched off and
    // nothing is announced.
    if (index >= steps.size()) {
        configurationModel->setTutorialEnabled(false);
        return;
    }
    const bool film = configurationModel->fennBehavior();
    auto bus = eventDispatcher.shared();
    // The show steps 4, 6 and 9 are announced at once, while the ball itself comes after its
    // delay. TutorialShowBingoBallCommand then completes the step, which leads to the matching
    // action step, as from 4 to 5.
    auto callBall = [this, bus](qint32 ordinal, double delay) {
        tutorialTimers->after(ms(delay), [bus, ordinal] {
            bus->dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::SHOW_BINGO_BALL, std::any(ordinal)));
        });
    };
    qint64 delay = 0;
    switch (index) {
        case 3:
            // The card is dealt straight away; the prompt that explains the balls waits, so the
            // player sees the card first.
            dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::SHOW_BOUGHT_CARDS));
            delay = ms(TutorialDelays::BINGO_BALLS_PROMPT_DELAY);
            break;
        case 4:
            callBall(1, TutorialDelays::BALL_1_SHOW_DELAY);
            break;
        case 6:
            callBall(2, TutorialDelays::BALL_2_SHOW_DELAY);
            break;
        case 8:
            delay = ms(TutorialDelays::FIND_BUBBLE_PROMPT_DELAY);
            break;
        case 9:
            callBall(3, TutorialDelays::BALL_3_SHOW_DELAY);
            break;
        case 11:
            delay = ms(TutorialDelays::POWER_UP_ACTION_DELAY);
            break;
        case 12:
            delay = ms(TutorialDelays::CALL_BINGO_ACTION_DELAY);
            break;
        case 15:
            // The film edition has no daily verse: the step passes by itself, before it is announced.
            if (film)
                dispatch(stepCompleted());
            else
                dispatch(std::make_shared<DailyBonusEvent>(DailyBonusEvent::DISPLAY_PRE_BONUS_POPUP, std::any()));
            break;
        case 16:
            dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
            // The step completes itself 1.5 seconds after the room is left, which moves the index
            // from 16 to PLAY_ACTION at 17.
            tutorialTimers->after(ms(BACK_TO_LOBBY_DELAY), [bus] { bus->dispatch(stepCompleted()); });
            break;
        case 17:
            // With fennBehavior the overlay has already closed on EXIT_ROOM, so this step does not
            // wait for the player.
            if (film) dispatch(stepCompleted());
            break;
        case 18:
            dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_FINISHED));
            break;
        default:
            break;
    }
    announce(steps.at(index), delay);
}

void TutorialChangeStateCommand::nextSlotsStep() {
    const qint32 index = configurationModel->tutorialStep() + 1;
    configurationModel->setTutorialStep(index);
    const QStringList& steps = slotsTutorialSteps();
    // Completing SLOTS_FINISH gives 3, past the last step, and the hint's flag goes off. The
    // server was told one step earlier, when the index reached 2.
    if (index >= steps.size()) {
        configurationModel->setSlotsTutorialEnabled(false);
        return;
    }
    const QString step = steps.at(index);
    auto bus = eventDispatcher.shared();
    clock->defer(0, [bus, step] { bus->dispatch(std::make_shared<TutorialStateEvent>(step)); });
    if (step == TutorialStateEvent::SLOTS_FINISH)
        dispatchServiceEvent(ServiceEvent::COMPLETE_TUTORIAL, TutorialStateEvent::TYPE_SLOTS, ignoreResult(),
                             ignoreFault());
}

void TutorialSkipCommand::execute() {
    // Without a JSON record both strings stay empty: neither branch runs, and the two reports at
    // the end still go out.
    const Json* data = event->dataAs<Json>();
    const QString type = data ? textOf(*data, "type") : QString();
    const QString step = data ? textOf(*data, "step") : QString();
    if (type == TutorialStateEvent::TYPE_BINGO) {
        // Nothing of the script may run on after the player has left it.
        tutorialTimers->cancelAll();
        // The overlay closes on EXIT_ROOM with fennBehavior and on FINISH with corraBehavior;
        // sending both covers either. FINISH goes straight to the bus here, so the step machine
        // does not also report TUTORIAL_FINISHED.
        dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
        configurationModel->setTutorialEnabled(false);
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::FINISH));
    } else if (type == TutorialStateEvent::TYPE_SLOTS) {
        configurationModel->setSlotsTutorialEnabled(false);
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::SLOTS_FINISH));
    }
    dispatchServiceEvent(ServiceEvent::SKIP_TUTORIAL, type, ignoreResult(), ignoreFault());
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_SKIPPED, std::any(step)));
}

void TutorialJoinRoomCommand::execute() {
    if (LobbyComponent* lobby = LobbyComponent::instance()) lobby->playClick(false);
}

void TutorialShowBoughtCardsCommand::execute() {
    dispatch(notification(TutorialMocks::eyesDownState()));
    dispatch(notification(TutorialMocks::userReceivedCards()));
}

void TutorialShowBingoBallCommand::execute() {
    const qint32* ordinal = event->dataAs<qint32>();
    Json message;
    // A missing ordinal counts as 0 and ends in the default case: no ball is called and no timer
    // completes the step.
    switch (ordinal ? *ordinal : 0) {
        case 1:
            message = TutorialMocks::number1Called();
            break;
        case 2:
            message = TutorialMocks::number2Called();
            break;
        case 3:
            message = TutorialMocks::number3Called();
            break;
        default:
            return;
    }
    dispatch(notification(message));
    auto bus = eventDispatcher.shared();
    // Completes the show step after the highlight pause; the action step that follows waits for
    // the player's daub.
    tutorialTimers->after(ms(TutorialDelays::BALL_HIGHLIGHT_DELAY), [bus] { bus->dispatch(stepCompleted()); });
}

void TutorialShowEOGCommand::execute() {
    Json bingo = TutorialMocks::bingoCalled();
    // The canned bingo is a local copy, and its winner is replaced by the player's own picture and
    // name before it is sent. It has to go out before the finishing state, which ends the round.
    bingo["data"]["winner"] = Json{{"avatarUrl", profileModel->avatarUrl().toStdString()},
                                   {"displayName", profileModel->name().toStdString()}};
    dispatch(notification(bingo));
    dispatch(notification(TutorialMocks::finishingGameState()));
}

}  // namespace caldmere
