#include "features/popups/commands/LinkEmailPopupCommand.h"

#include "ui/popups/PopupQueue.h"

namespace caldmere {

void LinkEmailPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->setClock(clock.shared());
    popup()->setServiceBus(eventDispatcher.shared());
    popup()->setFacebookUser(profileModel->isFacebookUser());
}

}  // namespace caldmere
