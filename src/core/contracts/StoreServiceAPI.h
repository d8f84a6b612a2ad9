#pragma once
// The names on the wire of the game server's store service. Beside each method: the arguments
// sent with it, in order.

#include <QString>

namespace caldmere {

struct StoreServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("StoreService");
    // user id; game id; item id
    static inline const QString BUY_COLLECTION = QStringLiteral("buyCollection");
    // user id; package id as an integer
    static inline const QString BUY_KEYS = QStringLiteral("buyKeys");
    // user id; package id as an integer
    static inline const QString BUY_POWER_UPS = QStringLiteral("buyPowerUps");
    // user id; token amount
    static inline const QString CONVERT_TOKEN_TO_COIN = QStringLiteral("convertTokenToCoin");
    // package group id; user id (also sent under the payment service's name)
    static inline const QString GET_PACKAGES = QStringLiteral("getPackages");
    // never sent under this service's name
    static inline const QString GET_BOOST_PACKAGES = QStringLiteral("getBoostPackages");
    // user id; package id as an integer
    static inline const QString BUY_PACKAGE = QStringLiteral("buyPackage");
};

}  // namespace caldmere
