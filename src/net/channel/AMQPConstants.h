#pragma once
// The fixed values of the live channel and the two that change at run time: the player's own routing
// pattern and the port that worked. The ports and the password come from the settings.

#include <QString>

namespace caldmere {

class Settings;

class AMQPConstants {
public:
    AMQPConstants() = delete;

    static constexpr int SEND_PING_DELAY = 8;     // seconds from a called number to the ping
    static constexpr int PING_WAITING_DELAY = 5;  // seconds the ping's echo is awaited
    static inline const QString PUBLIC_KEY = QStringLiteral("bingo.broadcast.#");
    // Empty until the first login; then "bingo." + user id + ".#". Also the ping's routing key.
    static inline QString PRIVATE_KEY;
    static inline int MAIN_PORT = 5672;
    static inline int SECONDARY_PORT = 21;
    // -1 until a connection succeeds; then every attempt of every channel uses that port alone.
    static inline int ACTIVE_PORT = -1;
    static inline const QString USERNAME = QStringLiteral("bingo");
    static inline QString PASSWORD;  // never logged
    static constexpr int MAX_RECONNECT_RETRIES = 4;
    // How long one attempt may take until its queue is ready.
    static constexpr int CONNECT_LIMIT_MS = 10000;

    // The private pattern of the user id in the application globals; called after each login.
    static void initPrivateKey();
    // Both ports and the password from the settings.
    static void configure(const Settings& settings);
};

}  // namespace caldmere
