/*
 * Passes the amounts of each UPDATE_PAYOUTS event to the popup's count-up, with an empty object
 * when the event carries no payouts.
 */
#include "features/race/views/RaceEOGMediators.h"

#include "core/events/EOGEvent.h"
#include "features/race/views/RaceEOGPopup.h"

namespace caldmere {

void RaceEOGPopupMediator::initializeContextListeners() {
    addContextListener(EOGEvent::UPDATE_PAYOUTS, [this](const EventPtr& event) {
        const auto* payouts = std::static_pointer_cast<AbstractEvent>(event)->dataAs<EOGEvent::Payouts>();
        if (view) view->animatePayouts(payouts ? payouts->amounts : Json::object());
    });
}

}  // namespace caldmere
