#pragma once
// The race rooms' service of the game server and its method names.

#include <QString>

namespace caldmere {

struct RaceGameRoomServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("RaceGameService");
    static inline const QString BUY_CARDS = QStringLiteral("buyCards");
    static inline const QString CALL_BINGO = QStringLiteral("bingo");
    static inline const QString EVALUATE_RESULT = QStringLiteral("evaluateResult");
    static inline const QString USE_POWERUP = QStringLiteral("usePowerUp");
};

}  // namespace caldmere
