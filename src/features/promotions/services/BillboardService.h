#pragma once
// The game server's billboard service, with the two web-page roads beside it: the host page's
// instrumentation and the web platform's billboard check. On a device neither goes anywhere.

#include "core/contracts/IBillboardModel.h"
#include "core/contracts/IBillboardService.h"
#include "core/contracts/IScriptBridge.h"
#include "core/contracts/IVelkaPlatformService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class BillboardService : public AbstractRPCService, public IBillboardService {
public:
    static inline const QString INSTRUMENTATION = QStringLiteral("velka.instrumentation.registerEvent");
    static inline const QString AVAILABLE_PATH = QStringLiteral("/game/billboard/");
    static inline const QString AVAILABLE_METHOD = QStringLiteral("get.json");

    BillboardService();

    void getClientsideBillboards(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) override;
    void instrument(int action) override;
    void checkForAvailableBillboard(ResultHandler onResult, FaultHandler onFault) override;
    void requestBillboardAsset(const QString&, ResultHandler, FaultHandler) override {}

private:
    Inject<IBillboardModel> billboardModel;
    Inject<IVelkaPlatformService> velkaPlatformService;
    // Only a web page has a bridge; the device maps none.
    InjectOptional<IScriptBridge> scriptBridge;
};

}  // namespace caldmere
