/*
 * Marks the popup active, fills its injections, then gives it the event's record, or null without
 * an event.
 */
#include "features/profile/commands/CollectionItemPopupCommand.h"

#include "framework/Injector.h"

namespace caldmere {

void CollectionItemPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->injectFrom(Injector::require());
    popup()->setData(event ? event->dto : nullptr);
}

}  // namespace caldmere
