#pragma once
// The web platform's REST transport of browser builds. On a device the platform's address (the
// launch parameter `velkaServerUrl`) is empty, so nothing is ever sent and neither callback runs.

#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/IVelkaPlatformService.h"
#include "net/AbstractPlatformService.h"

namespace caldmere {

class VelkaPlatformService : public AbstractPlatformService, public IVelkaPlatformService {
public:
    // `serviceName` is the service path, such as "/game/billboard/"; the id and the request method
    // are not used.
    void sendRequest(const QString& serviceName, const QString& methodName, const Json& parameters,
                     ResultHandler onResult, FaultHandler onFault, RequestId requestId = 0,
                     const QString& requestMethod = QStringLiteral("POST")) override;

private:
    Inject<IFlashVarsModel> flashVarsModel;
};

}  // namespace caldmere
