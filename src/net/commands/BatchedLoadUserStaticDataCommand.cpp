#include "net/commands/BatchedLoadUserStaticDataCommand.h"

#include "core/config/BuildConstants.h"
#include "core/events/BGameEvent.h"
#include "core/events/DPGEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/records/JsonRead.h"
#include "net/BatchRequestBuilder.h"

namespace caldmere {

namespace {
const QString ACHIEVEMENTS = QStringLiteral("getAchievements");
const QString GIFTS = QStringLiteral("getRegisteredGifts");
const QString MESSAGES = QStringLiteral("getMessages");
const QString BILLBOARDS = QStringLiteral("getClientsideBillboards");
const QString DPG_GAME = QStringLiteral("getDPGGame");
const QString POWER_UPS = QStringLiteral("getPowerUps");
const QString CITY_COLLECTIONS = QStringLiteral("getCityCollections");
const QString FRIENDS = QStringLiteral("getFriends");

// A sub-reply the server refused (a return code other than 0), or one that brings no result,
// carries no list: taken as one, it would empty the inbox, the gifts or the friends. It is left
// out, as an absent one is.
const Json* accepted(const Json* subReply) {
    if (!subReply || !subReply->is_object() || !subReply->contains("result")) return nullptr;
    return jsonread::wholeNumber(*subReply, "_returnCode") == 0 ? subReply : nullptr;
}
}  // namespace

void BatchedLoadUserStaticDataCommand::sendRequest() {
    const QString userId = profileModel->userId();
    QList<BatchedRPCElement> calls{BatchRequestBuilder::getAchievementsRequest(userId, ACHIEVEMENTS),
                                   BatchRequestBuilder::getGiftsRequest(GIFTS),
                                   BatchRequestBuilder::getMessagesRequest(userId, MESSAGES),
                                   BatchRequestBuilder::getBillboardsRequest(userId, BILLBOARDS)};
    if (!VariantInfo::current().isClassicSlots) {
        calls.append(BatchRequestBuilder::getDPGGameRequest(userId, DPG_GAME));
        calls.append(BatchRequestBuilder::getPowerUpsRequest(userId, POWER_UPS));
        calls.append(BatchRequestBuilder::getCityCollectionsRequest(userId, CITY_COLLECTIONS));
    }
    if (profileModel->isFacebookUser() || profileModel->isTavloUser()) {
        // The friends features go on before the batch, on every attempt.
        dispatch(std::make_shared<BGameEvent>(BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY, true));
        calls.append(BatchRequestBuilder::getFriendsRequest(userId, FRIENDS_LIST_SHORT_LIMIT, FRIENDS));
    }
    batchService->request(requestId(), calls, resultHandler(), faultHandler());
}

void BatchedLoadUserStaticDataCommand::onBatchResult(const Json& reply, const Json& results) {
    forwardResult(reply);
    dispatchResultEvent(ServiceResultEvent::BILLBOARDS_LIST_LOADED, subReply(results, BILLBOARDS));

    const Json* game = subReply(results, DPG_GAME);
    const bool tutorialEdition = configurationModel->fennBehavior() || configurationModel->corraBehavior();
    if (!(tutorialEdition && configurationModel->tutorialEnabled())) {
        dispatchResultEvent(ServiceResultEvent::DPG_GAME_LOADED, game);
        if (dpgModel && dpgModel->freeGameAllowed()) dispatch(std::make_shared<DPGEvent>(DPGEvent::DISPLAY_POPUP));
    }
    // The processor rebuilds the model from the same reply, so this pass leaves it as it was.
    dispatchResultEvent(ServiceResultEvent::DPG_GAME_LOADED, game);

    if (const Json* messages = accepted(subReply(results, MESSAGES))) {
        // The first load of the login is marked, so that only it may open the inbox.
        Json data{{"firstCall", true}, {"result", messages->at("result")}};
        dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::MESSAGES_LOADED, std::move(data)));
    }

    dispatchResultEvent(ServiceResultEvent::GIFTS_LOADED, accepted(subReply(results, GIFTS)));
    dispatchResultEvent(ServiceResultEvent::FRIENDS_LOADED, accepted(subReply(results, FRIENDS)));
    dispatchResultEvent(ServiceResultEvent::POWER_UPS_LOADED, accepted(subReply(results, POWER_UPS)));
    dispatchResultEvent(ServiceResultEvent::CITY_COLLECTIONS_LOADED, subReply(results, CITY_COLLECTIONS));
    dispatchResultEvent(ServiceResultEvent::ACHIEVEMENTS_LOADED, subReply(results, ACHIEVEMENTS));
}

}  // namespace caldmere
