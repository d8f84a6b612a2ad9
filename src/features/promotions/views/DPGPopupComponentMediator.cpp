/*
 * Links the popup to the game model in both directions. A state update is copied to the popup and,
 * on entering spinning, passed on as the event that starts the wheel; a button click is read
 * against the model's current state and becomes a state change or an event.
 */
#include "features/promotions/views/DPGPopupComponentMediator.h"

#include "core/events/DPGEvent.h"
#include "core/events/StartupEvent.h"
#include "features/promotions/models/DPGStates.h"

namespace caldmere {

void DPGPopupComponentMediator::initializeContextListeners() {
    // The model is handed over before setState() runs, because the popup reads prices and the
    // winning prize from it.
    if (auto* popup = view()) {
        popup->dpgModel = dpgModel.shared();
        // The popup may have opened, and the state been set, before this mediator was made.
        if (!dpgModel->state().isEmpty()) popup->setState(dpgModel->state());
    }
    addContextListener(DPGEvent::STATE_UPDATE, [this](const EventPtr&) { onStateUpdate(); });
    addContextListener(DPGEvent::SPIN_REWARD_RECEIVED, [this](const EventPtr&) {
        // The state test keeps an answer that comes after the spin has ended from showing a stop
        // button.
        if (auto* popup = view(); popup && dpgModel->state() == DPGStates::SPINNING) popup->enableStop();
    });
    addContextListener(DPGEvent::STOP_SPIN, [this](const EventPtr&) {
        if (auto* popup = view()) popup->hideActionBtn();
    });
    // The wheel stops where it is at a logout; a popup left spinning could never be closed.
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) {
        if (auto* popup = view()) popup->closeForLogout();
    });
}

void DPGPopupComponentMediator::initializeViewListeners() {
    addViewListener(DPGEvent::ACTION_BUTTON_CLICK, [this](const EventPtr&) { onActionButton(); });
}

// The popup takes the state before START_SPIN goes out: setState() hides the action button, so the
// other order could hide a stop button that an answer during the dispatch had just enabled.
void DPGPopupComponentMediator::onStateUpdate() {
    auto* popup = view();
    if (!popup) return;
    const QString state = dpgModel->state();
    popup->setState(state);
    if (state == DPGStates::SPINNING) {
        dispatch(std::make_shared<DPGEvent>(DPGEvent::START_SPIN));
        popup->setMarqueeFrame(2);
    } else if (state == DPGStates::WIN_CELEBRATION) {
        popup->showWin(dpgModel->winningPrize());
    } else if (state == DPGStates::RE_BUY) {
        popup->setMarqueeFrame(1);
    }
}

// Spinning is only set on the model here; START_SPIN follows from onStateUpdate(). STOP_SPIN also
// comes back to this mediator's own listener, which hides the button. In any other state, such as
// purchasing, the click just hides the button.
void DPGPopupComponentMediator::onActionButton() {
    const QString state = dpgModel->state();
    if (state == DPGStates::ELIGIBLE || state == DPGStates::PLATINUM_SPIN) {
        dpgModel->setState(DPGStates::SPINNING);
    } else if (state == DPGStates::WIN_CELEBRATION) {
        if (dpgModel->subscriptionGameAllowed())
            dpgModel->setState(DPGStates::SPINNING);
        else
            dispatch(std::make_shared<DPGEvent>(DPGEvent::RE_BUY_SPIN, view()));
    } else if (state == DPGStates::RE_BUY) {
        dispatch(std::make_shared<DPGEvent>(DPGEvent::RE_BUY_SPIN, view()));
    } else if (state == DPGStates::SPINNING) {
        dispatch(std::make_shared<DPGEvent>(DPGEvent::STOP_SPIN));
    } else if (auto* popup = view()) {
        popup->hideActionBtn();
    }
}

}  // namespace caldmere
