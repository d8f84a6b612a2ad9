#pragma once
// Greets a player new on this device with the welcome popup, filled once with the balance the
// models hold now. Its close, however it comes, moves the first-run hints on by one step.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "features/popups/views/WelcomePopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class WelcomePopupCommand : public PopupCommand<WelcomePopupComponent> {
protected:
    void configurePopup() override;
    void onClose() override;

private:
    Inject<IProfileModel> profileModel;
    Inject<IPowerupModel> powerUpsModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
