#pragma once
// Opens the reconnection notice and, while it is open, holds the channel's reconnecting flag and its
// two callbacks: a connection back closes it, a give-up turns it into the failure notice.

#include "core/contracts/IBroadcastServer.h"
#include "net/channel/AMQPReconnectionPopup.h"
#include "ui/popups/AbstractPopupCommand.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

class AMQPReconnectionPopupCommand : public PopupCommand<AMQPReconnectionPopup> {
public:
    void execute() override;

protected:
    void configurePopup() override;
    void onOpen() override;
    void onClose() override;

private:
    Inject<IBroadcastServer> broadcastServer;
    Subscription notifications_;
};

}  // namespace caldmere
