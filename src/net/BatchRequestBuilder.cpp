/*
 * Builds sub-calls as plain values and sends nothing: each element gets a service, a method,
 * positional JSON arguments and its id. Profile requests that take just the user id go through
 * profileCall(), the others build their element directly. The elements are in the form that
 * BatchService::request() takes and turns into JSON. No state is kept between calls, so they can
 * be built in any order.
 */
#include "net/BatchRequestBuilder.h"

namespace caldmere {

namespace {

// Shared by profileCall() and getFriendsRequest(), which has a second argument and so cannot use
// the helper.
const QString PROFILE_SERVICE = QStringLiteral("ProfileService");

// The method name is read as Latin-1, so it has to be a plain ASCII literal. The method
// "getLevels" with user "42" and id "levels" gives a ProfileService element with the arguments
// ["42"] and the id "levels".
BatchedRPCElement profileCall(const char* method, const QString& userId, const QString& requestId) {
    return BatchedRPCElement(PROFILE_SERVICE, QString::fromLatin1(method), Json::array({toStd(userId)}), requestId);
}

}  // namespace

BatchedRPCElement BatchRequestBuilder::getAchievementsRequest(const QString& userId, const QString& requestId) {
    return profileCall("getAchievements", userId, requestId);
}

// No user is named; the arguments are an empty array rather than null.
BatchedRPCElement BatchRequestBuilder::getGiftsRequest(const QString& requestId) {
    return BatchedRPCElement(QStringLiteral("GiftService"), QStringLiteral("getGifts"), Json::array(), requestId);
}

BatchedRPCElement BatchRequestBuilder::getMessagesRequest(const QString& userId, const QString& requestId) {
    return profileCall("getMessages", userId, requestId);
}

BatchedRPCElement BatchRequestBuilder::getCityCollectionsRequest(const QString& userId, const QString& requestId) {
    return profileCall("getCityCollections", userId, requestId);
}

// The limit travels as a JSON number behind the id's text: user "42" with a limit of 50 sends
// ["42",50]. Zero or a negative limit goes out as given.
BatchedRPCElement BatchRequestBuilder::getFriendsRequest(const QString& userId, qint32 limit,
                                                         const QString& requestId) {
    return BatchedRPCElement(PROFILE_SERVICE, QStringLiteral("getFriends"), Json::array({toStd(userId), limit}),
                             requestId);
}

BatchedRPCElement BatchRequestBuilder::getBillboardsRequest(const QString& userId, const QString& requestId) {
    return BatchedRPCElement(QStringLiteral("BillboardService"), QStringLiteral("getClientsideBillboards"),
                             Json::array({toStd(userId)}), requestId);
}

BatchedRPCElement BatchRequestBuilder::getDPGGameRequest(const QString& userId, const QString& requestId) {
    return BatchedRPCElement(QStringLiteral("DailyPrizeGameService"), QStringLiteral("getGame"),
                             Json::array({toStd(userId)}), requestId);
}

// The arguments are positional and run opposite to this function's parameters: user "42" and group
// "7" send ["7","42"]. Both are text, so swapping them would raise no error here. The default
// service name is a null string, which counts as empty and so selects StoreService.
BatchedRPCElement BatchRequestBuilder::getPackagesRequest(const QString& userId, const QString& groupPackageID,
                                                          const QString& requestId, const QString& serviceName) {
    return BatchedRPCElement(serviceName.isEmpty() ? QStringLiteral("StoreService") : serviceName,
                             QStringLiteral("getPackages"), Json::array({toStd(groupPackageID), toStd(userId)}),
                             requestId);
}

BatchedRPCElement BatchRequestBuilder::getBoostPackagesRequest(const QString& userId, const QString& requestId,
                                                               bool flag) {
    Q_UNUSED(flag);
    return BatchedRPCElement(QStringLiteral("PaymentService"), QStringLiteral("getBoostPackages"),
                             Json::array({toStd(userId)}), requestId);
}

BatchedRPCElement BatchRequestBuilder::getLevelsRequest(const QString& userId, const QString& requestId) {
    return profileCall("getLevels", userId, requestId);
}

BatchedRPCElement BatchRequestBuilder::getClientSettingsRequest(const QString& userId, const QString& requestId) {
    return profileCall("getClientSettings", userId, requestId);
}

BatchedRPCElement BatchRequestBuilder::getProfileRequest(const QString& userId, const QString& requestId) {
    return profileCall("getProfile", userId, requestId);
}

// The name sent is spelled getPowerups, with a small u, unlike this function's. The string is what
// goes to the server, so aligning it with the C++ name would change the call.
BatchedRPCElement BatchRequestBuilder::getPowerUpsRequest(const QString& userId, const QString& requestId) {
    return profileCall("getPowerups", userId, requestId);
}

// Takes no user id, like the gifts request, and likewise sends an empty argument array.
BatchedRPCElement BatchRequestBuilder::getJackpotStatusRequest(const QString& requestId) {
    return BatchedRPCElement(QStringLiteral("JackpotService"), QStringLiteral("getStatus"), Json::array(), requestId);
}

}  // namespace caldmere
