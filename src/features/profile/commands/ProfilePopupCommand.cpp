/*
 * Picks the tab from the event's data and hands over to the main view. Missing data, or a name
 * that is absent, empty or not text, keeps the account tab.
 */
#include "features/profile/commands/ProfilePopupCommand.h"

#include "core/records/JsonRead.h"
#include "features/profile/views/ProfileComponent.h"
#include "ui/MainViewManager.h"

namespace caldmere {

void ProfilePopupCommand::execute() {
    QString tab = ProfileComponent::ACCOUNT_TAB;
    const Json* data = event ? event->dataAs<Json>() : nullptr;
    if (data && data->is_object()) {
        if (const Json* name = jsonread::present(*data, "tabName"); name && name->is_string() && !name->empty())
            tab = QString::fromStdString(name->get<std::string>());
    }
    if (tab == ProfileComponent::COLLECTIONS_TAB) {
        const Json* city = data && data->is_object() ? jsonread::present(*data, "cityId") : nullptr;
        // The city is read loosely as a number; -1 is passed when the event names none.
        MainViewManager::showProfileCollections(city ? loose::toInt32(loose::toNumber(*city)) : -1);
        return;
    }
    MainViewManager::showProfileComponent(tab);
}

}  // namespace caldmere
