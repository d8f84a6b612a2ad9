#pragma once
// One heartbeat, sent as a retrying call.

#include "core/contracts/IHeartBeatService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class HeartbeatServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override { heartBeatService->ping(requestId(), resultHandler(), faultHandler()); }

private:
    Inject<IHeartBeatService> heartBeatService;
};

}  // namespace caldmere
