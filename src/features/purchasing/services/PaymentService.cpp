/*
 * Turns a request for one package group into a remote call, with the group id before the user id
 * in the argument array, and passes both handlers on.
 */
#include "features/purchasing/services/PaymentService.h"

#include "core/contracts/PaymentServiceAPI.h"

namespace caldmere {

PaymentService::PaymentService() : AbstractRPCService(PaymentServiceAPI::SERVICE_NAME) {}

void PaymentService::getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId,
                                 ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, PaymentServiceAPI::GET_PACKAGES, Json::array({toStd(packageGroupId), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
