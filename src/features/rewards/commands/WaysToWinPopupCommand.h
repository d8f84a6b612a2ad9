#pragma once
// Shows the ways-to-win popup as an active popup: it comes even while a round holds the queue,
// ahead of the popups waiting there.

#include "features/rewards/views/WaysToWinPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class WaysToWinPopupCommand : public PopupCommand<WaysToWinPopupComponent> {
protected:
    void configurePopup() override {
        PopupCommand::configurePopup();
        popup()->setIsActive(true);
    }
};

}  // namespace caldmere
