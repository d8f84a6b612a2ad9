#pragma once
// The names on the wire of the game server's room service. Beside each method: the parameters it
// is sent with, in order (several differ from the order the client's operation takes them in).

#include <QString>

namespace caldmere {

struct GameRoomServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("GameRoomService");
    // room id, user id
    static inline const QString JOIN_ROOM = QStringLiteral("joinRoom");
    // city id, user id
    static inline const QString JOIN_CITY = QStringLiteral("joinCity");
    // user id
    static inline const QString GET_LOBBIES = QStringLiteral("getLobbies");
    // lobby key
    static inline const QString GET_CITIES = QStringLiteral("getCities");
    // room id
    static inline const QString GET_ROOM_STATE = QStringLiteral("getRoomState");
    // room id, card count, user id
    static inline const QString BUY_CARDS = QStringLiteral("buyCards");
    // room id, user id
    static inline const QString FREE_ENTRY = QStringLiteral("freeEntry");
    // round id, card id, daub map, user id
    static inline const QString CALL_BINGO = QStringLiteral("bingo");
    // round id, power-up kind, daub maps by card id, user id
    static inline const QString USE_POWER_UP = QStringLiteral("usePowerUp");
    // round id, card id, user id
    static inline const QString FIX_CARD = QStringLiteral("fixCard");
    // round id, user id
    static inline const QString FIX_CARDS = QStringLiteral("fixCards");
    // user id, room id, round id, daub maps by card id
    static inline const QString EVALUATE_RESULT = QStringLiteral("evaluateResult");
    // user id, round id, chest count
    static inline const QString OPEN_TREASURE_CHESTS = QStringLiteral("openTreasureChests");
    // user id, room id, message
    static inline const QString CHAT = QStringLiteral("chat");
    // room id, user id
    static inline const QString EXIT_GAME = QStringLiteral("exitGame");
    // room id, user id
    static inline const QString EXIT_ROOM = QStringLiteral("exitRoom");
};

}  // namespace caldmere
