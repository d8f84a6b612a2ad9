#pragma once
// One call to the web platform's own server, in browser builds: a form of the launch parameters
// and the call's parameters posted to the platform's address. The reply is read as JSON without a
// return-code check; nothing goes to the remote log.

#include "core/contracts/IFlashVarsModel.h"
#include "net/AbstractServiceCall.h"

namespace caldmere {

class VelkaServiceCall : public AbstractServiceCall {
public:
    // The address is the three parts joined: the platform's address, the service path, the method.
    void populate(const QString& url, const QString& serviceName, const QString& methodName,
                  const Json& parameters = nullptr, RequestId id = 0,
                  const QString& requestMethod = QStringLiteral("POST")) override;
    // The seven launch parameters, then every member of the parameters object under its own name.
    void setForm(const IFlashVarsModel& flashVars);

protected:
    // A reply that is not JSON raises an error, which the application's handler receives.
    void onReply(const QByteArray& body) override;
    void onFaultWrapper(const ServiceFault& fault) override;
};

}  // namespace caldmere
