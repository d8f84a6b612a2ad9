/*
 * Turns each profile operation into one call of the inherited _call, with a method name from
 * ProfileServiceAPI, a JSON array of arguments, and the caller's request id and two handlers. The
 * array is positional, so the order in which a method lists its values is part of the agreement
 * with the server. No method here keeps state between calls or runs a handler itself. The handlers
 * are moved on into _call, so a method must not use them after that line. Operations that need
 * more than plain strings build their array by hand instead of through texts().
 */
#include "net/services/ProfileService.h"

#include "core/contracts/ProfileServiceAPI.h"

namespace caldmere {

namespace {
// Keeps the values in the order given and drops none of them: texts({"a", ""}) still has two
// elements, so a later argument never slides into an earlier place. It takes strings only; a
// number or a nested value has to be added to the array separately.
Json texts(std::initializer_list<QString> values) {
    Json list = Json::array();
    for (const QString& value : values) list.push_back(toStd(value));
    return list;
}
}  // namespace

// The service name is fixed here once, which is why the methods below pass only the name of the
// operation.
ProfileService::ProfileService() : AbstractRPCService(ProfileServiceAPI::SERVICE_NAME) {}

void ProfileService::getProfile(RequestId requestId, const QString& userId, ResultHandler onResult,
                                FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_PROFILE, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getMessages(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_MESSAGES, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getDailyBonusStatus(RequestId requestId, const QString& userId, ResultHandler onResult,
                                         FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_DAILY_BONUS_STATUS, texts({userId}), std::move(onResult),
          std::move(onFault));
}

void ProfileService::claimDailyBonus(RequestId requestId, const QString& userId, ResultHandler onResult,
                                     FaultHandler onFault) {
    // Sends the same argument as getDailyBonusStatus, so the method name alone makes this a claim
    // and not a query.
    _call(requestId, ProfileServiceAPI::CLAIM_DAILY_BONUS, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getAchievements(RequestId requestId, const QString& userId, ResultHandler onResult,
                                     FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_ACHIEVEMENTS, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getCityCollections(RequestId requestId, const QString& userId, ResultHandler onResult,
                                        FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_CITY_COLLECTIONS, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getLevels(RequestId requestId, const QString& userId, ResultHandler onResult,
                               FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_LEVELS, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getFriends(RequestId requestId, const QString& userId, qint32 limit, ResultHandler onResult,
                                FaultHandler onFault) {
    Json parameters = texts({userId});
    // The limit is an optional last argument: zero or a negative value leaves it out instead of
    // being sent. A limit of 0 gives ["u1"], a limit of 25 gives ["u1", 25], with the limit as a
    // number and not as text.
    if (limit > 0) parameters.push_back(limit);
    _call(requestId, ProfileServiceAPI::GET_FRIENDS, parameters, std::move(onResult), std::move(onFault));
}

void ProfileService::registerFriendsInvite(RequestId requestId, const QStringList& invitedFacebookIds,
                                           const QString& facebookRequestId, ResultHandler onResult,
                                           FaultHandler onFault) {
    // The invited ids travel as one nested array, so their number does not move the request id
    // that follows. Ids "a" and "b" with request "r" give [["a", "b"], "r"], and an empty list
    // gives [[], "r"].
    Json ids = Json::array();
    for (const QString& id : invitedFacebookIds) ids.push_back(toStd(id));
    _call(requestId, ProfileServiceAPI::REGISTER_FRIENDS_INVITE, Json::array({ids, toStd(facebookRequestId)}),
          std::move(onResult), std::move(onFault));
}

void ProfileService::getPowerups(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) {
    // An empty id sends nothing; a missing one still sends its place, as null.
    Json parameters = Json::array();
    // A null QString also answers true to isEmpty(), so the null test has to come first; in the
    // other order a null id would send [] and not [null]. The three outcomes are [null] for
    // QString(), [] for "" and ["u1"] for "u1".
    if (userId.isNull())
        parameters.push_back(nullptr);
    else if (!userId.isEmpty())
        parameters.push_back(toStd(userId));
    _call(requestId, ProfileServiceAPI::GET_POWER_UPS, parameters, std::move(onResult), std::move(onFault));
}

void ProfileService::skipTutorial(RequestId requestId, const QString& tutorialType, const QString& userId,
                                  ResultHandler onResult, FaultHandler onFault) {
    // The tutorial type comes before the user id. Both are strings, so swapping them would still
    // compile and would only show in what the server receives.
    _call(requestId, ProfileServiceAPI::SKIP_TUTORIAL, texts({tutorialType, userId}), std::move(onResult),
          std::move(onFault));
}

void ProfileService::completeTutorial(RequestId requestId, const QString& tutorialType, const QString& userId,
                                      ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::COMPLETE_TUTORIAL, texts({tutorialType, userId}), std::move(onResult),
          std::move(onFault));
}

void ProfileService::getOnlineFriendIds(RequestId requestId, const QString& userId, ResultHandler onResult,
                                        FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_ONLINE_FRIENDS_IDS, texts({userId}), std::move(onResult),
          std::move(onFault));
}

void ProfileService::getStories(RequestId requestId, const QString& userId, ResultHandler onResult,
                                FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_STORIES, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::updateEmail(RequestId requestId, const QString& email, const QString& userId,
                                 ResultHandler onResult, FaultHandler onFault) {
    // Here too the user id is the last argument, after the value that changes.
    _call(requestId, ProfileServiceAPI::UPDATE_EMAIL, texts({email, userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::getSettings(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) {
    _call(requestId, ProfileServiceAPI::GET_SETTINGS, texts({userId}), std::move(onResult), std::move(onFault));
}

void ProfileService::saveSettings(RequestId requestId, const Json& settings, const QString& userId,
                                  ResultHandler onResult, FaultHandler onFault) {
    // The settings go in as the JSON value they already are, nested in the first place, and not as
    // a string holding JSON. That is why this array is not built with texts(), which accepts only
    // QString values.
    _call(requestId, ProfileServiceAPI::SAVE_SETTINGS, Json::array({settings, toStd(userId)}), std::move(onResult),
          std::move(onFault));
}

}  // namespace caldmere
