#pragma once
// Hands the install-attribution data to the game server.

#include "core/contracts/IKochavaService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class KochavaService : public AbstractRPCService, public IKochavaService {
public:
    KochavaService();
    void processClientSidePayload(RequestId requestId, const QString& payload, const QString& userId,
                                  ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
