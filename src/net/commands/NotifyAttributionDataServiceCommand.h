#pragma once
// Hands the install-attribution data to the server, once per installation: after the first good
// reply, or at once when there is nothing to report, the local store's flag stops every later
// attempt. Before login it waits for the attribution wrapper to name the player.

#include "core/contracts/IKochavaService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class NotifyAttributionDataServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IKochavaService> kochavaService;

private:
    void send(const QString& attribution, const QString& userId);
};

}  // namespace caldmere
