#pragma once
// The money-priced package groups of the game server's payment service.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IPaymentService {
public:
    virtual ~IPaymentService() = default;

    // The packages of one group.
    virtual void getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId,
                             ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
