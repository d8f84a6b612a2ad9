/*
 * Turns each store purchase into one remote call with a positional argument array, in which the
 * order of the values matters. The three package purchases first convert the product id from text
 * to a number through packageNumber. Both handlers go straight to the call, and nothing is checked
 * or kept here.
 */
#include "features/purchasing/services/StoreService.h"

#include "core/contracts/StoreServiceAPI.h"

#include <cmath>

namespace caldmere {

StoreService::StoreService() : AbstractRPCService(StoreServiceAPI::SERVICE_NAME) {}

// The text passes through a double, so whole numbers are exact up to 9007199254740992 (2 to the
// power of 53). "42" gives 42, and a blank text gives 0.
qint64 StoreService::packageNumber(const QString& packageId) {
    const double number = loose::textToNumber(packageId);
    // NaN and infinity are sorted out before the conversion, as neither has an integer value.
    if (!std::isfinite(number) || packageId.trimmed().isEmpty()) return 0;
    return loose::clampToInt64(number);  // a number past 64 bits holds at the end
}

void StoreService::buyPackage(RequestId requestId, const QString& userId, const QString& packageId,
                              ResultHandler onResult, FaultHandler onFault) {
    // An id that is not a number does not stop the call; it goes out as package 0.
    _call(requestId, StoreServiceAPI::BUY_PACKAGE, Json::array({toStd(userId), packageNumber(packageId)}),
          std::move(onResult), std::move(onFault));
}

void StoreService::buyPowerUps(RequestId requestId, const QString& userId, const QString& packageId,
                               ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, StoreServiceAPI::BUY_POWER_UPS, Json::array({toStd(userId), packageNumber(packageId)}),
          std::move(onResult), std::move(onFault));
}

void StoreService::buyKeys(RequestId requestId, const QString& userId, const QString& packageId, ResultHandler onResult,
                           FaultHandler onFault) {
    _call(requestId, StoreServiceAPI::BUY_KEYS, Json::array({toStd(userId), packageNumber(packageId)}),
          std::move(onResult), std::move(onFault));
}

void StoreService::convertTokenToCoin(RequestId requestId, const QString& userId, qint32 tokenAmount,
                                      ResultHandler onResult, FaultHandler onFault) {
    // The amount is sent as a JSON number, unchanged.
    _call(requestId, StoreServiceAPI::CONVERT_TOKEN_TO_COIN, Json::array({toStd(userId), tokenAmount}),
          std::move(onResult), std::move(onFault));
}

void StoreService::buyCollection(RequestId requestId, const QString& userId, const QString& gameId, qint32 itemId,
                                 ResultHandler onResult, FaultHandler onFault) {
    // Here the game id stays text and only the item id is a number.
    _call(requestId, StoreServiceAPI::BUY_COLLECTION, Json::array({toStd(userId), toStd(gameId), itemId}),
          std::move(onResult), std::move(onFault));
}

void StoreService::getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId,
                               ResultHandler onResult, FaultHandler onFault) {
    // Takes the same arguments as PaymentService::getPackages but asks the store service.
    _call(requestId, StoreServiceAPI::GET_PACKAGES, Json::array({toStd(packageGroupId), toStd(userId)}),
          std::move(onResult), std::move(onFault));
}

}  // namespace caldmere
