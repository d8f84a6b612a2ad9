/*
 * Registers listeners on the context's event bus and passes model, start-up, bingo and tutorial
 * events on to the navigation bar and its small views. Handlers test their view first, so an event
 * that finds no view is dropped. For the bar, whether it accepts input is decided by the latest of
 * several events: a restart or a tutorial's end enables it, a tutorial's start disables it, and
 * connecting to a game sets it either way.
 */
#include "features/lobby/views/Mediators.h"

#include "core/events/BingoStateEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "features/lobby/views/NavigationComponent.h"

namespace caldmere {

void BoostsCurrencyButtonMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::BOOSTS_MODEL, [this](const EventPtr& event) {
        if (view) view->onBoostsModelUpdate(event);
    });
}

void DailyBonusButtonMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::DAILY_BONUS_MODEL, [this](const EventPtr&) {
        if (view) view->onModelUpdate();
    });
}

void DailyTimerComponentMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::SESSION_MODEL, [this](const EventPtr& event) {
        if (view) view->onSessionUpdate(event);
    });
    addContextListener(ModelUpdateEvent::PROFILE_MODEL, [this](const EventPtr& event) {
        if (view) view->onProfileUpdate(event);
    });
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr& event) {
        if (view) view->onSessionClose(event);
    });
}

}  // namespace caldmere

namespace caldmere {

void NavigationMediator::initializeContextListeners() {
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) {
        if (view) view->log(QStringLiteral("NavigationMediator::onRestart"));
        onRestart();
    });
    addContextListener(StartupEvent::REQUEST_GOTO_LOBBY, [this](const EventPtr&) { onRestart(); });
    if (AbstractSkinnableComponent::isPhone())
        addContextListener(ModelUpdateEvent::BINGO_STATE_MODEL, [this](const EventPtr&) {
            // In the slots lobby the counters keep the visibility they have. Elsewhere every state
            // but a running round with cards shows them again, so the round's end needs no event
            // of its own.
            if (!view || lobbyModel->inClassicSlotsLobby()) return;
            view->setCurrencyButtonsVisibility(bingoStateModel->currentState() !=
                                               BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
        });
    addContextListener(BingoStateEvent::GAME_CONNECTING, [this](const EventPtr&) { onGameConnecting(); });
    addContextListener(BingoStateEvent::ENTERED_LOBBY, [this](const EventPtr&) {
        if (view) view->onExitRoom();
    });
    for (const QString& type : {TutorialStateEvent::JOIN_TUTORIAL_ROOM, TutorialStateEvent::ACTIVATE_SLOTS_TUTORIAL})
        addContextListener(type, [this](const EventPtr&) { setBarEnabled(false); });
    for (const QString& type :
         {TutorialStateEvent::SKIP_TUTORIAL, TutorialStateEvent::FINISH, TutorialStateEvent::SLOTS_FINISH})
        addContextListener(type, [this](const EventPtr&) { setBarEnabled(true); });
}

// Shared by logout and by the request for the lobby. Enabling the bar here also ends a block left
// by a tutorial that was broken off.
void NavigationMediator::onRestart() {
    if (!view) return;
    view->requestGotoLobby();
    setBarEnabled(true);
}

void NavigationMediator::onGameConnecting() {
    if (!view) return;
    const bool slots = lobbyModel->inClassicSlotsLobby();
    // The lobby picks which tutorial setting counts. With the slots tutorial on and the bingo one
    // off, connecting from the slots lobby disables the bar, and connecting from a bingo lobby
    // enables it.
    const bool tutorial = slots ? configurationModel->slotsTutorialEnabled() : configurationModel->tutorialEnabled();
    setBarEnabled(!tutorial);
    view->onConnectToRaceRoom();
}

void NavigationMediator::setBarEnabled(bool enabled) {
    if (view) view->setEnabled(enabled);
}

}  // namespace caldmere
