#pragma once
// One call over the web: made, populated, given its callbacks, loaded, and cleaned up once its
// reply or failure has been handled. A call object serves exactly one request.

#include "core/contracts/ServiceHandlers.h"
#include "platform/Http.h"

namespace caldmere {

class IServiceCall {
public:
    virtual ~IServiceCall() = default;

    virtual const HttpRequest& urlRequest() const = 0;
    // The transport that runs the request; none after cleanup().
    virtual Http* urlLoader() const = 0;
    virtual const Json& parameters() const = 0;
    virtual QString url() const = 0;
    virtual QString serviceName() const = 0;
    virtual QString methodName() const = 0;
    virtual QString requestMethod() const = 0;
    virtual const ResultHandler& onResult() const = 0;
    virtual const FaultHandler& onFault() const = 0;
    // The parsed reply; null until one has been accepted.
    virtual const Json& result() const = 0;

    virtual void load() = 0;
    virtual void populate(const QString& url, const QString& serviceName, const QString& methodName,
                          const Json& parameters = nullptr, RequestId id = 0,
                          const QString& requestMethod = QStringLiteral("POST")) = 0;
    virtual void addHandlers(ResultHandler onResult, FaultHandler onFault = {}) = 0;
    virtual void cleanup() = 0;
};

}  // namespace caldmere
