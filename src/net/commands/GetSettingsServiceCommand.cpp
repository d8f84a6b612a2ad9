/*
 * Requests the current player's settings and passes the result to the configuration model through
 * the same apply routine that ProcessGetSettingsResultCommand offers. A reply without a result
 * leaves the switches as they are.
 */
#include "net/commands/GetSettingsServiceCommand.h"

#include "net/commands/ProcessGetSettingsResultCommand.h"

namespace caldmere {

void GetSettingsServiceCommand::sendRequest() {
    profileService->getSettings(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

void GetSettingsServiceCommand::onResult(const Json& reply) {
    // The caller hears first; the switches follow.
    AbstractServiceCommand::onResult(reply);
    if (reply.is_object() && reply.contains("result"))
        ProcessGetSettingsResultCommand::apply(reply["result"], *configurationModel);
}

}  // namespace caldmere
