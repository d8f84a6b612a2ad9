/*
 * Packs each login's values into a positional JSON array and sends it through the base class's
 * _call along with the caller's handlers. Session ids, the device id and the campaign id come from
 * the static Model, so they have to be set there before the call; the other values are passed in.
 * The class stores nothing of its own between calls.
 */
#include "net/services/LoginService.h"

#include "core/contracts/LoginServiceAPI.h"
#include "core/util/Model.h"

namespace caldmere {

LoginService::LoginService() : AbstractRPCService(LoginServiceAPI::SERVICE_NAME) {}

void LoginService::loginAsFacebookUser(RequestId requestId, const Json& extraValues, ResultHandler onResult,
                                       FaultHandler onFault) {
    // Starts as a one-element list. Extra values [1, 2] make it ["s1", [1, 2]], while null, an
    // empty array or a non-array leaves it at ["s1"].
    Json parameters = Json::array({toStd(Model::fbSessionId())});
    // The extra values travel as one nested list, and only when there are any.
    if (extraValues.is_array() && !extraValues.empty()) parameters.push_back(extraValues);
    _call(requestId, LoginServiceAPI::LOGIN_AS_FACEBOOK_USER, parameters, std::move(onResult), std::move(onFault));
}

void LoginService::loginAsQebUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    // Each kind of login has its own session id, so the method name and the Model getter belong
    // together.
    _call(requestId, LoginServiceAPI::LOGIN_AS_QEB_USER, Json::array({toStd(Model::qebSessionId())}),
          std::move(onResult), std::move(onFault));
}

void LoginService::loginAsZurvoUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, LoginServiceAPI::LOGIN_AS_ZURVO_USER, Json::array({toStd(Model::zurvoSessionId())}),
          std::move(onResult), std::move(onFault));
}

void LoginService::loginAsZurvoMobileUser(RequestId requestId, const QString& first, const QString& second,
                                          const QString& third, ResultHandler onResult, FaultHandler onFault) {
    // The three texts come from the caller, not from Model, and keep their order.
    _call(requestId, LoginServiceAPI::LOGIN_AS_ZURVO_MOBILE_USER,
          Json::array({toStd(first), toStd(second), toStd(third)}), std::move(onResult), std::move(onFault));
}

void LoginService::loginAsStandaloneUser(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    // The campaign id goes in as Model returns it, without toStd, after the session id and the
    // login type.
    _call(requestId, LoginServiceAPI::LOGIN_AS_STANDALONE_USER,
          Json::array(
              {toStd(Model::standaloneSessionId()), toStd(Model::standaloneLoginType()), Model::affiliateCampaignId()}),
          std::move(onResult), std::move(onFault));
}

void LoginService::getAccountForDeviceID(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    // The device id is the only value sent.
    _call(requestId, LoginServiceAPI::GET_ACCOUNT, Json::array({toStd(Model::deviceId())}), std::move(onResult),
          std::move(onFault));
}

void LoginService::loginAsGuest(RequestId requestId, const QString& userName, qint32 avatarId, ResultHandler onResult,
                                FaultHandler onFault) {
    // The device id goes between the name and the avatar.
    _call(requestId, LoginServiceAPI::LOGIN_AS_GUEST,
          Json::array({toStd(userName), toStd(Model::deviceId()), avatarId}), std::move(onResult), std::move(onFault));
}

void LoginService::pairWithSecondaryDevice(RequestId requestId, const QString& first, const QString& second,
                                           ResultHandler onResult, FaultHandler onFault) {
    // Sends both texts in the given order and, unlike loginAsGuest, adds no device id.
    _call(requestId, LoginServiceAPI::PAIR_WITH_SECONDARY_DEVICE, Json::array({toStd(first), toStd(second)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
