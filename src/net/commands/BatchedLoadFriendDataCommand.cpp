#include "net/commands/BatchedLoadFriendDataCommand.h"

#include "core/events/ServiceResultEvent.h"
#include "net/BatchRequestBuilder.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
const QString ACHIEVEMENTS = QStringLiteral("getFriendAchievements");
const QString COLLECTIONS = QStringLiteral("getFriendCityCollections");
const QString PROFILE = QStringLiteral("getFriendProfile");
}  // namespace

void BatchedLoadFriendDataCommand::sendRequest() {
    const QString friendId = eventdata::toText(data());
    batchService->request(requestId(),
                          {BatchRequestBuilder::getAchievementsRequest(friendId, ACHIEVEMENTS),
                           BatchRequestBuilder::getCityCollectionsRequest(friendId, COLLECTIONS),
                           BatchRequestBuilder::getProfileRequest(friendId, PROFILE)},
                          resultHandler(), faultHandler());
}

void BatchedLoadFriendDataCommand::onBatchResult(const Json& reply, const Json& results) {
    dispatchResultEvent(ServiceResultEvent::FRIEND_PROFILE_LOADED, subReply(results, PROFILE));
    dispatchResultEvent(ServiceResultEvent::FRIEND_ACHIEVEMENTS_LOADED, subReply(results, ACHIEVEMENTS));
    dispatchResultEvent(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED, subReply(results, COLLECTIONS));
    forwardResult(reply);
}

}  // namespace caldmere
