/*
 * Carries one web request from its setup to its outcome. populate() and addHandlers() prepare it,
 * load() hands it to the transport, and the completion goes either to onFaultWrapper() or to the
 * subclass's onReply(). The base fault path cleans up by itself, while nothing here calls
 * cleanup() after a completed reply.
 */
#include "net/AbstractServiceCall.h"

#include "core/util/BuildInfo.h"

namespace caldmere {

void AbstractServiceCall::populate(const QString& url, const QString& serviceName, const QString& methodName,
                                   const Json& parameters, RequestId id, const QString& requestMethod) {
    url_ = url;
    // A fresh request drops the headers of an earlier one, so headers have to be added after
    // populate(), not before.
    request_ = HttpRequest{};
    request_.url = QUrl(url);
    request_.method = requestMethod.toLatin1();
    // Taking the transport arms the call: load() returns at once without it, so a call that was
    // cleaned up sends nothing until it is populated again.
    loader_ = http_.shared();
    serviceName_ = serviceName;
    methodName_ = methodName;
    parameters_ = parameters;
    id_ = id;
    requestMethod_ = requestMethod;
}

void AbstractServiceCall::addHandlers(ResultHandler onResult, FaultHandler onFault) {
    onResult_ = std::move(onResult);
    onFault_ = std::move(onFault);
}

void AbstractServiceCall::setTollemarHeaders() {
    addHeader("X-TOLLEMAR-VERSION", BuildInfo::tollemarVersion());
    addHeader("X-TOLLEMAR-SKU", BuildInfo::tollemarSku());
}

void AbstractServiceCall::addHeader(const QByteArray& name, const QString& value) {
    request_.headers.append({name, value.toUtf8()});
}

// shared_from_this() needs a shared_ptr to own the call already; without one it throws
// std::bad_weak_ptr.
void AbstractServiceCall::load() {
    if (!loader_) return;
    // The completion holds the call, so that it lives exactly as long as its request.
    loader_->send(request_, [self = shared_from_this()](const HttpReply& reply) { self->onComplete(reply); });
}

void AbstractServiceCall::onComplete(const HttpReply& reply) {
    if (!reply.ok()) {
        const ServiceFault fault = transportFault(reply);
        if (reply.error == HttpReply::Error::Security)
            log(QStringLiteral("onSecurityError()"), fault.text, fault.errorId);
        else
            log(QStringLiteral("onIoError()"), fault.text);
        onFaultWrapper(fault);
        return;
    }
    if (onResult_) onReply(reply.body);
}

void AbstractServiceCall::onFaultWrapper(const ServiceFault& fault) {
    // Copied first because cleanup() clears onFault_. The callback runs last, so it meets a call
    // that has already let go of its request and parameters.
    const FaultHandler callback = onFault_;
    cleanup();
    if (callback) callback(fault);
}

void AbstractServiceCall::cleanup() {
    request_ = HttpRequest{};
    loader_.reset();
    onResult_ = nullptr;
    onFault_ = nullptr;
    parameters_ = nullptr;
}

ServiceFault AbstractServiceCall::transportFault(const HttpReply& reply) {
    ServiceFault fault;
    fault.transportError = true;
    if (reply.error == HttpReply::Error::Security) {
        fault.type = SECURITY_ERROR_TYPE;
        fault.errorId = SECURITY_ERROR;
        fault.text = QStringLiteral("Error #2048: Security error.");
    } else {
        fault.type = IO_ERROR;
        fault.errorId = STREAM_ERROR;
        fault.text = QStringLiteral("Error #2032: Stream Error.");
    }
    // The transport's own text follows after a space: a stream error with the text "timed out"
    // reads "Error #2032: Stream Error. timed out".
    if (!reply.errorText.isEmpty()) fault.text += QLatin1Char(' ') + reply.errorText;
    return fault;
}

}  // namespace caldmere
