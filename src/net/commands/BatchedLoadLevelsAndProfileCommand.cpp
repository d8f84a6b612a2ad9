/*
 * Fetches levels and settings, then adds the login result held in the event's record as a further
 * event. The event's callback comes last, after these dispatches.
 */
#include "net/commands/BatchedLoadLevelsAndProfileCommand.h"

#include "core/events/ServiceResultEvent.h"
#include "net/BatchRequestBuilder.h"

namespace caldmere {

namespace {
const QString LEVELS = QStringLiteral("getLevels");
const QString SETTINGS = QStringLiteral("getClientSettings");
}  // namespace

void BatchedLoadLevelsAndProfileCommand::sendRequest() {
    const QString userId = profileModel->userId();
    batchService->request(requestId(),
                          {BatchRequestBuilder::getLevelsRequest(userId, LEVELS),
                           BatchRequestBuilder::getClientSettingsRequest(userId, SETTINGS)},
                          resultHandler(), faultHandler());
}

void BatchedLoadLevelsAndProfileCommand::onBatchResult(const Json& reply, const Json& results) {
    dispatchResultEvent(ServiceResultEvent::LEVELS_LOADED, subReply(results, LEVELS));
    dispatchResultEvent(ServiceResultEvent::SETTINGS_LOADED, subReply(results, SETTINGS));
    // The login result is a profile reply of its own, decrements included.
    const Json& login = record();
    // record() gives an empty object when the event carries no record, and then no profile event
    // goes out. The profile does not depend on the sub-replies, only on the batch having a
    // `result` object.
    if (!login.empty()) dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::PROFILE_LOADED, login));
    forwardResult(reply);
}

}  // namespace caldmere
