#include "features/settings/Wiring.h"

#include "core/events/SettingsEvent.h"
#include "features/settings/commands/SettingsPopupCommand.h"
#include "features/settings/views/LanguageToggleGroupComponent.h"
#include "features/settings/views/Mediators.h"
#include "features/settings/views/SettingsPopupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/popups/PopupQueue.h"

#include <QQmlEngine>

namespace caldmere::settings {

namespace {
void registerQmlTypes() {
    static const bool registered = [] {
        const char* const uri = "Caldmere";
        qmlRegisterType<SettingsToggleButtonComponent>(uri, 1, 0, "SettingsToggleButtonComponent");
        qmlRegisterType<LanguageToggleGroupComponent>(uri, 1, 0, "LanguageToggleGroupComponent");
        return true;
    }();
    Q_UNUSED(registered);
}
}  // namespace

void mapPopupEvent(CommandMap& commandMap) { commandMap.map<SettingsPopupCommand>(SettingsEvent::OPEN); }

void mapSettings(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<SettingsPopupComponent, SettingsPopupComponentMediator>();
    mediatorMap.map<LanguageToggleGroupComponent, LanguageToggleGroupComponentMediator>();
}

}  // namespace caldmere::settings
