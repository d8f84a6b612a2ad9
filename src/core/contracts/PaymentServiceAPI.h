#pragma once
// The names on the wire of the game server's payment service. Beside each method: the arguments
// sent with it, in order.
//
// At start-up the package groups are asked for in one batch: the key and power-up groups under
// the store service with "getPackages"; the token, coin and promotion groups under this service
// with the same method text (under the store service in partner-currency builds); the partner
// currency's packages under this service; the boost packages with "getBoostPackages" of this
// service where boosts are on.

#include <QString>

namespace caldmere {

struct PaymentServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("PaymentService");
    // package group id; user id
    static inline const QString GET_PACKAGES = QStringLiteral("getPackages");
    // user id (inside a batch)
    static inline const QString GET_BOOST_PACKAGES = QStringLiteral("getBoostPackages");
};

}  // namespace caldmere
