#pragma once
// The game server's batch: several sub-calls sent as one call and answered by one reply, whose
// `result` holds each sub-call's reply under its id.

#include "core/contracts/ServiceHandlers.h"
#include "core/records/BatchedRPCElement.h"

#include <QList>

namespace caldmere {

class IBatchService {
public:
    virtual ~IBatchService() = default;

    // One call with the sub-calls in the order given (an empty list goes as an empty list). The
    // result handler receives the whole outer reply, the fault handler the fault of the whole batch.
    virtual void request(RequestId requestId, const QList<BatchedRPCElement>& elements, ResultHandler onResult,
                         FaultHandler onFault) = 0;
};

}  // namespace caldmere
