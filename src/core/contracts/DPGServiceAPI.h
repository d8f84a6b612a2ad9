#pragma once
// The names on the wire of the game server's daily prize game service. Beside each method: the
// arguments sent with it, in order.

#include <QString>

namespace caldmere {

struct DPGServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("DailyPrizeGameService");
    // user id (alone or inside a batch)
    static inline const QString GET_GAME = QStringLiteral("getGame");
    // user id; day
    static inline const QString PLAY = QStringLiteral("play");
};

}  // namespace caldmere
