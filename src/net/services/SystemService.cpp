/*
 * Sends a support e-mail request through the inherited _call, as the array sender, subject, body.
 * All three are strings, so only their order tells them apart.
 */
#include "net/services/SystemService.h"

#include "core/contracts/SystemServiceAPI.h"

namespace caldmere {

SystemService::SystemService() : AbstractRPCService(SystemServiceAPI::SERVICE_NAME) {}

void SystemService::sendSupportEmail(RequestId requestId, const QString& from, const QString& subject,
                                     const QString& body, ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, SystemServiceAPI::SEND_SUPPORT_EMAIL, Json::array({toStd(from), toStd(subject), toStd(body)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
