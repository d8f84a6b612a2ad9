/*
 * Makes a new VelkaServiceCall for each request, fills it, and starts it, provided that the
 * platform's address is known.
 */
#include "net/VelkaPlatformService.h"

#include "net/VelkaServiceCall.h"

namespace caldmere {

void VelkaPlatformService::sendRequest(const QString& serviceName, const QString& methodName, const Json& parameters,
                                       ResultHandler onResult, FaultHandler onFault, RequestId requestId,
                                       const QString& requestMethod) {
    Q_UNUSED(requestId);
    Q_UNUSED(requestMethod);
    const QString base = flashVarsModel->velkaServerUrl();
    if (base.isEmpty()) return;
    const auto call = injector->make<VelkaServiceCall>();
    call->populate(base, serviceName, methodName, parameters);
    // Has to follow populate(), whose parameters it reads, and come before load(), because it
    // writes the body that is sent.
    call->setForm(*flashVarsModel);
    call->addHandlers(std::move(onResult), std::move(onFault));
    log(QStringLiteral("load()"), call->url());
    call->load();
}

}  // namespace caldmere
