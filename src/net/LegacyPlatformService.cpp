/*
 * Builds a fresh call for each request, fills it, adds the session id and the handlers, and posts
 * it.
 */
#include "net/LegacyPlatformService.h"

#include "core/records/SessionDTO.h"
#include "net/LegacyServiceCall.h"

namespace caldmere {

void LegacyPlatformService::sendRequest(const QString& serviceName, const QString& methodName, const Json& parameters,
                                        ResultHandler onResult, FaultHandler onFault, RequestId requestId,
                                        const QString& requestMethod) {
    Q_UNUSED(requestMethod);
    const auto call = injector->make<LegacyServiceCall>();
    call->populate(configurationModel->bingo_rpc_server(), serviceName, methodName, parameters, requestId);
    // Comes after populate(), because addSecret() masks again the parameter text built there, and
    // before load(), so that the header is in place when the request is posted.
    addSessionId(*call);
    call->addHandlers(std::move(onResult), std::move(onFault));
    call->load();
}

void LegacyPlatformService::addSessionId(LegacyServiceCall& call) {
    const auto session = sessionModel->session();
    // Before sign-in there is no id, and the call goes out without the header.
    if (!session || session->sessionId.isEmpty()) return;
    call.addHeader("sessionId", session->sessionId);
    call.addSecret(session->sessionId);
}

}  // namespace caldmere
