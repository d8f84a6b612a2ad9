#pragma once
// The facade of the game server's batch service: the sub-calls go out as one call "request".

#include "core/contracts/IBatchService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class BatchService : public AbstractRPCService, public IBatchService {
public:
    BatchService();
    void request(RequestId requestId, const QList<BatchedRPCElement>& elements, ResultHandler onResult,
                 FaultHandler onFault) override;
};

}  // namespace caldmere
