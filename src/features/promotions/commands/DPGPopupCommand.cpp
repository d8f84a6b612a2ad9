/*
 * Ties the daily prize popup to the shared game model, handing the model over before display,
 * choosing the state on opening and resetting it on closing.
 */
#include "features/promotions/commands/DPGPopupCommand.h"

#include "core/events/TutorialEvent.h"
#include "features/promotions/models/DPGStates.h"

namespace caldmere {

void DPGPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->dpgModel = dpgModel.shared();
}

void DPGPopupCommand::onOpen() {
    // A free or paid spin outranks the subscription one: with both allowed the popup opens as
    // ELIGIBLE.
    if (dpgModel->freeGameAllowed() || dpgModel->paidGameAllowed())
        dpgModel->setState(DPGStates::ELIGIBLE);
    else if (dpgModel->subscriptionGameAllowed())
        dpgModel->setState(DPGStates::PLATINUM_SPIN);
    else
        dpgModel->setState(DPGStates::RE_BUY);
}

void DPGPopupCommand::onClose() {
    PopupCommand::onClose();
    dpgModel->setState(QString());
    if (configurationModel->tutorialCompletionState() == TutorialEvent::DPG_STATE)
        dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
}

}  // namespace caldmere
