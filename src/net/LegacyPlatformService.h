#pragma once
// The game server's transport: each request becomes one LegacyServiceCall posted to the configured
// address. It keeps no state between calls; any number may be open at once, and each reply finds
// its own call. No time-out is set: a call the transport never completes answers nothing.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILegacyPlatformService.h"
#include "core/contracts/ISessionModel.h"
#include "net/AbstractPlatformService.h"

namespace caldmere {

class LegacyPlatformService : public AbstractPlatformService, public virtual ILegacyPlatformService {
public:
    // The request method is not passed on: every call is a POST.
    void sendRequest(const QString& serviceName, const QString& methodName, const Json& parameters,
                     ResultHandler onResult, FaultHandler onFault, RequestId requestId = 0,
                     const QString& requestMethod = QStringLiteral("POST")) override;
    void addSessionId(LegacyServiceCall& call) override;

protected:
    Inject<IConfigurationModel> configurationModel;
    Inject<ISessionModel> sessionModel;
};

}  // namespace caldmere
