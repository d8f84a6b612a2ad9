/*
 * Ties the settings event to the command that opens the popup, and the popup and its language row
 * to their mediators.
 */
#include "features/settings/Wiring.h"

#include "core/events/SettingsEvent.h"
#include "features/settings/commands/SettingsPopupCommand.h"
#include "features/settings/views/LanguageToggleGroupComponent.h"
#include "features/settings/views/Mediators.h"
#include "features/settings/views/SettingsPopupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::settings {

namespace {
void registerQmlTypes() { registerViewTypes<SettingsToggleButtonComponent, LanguageToggleGroupComponent>(); }
}  // namespace

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<SettingsPopupCommand>(SettingsEvent::OPEN); }

void mapSettings(MediatorMap& mediatorMap) {
    // QML can create only types it has been told of, and the skins use both of these as parts. The
    // toggle button is registered here but has no mediator row.
    registerQmlTypes();
    mediatorMap.map<SettingsPopupComponent, SettingsPopupComponentMediator>();
    mediatorMap.map<LanguageToggleGroupComponent, LanguageToggleGroupComponentMediator>();
}

}  // namespace caldmere::settings
