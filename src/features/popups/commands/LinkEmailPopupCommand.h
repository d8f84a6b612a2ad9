#pragma once
// The link e-mail popup, active and at the front of the queue, so that it comes next, behind the
// billboard that asked for it.

#include "core/contracts/IProfileModel.h"
#include "features/popups/views/LinkEmailPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class LinkEmailPopupCommand : public PopupCommand<LinkEmailPopupComponent> {
public:
    LinkEmailPopupCommand() { frontOfQueue = true; }

protected:
    void configurePopup() override;

private:
    Inject<IProfileModel> profileModel;
};

}  // namespace caldmere
