#pragma once
// The names on the wire of the game server's heartbeat.

#include <QString>

namespace caldmere {

struct HeartBeatServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("HeartBeatService");
    // the signed-in player's user id
    static inline const QString PING = QStringLiteral("ping");
};

}  // namespace caldmere
