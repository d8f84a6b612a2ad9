#pragma once
// Opens the settings popup (the navigation bar's settings button asks for it) as an active popup
// behind those waiting, and sends the sound choices to the server each time it closes, changed or
// not.

#include "features/settings/views/SettingsPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class SettingsPopupCommand : public PopupCommand<SettingsPopupComponent> {
protected:
    void configurePopup() override;
    void onClose() override;
};

}  // namespace caldmere
