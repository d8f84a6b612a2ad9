#pragma once
// The game server's system service: the support e-mail.

#include "core/contracts/ISystemService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class SystemService : public AbstractRPCService, public ISystemService {
public:
    SystemService();
    void sendSupportEmail(RequestId requestId, const QString& from, const QString& subject, const QString& body,
                          ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
