#pragma once
// The names on the wire of the game server's batch service: one call whose parameters are the
// sub-calls, answered with one reply holding each sub-call's reply under its id.

#include <QString>

namespace caldmere {

struct BatchServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("BatchService");
    // the list of sub-calls
    static inline const QString REQUEST = QStringLiteral("request");
};

}  // namespace caldmere
