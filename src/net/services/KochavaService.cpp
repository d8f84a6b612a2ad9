/*
 * Forwards the payload without looking into it: payload and user id go as two strings in that
 * order, and both handlers are moved on to the base class's _call.
 */
#include "net/services/KochavaService.h"

#include "core/contracts/KochavaServiceAPI.h"

namespace caldmere {

KochavaService::KochavaService() : AbstractRPCService(KochavaServiceAPI::SERVICE_NAME) {}

void KochavaService::processClientSidePayload(RequestId requestId, const QString& payload, const QString& userId,
                                              ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, KochavaServiceAPI::PROCESS_PAYLOAD, Json::array({toStd(payload), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
