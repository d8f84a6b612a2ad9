#include "features/popups/commands/WelcomePopupCommand.h"

#include "core/config/TrackingEvents.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/events/TutorialStateEvent.h"

namespace caldmere {

void WelcomePopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setKeys(profileModel->keys());
    popup()->setCoins(profileModel->coin());
    popup()->setTokens(profileModel->token());
    popup()->setPowerUps(powerUpsModel->powerupCount());
    popup()->setIsActive(true);
    // No mediator serves this popup: it takes the bus here, for its tracking.
    popup()->injectFrom(Injector::require());
}

void WelcomePopupCommand::onClose() {
    PopupCommand::onClose();
    dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
    if (configurationModel->tutorialEnabled())
        dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::JOIN_TUTORIAL_ROOM));
    track(TrackingEvents::CLOSED_WELCOME_POPUP);
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_WELCOME_POPUP_PASSED));
}

}  // namespace caldmere
