/*
 * Loads three parts of a friend's profile in one call and sends each on under its own event type.
 * sendRequest() notes the friend's id, and onBatchResult() compares it with the id the model now
 * asks for before anything is dispatched.
 */
#include "net/commands/BatchedLoadFriendDataCommand.h"

#include "core/events/ServiceResultEvent.h"
#include "net/BatchRequestBuilder.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
// Each id both names a sub-call and finds its sub-reply, so the two sides must share the constant.
const QString ACHIEVEMENTS = QStringLiteral("getFriendAchievements");
const QString COLLECTIONS = QStringLiteral("getFriendCityCollections");
const QString PROFILE = QStringLiteral("getFriendProfile");
}  // namespace

void BatchedLoadFriendDataCommand::sendRequest() {
    friendId_ = eventdata::toText(data());
    batchService->request(requestId(),
                          {BatchRequestBuilder::getAchievementsRequest(friendId_, ACHIEVEMENTS),
                           BatchRequestBuilder::getCityCollectionsRequest(friendId_, COLLECTIONS),
                           BatchRequestBuilder::getProfileRequest(friendId_, PROFILE)},
                          resultHandler(), faultHandler());
}

void BatchedLoadFriendDataCommand::onBatchResult(const Json& reply, const Json& results) {
    // If friend 12 was requested and the model has since moved to 34, the reply for 12 stops here;
    // without a model every reply is accepted.
    if (friendProfileModel && friendProfileModel->requestedUserId() != friendId_) {
        log(QStringLiteral("onBatchResult() an earlier opening's answer, dropped"), friendId_);
        // Finished as a call, without the callback of the later opening's view.
        AbstractRetryCallCommand::onResult(reply);
        return;
    }
    dispatchResultEvent(ServiceResultEvent::FRIEND_PROFILE_LOADED, subReply(results, PROFILE));
    dispatchResultEvent(ServiceResultEvent::FRIEND_ACHIEVEMENTS_LOADED, subReply(results, ACHIEVEMENTS));
    dispatchResultEvent(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED, subReply(results, COLLECTIONS));
    forwardResult(reply);
}

}  // namespace caldmere
