#pragma once
// The game server's payment service: the package groups bought with real money. Start-up asks for
// them in its batch under the same names; this service asks for one group on its own.

#include "core/contracts/IPaymentService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class PaymentService : public AbstractRPCService, public IPaymentService {
public:
    PaymentService();

    void getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId, ResultHandler onResult,
                     FaultHandler onFault) override;
};

}  // namespace caldmere
