#pragma once
// Hands the install-attribution data to the game server.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IKochavaService {
public:
    virtual ~IKochavaService() = default;

    // The payload as the attribution extension delivered it.
    virtual void processClientSidePayload(RequestId requestId, const QString& payload, const QString& userId,
                                          ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
