/*
 * Connects the retrying call to the event that started it: the event supplies the data and
 * receives the outcome.
 */
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

void AbstractServiceCommand::onResult(const Json& reply) {
    if (serviceEvent) serviceEvent->onResult()(reply);
    AbstractRetryCallCommand::onResult(reply);
}

QString AbstractServiceCommand::getErrorMessage(const ServiceFault& fault) {
    // This runs the event's fault callback, so a second call would report one failure to the
    // feature twice.
    return serviceEvent ? serviceEvent->onFault()(fault) : QString();
}

const std::any& AbstractServiceCommand::data() const {
    return serviceEvent ? serviceEvent->data() : AbstractRetryCallCommand::data();
}

const Json& AbstractServiceCommand::record() const {
    static const Json empty = Json::object();
    const Json* json = serviceEvent ? serviceEvent->record() : nullptr;
    return json ? *json : empty;
}

}  // namespace caldmere
