#pragma once
// The game server's system operations: the support e-mail.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ISystemService {
public:
    virtual ~ISystemService() = default;

    virtual void sendSupportEmail(RequestId requestId, const QString& from, const QString& subject, const QString& body,
                                  ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
