#pragma once
// The rating prompt and the feedback popup the rating course asks for. The rating popup waits at
// the back of the queue; its close tells the course the player's answer, once.

#include "core/events/RatingEvent.h"
#include "features/popups/views/MobileRatingPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class MobileReviewPopupCommand : public PopupCommand<MobileRatingPopupComponent> {
protected:
    void configurePopup() override;
    void onClose() override;

private:
    InjectEvent<RatingEvent> event;
};

}  // namespace caldmere
