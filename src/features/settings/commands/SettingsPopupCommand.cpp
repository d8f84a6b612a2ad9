#include "features/settings/commands/SettingsPopupCommand.h"

#include "core/events/ServiceEvent.h"

namespace caldmere {

void SettingsPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
}

void SettingsPopupCommand::onClose() {
    PopupCommand::onClose();
    // The save's outcome changes nothing here: its command retries and logs a failure itself.
    dispatchServiceEvent(
        ServiceEvent::SAVE_SETTINGS, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
}

}  // namespace caldmere
