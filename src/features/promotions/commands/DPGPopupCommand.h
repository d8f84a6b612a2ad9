#pragma once
// Opens the daily prize popup, active, through the queue (which keeps one at a time). Its open
// sets the game state from the allowances; its close clears the state and, at the first-run step
// of the prize game, moves the hints on.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IDPGModel.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class DPGPopupCommand : public PopupCommand<DPGPopupComponent> {
protected:
    void configurePopup() override;
    void onOpen() override;
    void onClose() override;

private:
    Inject<IDPGModel> dpgModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
