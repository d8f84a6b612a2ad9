#pragma once
// The heartbeat that keeps the player's session alive on the game server.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IHeartBeatService {
public:
    virtual ~IHeartBeatService() = default;

    // One heartbeat call for the current user.
    virtual void ping(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // A ping request every 300,000 ms until stopped.
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace caldmere
