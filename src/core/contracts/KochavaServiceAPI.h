#pragma once
// The names on the wire of the service that takes the install-attribution data.

#include <QString>

namespace caldmere {

struct KochavaServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("KochavaService");
    // the attribution payload; user id
    static inline const QString PROCESS_PAYLOAD = QStringLiteral("processClientSidePayload");
};

}  // namespace caldmere
