#pragma once
// The life of a broadcast channel and every server message received on it. A server message is
// raised under the server's own hyphenated message name, unchanged: the event carrying a
// "game-number-called" message has that type. The data:
//   MESSAGE_RECEIVED        Json: the decoded message body {type, data}
//   NOTIFICATION_RECEIVED   Json {type: a server message type, data: the message's raw data record}
//   LOG                     Json {message, data}
//   SOCKET_DATA_ERROR       the error
//   server message types    the message's record (std::shared_ptr to its DTO), or the raw Json data
//                           record when the parser knows no record for the type

#include "core/events/AbstractEvent.h"
#include "core/records/Record.h"

namespace caldmere {

class AMQPEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // The message's record as R: the channel raises it as its DTO base, a test or a command may raise
    // it typed; null when it is neither.
    template <class R>
    std::shared_ptr<R> recordAs() const {
        if (const auto* typed = dataAs<std::shared_ptr<R>>()) return *typed;
        if (const auto* record = dataAs<std::shared_ptr<DTO>>()) return std::dynamic_pointer_cast<R>(*record);
        return nullptr;
    }

    // Channel types.
    static inline const QString CONNECTED = QStringLiteral("AMQPEvent::connected");
    static inline const QString MESSAGE_RECEIVED = QStringLiteral("AMQPEvent::messageReceived");
    static inline const QString CONNECTION_FAILURE = QStringLiteral("AMQPEvent::connectionFailure");
    static inline const QString RECONNECTION = QStringLiteral("AMQPEvent::reconnection");
    static inline const QString LOG = QStringLiteral("AMQPEvent::log");
    static inline const QString SEND_PING = QStringLiteral("AMQPEvent::sendPing");
    static inline const QString PING_LOST = QStringLiteral("AMQPEvent::pingLost");
    static inline const QString SOCKET_DATA_ERROR = QStringLiteral("AMQPEvent::socketDataError");
    static inline const QString NOTIFICATION_RECEIVED = QStringLiteral("AMQPEvent::notificationReceived");

    // Server message types, as the server writes them into a message's `type`.
    static inline const QString ACHIEVEMENT_RECEIVED = QStringLiteral("achievement-received");
    static inline const QString BINGO_CALLED = QStringLiteral("bingo-called");
    static inline const QString GAME_CHAT = QStringLiteral("game-chat");
    static inline const QString GAME_NUMBER_CALLED = QStringLiteral("game-number-called");
    static inline const QString GAME_STATUS = QStringLiteral("game-status");
    static inline const QString USER_BOUGHT_CARDS = QStringLiteral("user-bought-cards");
    static inline const QString USER_LEVELED_UP = QStringLiteral("user-leveled-up");
    static inline const QString USER_USED_NORMAL_POWER_UP = QStringLiteral("user-used-normal-power-up");
    static inline const QString USER_RECEIVED_CARDS = QStringLiteral("user-received-cards");
    static inline const QString NEW_INBOX_MESSAGE = QStringLiteral("new-inbox-message");
    static inline const QString DISPLAY_BILLBOARD = QStringLiteral("display-billboard");
    static inline const QString TOURNAMENT_STATUS = QStringLiteral("tournament-status");
    static inline const QString USER_FINISHED_TOURNAMENT = QStringLiteral("user-finished-tournament");
    static inline const QString PING_RECEIVED = QStringLiteral("ping-received");
};

}  // namespace caldmere
