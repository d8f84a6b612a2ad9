#include "features/popups/commands/MobileReviewPopupCommands.h"

#include "core/config/PartnerConstants.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

void MobileReviewPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setClock(clock.shared());
}

void MobileReviewPopupCommand::onClose() {
    // Taken before the base lets the popup and this command go.
    const QString outcome = popup() ? popup()->outcome() : RatingConstants::NOT_NOW;
    const RatingEvent::Callback callBack = event ? event->callBack : RatingEvent::Callback{};
    PopupCommand::onClose();
    if (callBack) callBack(outcome);
}

}  // namespace caldmere
