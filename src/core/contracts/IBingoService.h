#pragma once
// The game server's transport: every server service turns its operations into calls of this one.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IBingoService {
public:
    virtual ~IBingoService() = default;

    // Sends one call: `parameters` is any value, a list as a rule; `requestId` goes into the
    // call's `id`.
    virtual void sendRequest(const QString& serviceName, const QString& methodName, const Json& parameters,
                             ResultHandler onResult, FaultHandler onFault, RequestId requestId = 0,
                             const QString& requestMethod = QStringLiteral("POST")) = 0;
};

}  // namespace caldmere
