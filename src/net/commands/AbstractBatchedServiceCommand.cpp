/*
 * Splits a batch reply into its sub-replies and sends them on as events of their own. A reply
 * passes onResult() first, which either takes the fault path or hands the `result` object to the
 * subclass; the subclass then looks up its sub-calls by id.
 */
#include "net/commands/AbstractBatchedServiceCommand.h"

#include "core/contracts/BatchServiceAPI.h"
#include "core/events/ServiceResultEvent.h"
#include "net/DetailServiceErrorEvent.h"

namespace caldmere {

void AbstractBatchedServiceCommand::onResult(const Json& reply) {
    const auto results = reply.find("result");
    if (results == reply.end() || !results->is_object()) {
        onFault(DetailServiceErrorEvent(BatchServiceAPI::SERVICE_NAME + QLatin1Char('[') + BatchServiceAPI::REQUEST +
                                            QStringLiteral("]: ") + NO_RESULT,
                                        -1, NO_RESULT));
        return;
    }
    onBatchResult(reply, *results);
}

const Json* AbstractBatchedServiceCommand::subReply(const Json& results, const QString& id) {
    // The pointer returned leads into the caller's results, so it is valid only as long as the
    // reply is.
    if (!results.is_object()) return nullptr;
    const auto found = results.find(toStd(id));
    return found == results.end() ? nullptr : &*found;
}

void AbstractBatchedServiceCommand::dispatchResultEvent(const QString& type, const Json* subReply) {
    if (!subReply) return;
    Json result;
    if (subReply->is_object()) {
        const auto found = subReply->find("result");
        if (found != subReply->end()) result = *found;
    }
    dispatch(std::make_shared<ServiceResultEvent>(type, std::move(result)));
}

}  // namespace caldmere
