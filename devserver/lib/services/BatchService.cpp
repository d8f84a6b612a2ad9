// "BatchService" "request": several sub-calls in one, each answered under its id.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("BatchService");
constexpr std::size_t MaxSubCalls = 64;

Json request(CallContext& context) {
    const Json& elements = context.call().parameters;
    if (elements.size() > MaxSubCalls)
        return reply::failure(code::InvalidParameter, QStringLiteral("Too many sub-calls."));
    Headers headers;
    headers.set(SessionHeader, context.call().sessionId);
    Json results = Json::object();
    for (const Json& element : elements) {
        QString error;
        const auto call = parseCall(element, headers, &error);
        if (!call) return reply::failure(code::InvalidFormat, QStringLiteral("A sub-call is malformed: %1").arg(error));
        // A sub-call without an id comes back under its service and method names.
        QString key = textOf(call->id);
        if (key.isEmpty() || key == QLatin1String("0")) key = call->service + call->method;
        if (call->service == Service) {
            results[key.toStdString()] = reply::failure(code::InvalidParameter, QStringLiteral("Batches do not nest."));
            continue;
        }
        DevServer::Outcome outcome = context.server().dispatch(*call, context.notifications());
        if (reply::isNone(outcome.reply)) return reply::none();
        results[key.toStdString()] = std::move(outcome.reply);
    }
    return reply::ok(std::move(results));
}

}  // namespace

void addBatchService(HandlerTable& table) {
    // Each sub-call checks the session for itself.
    table.add(Service, QStringLiteral("request"), request, Access::Public);
}

}  // namespace caldmere::devserver
