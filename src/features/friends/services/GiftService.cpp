/*
 * Translates gift and feedpost calls into remote calls on two server services. Each method packs
 * its arguments into a Json array, in a fixed order with no names, and passes it with the request
 * id and both handlers to the base class's _call(). No reply is read here; it is for the handlers
 * to interpret.
 */
#include "features/friends/services/GiftService.h"

#include "core/contracts/GiftServiceAPI.h"

namespace caldmere {

namespace {
Json list(const QStringList& values) {
    // Starts as an explicit array so that no values give [] and not null.
    Json out = Json::array();
    for (const QString& value : values) out.push_back(toStd(value));
    return out;
}

// gift id, recipients, request id, user id: the shape of both sending methods.
Json sending(const QString& giftId, const QStringList& recipients, const QString& fbRequestId, const QString& userId) {
    // Gift "g1" to "5" and "6" with request "r" from user "u" becomes ["g1", ["5", "6"], "r",
    // "u"]. The recipients stay one nested argument, so the count is four however many there are.
    return Json::array({toStd(giftId), list(recipients), toStd(fbRequestId), toStd(userId)});
}
}  // namespace

GiftService::GiftService() : AbstractRPCService(GiftServiceAPI::SERVICE_NAME) {}

void GiftService::getRegisteredGifts(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    // A call without arguments still passes an array, an empty one; the user is not named in it.
    _call(requestId, GiftServiceAPI::GET_GIFTS, Json::array(), std::move(onResult), std::move(onFault));
}

void GiftService::sendGiftByFbId(RequestId requestId, const QString& giftId, const QStringList& recipients,
                                 const QString& fbRequestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) {
    // The arguments are the same as in sendGift(); only the remote method's name differs.
    _call(requestId, GiftServiceAPI::SEND_GIFT_BY_FB_ID, sending(giftId, recipients, fbRequestId, userId),
          std::move(onResult), std::move(onFault));
}

void GiftService::acceptGift(RequestId requestId, const QString& giftId, ResultHandler onResult, FaultHandler onFault) {
    // A single argument is wrapped as well: ["g1"].
    _call(requestId, GiftServiceAPI::ACCEPT, Json::array({toStd(giftId)}), std::move(onResult), std::move(onFault));
}

void GiftService::acceptGiftAndThank(RequestId requestId, const QString& giftId, const QString& fbRequestId,
                                     ResultHandler onResult, FaultHandler onFault) {
    // The gift id goes first, then the Facebook request id. Both are plain texts, so a swap would
    // compile unnoticed.
    _call(requestId, GiftServiceAPI::ACCEPT_AND_THANK, Json::array({toStd(giftId), toStd(fbRequestId)}),
          std::move(onResult), std::move(onFault));
}

void GiftService::sendGift(RequestId requestId, const QString& giftId, const QStringList& recipients,
                           const QString& fbRequestId, const QString& userId, ResultHandler onResult,
                           FaultHandler onFault) {
    _call(requestId, GiftServiceAPI::SEND_GIFT, sending(giftId, recipients, fbRequestId, userId), std::move(onResult),
          std::move(onFault));
}

FeedpostService::FeedpostService() : AbstractRPCService(IFeedpostService::SERVICE_NAME) {}

void FeedpostService::registerFeedpost(RequestId requestId, const QString& feedpostKey, const QString& userId,
                                       ResultHandler onResult, FaultHandler onFault) {
    // The key comes before the user id, the order of this method's own parameters.
    _call(requestId, IFeedpostService::REGISTER_FEEDPOST, Json::array({toStd(feedpostKey), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
