/*
 * Hands the popup its collaborators and bonus data before it is shown, and on closing posts the
 * profile request, the tracking event if enabled, and the Facebook event, before the base class
 * finishes the close.
 */
#include "features/lobby/commands/DailyBonusPopupCommand.h"

#include "core/config/TrackingEvents.h"
#include "core/contracts/IFacebookService.h"
#include "core/events/ServiceEvent.h"
#include "core/events/TrackingEvent.h"

namespace caldmere {

void DailyBonusPopupCommand::execute() {
    AbstractPopupCommand::execute();
    if (auto facebook = facebookService()) facebook->reportCollectedDailyBonus();
}

void DailyBonusPopupCommand::configurePopup() {
    AbstractPopupCommand::configurePopup();
    // No mediator serves this popup: it takes the bus and the models here.
    popup()->injectFrom(Injector::require());
    // The pointer form of any_cast gives null for another type instead of throwing, so setData is
    // then skipped.
    if (bingoEvent) {
        if (const auto* data = std::any_cast<DailyBonusEvent::PopupData>(&bingoEvent->data())) popup()->setData(*data);
    }
}

void DailyBonusPopupCommand::onClose() {
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_PROFILE, std::any(), [](const Json&) {}, [](const ServiceFault&) { return PROFILE_FAULT; }));
    if (TrackingEvents::enabled)
        dispatch(std::make_shared<TrackingEvent>(TrackingEvents::RECEIVED_DAILY_BONUS, Json(nullptr)));
    if (auto facebook = facebookService()) facebook->fireVelkaEvent(COLLECTED_EVENT);
    AbstractPopupCommand::onClose();
}

// Looked up at each use rather than injected, so callers test the result for null.
std::shared_ptr<IFacebookService> DailyBonusPopupCommand::facebookService() const {
    Injector* injector = Injector::current();
    return findMapped<IFacebookService>(injector);
}

}  // namespace caldmere
