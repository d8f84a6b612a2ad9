#pragma once
// The names on the wire of the game server's gift service. Beside each method: the arguments
// sent with it, in order.

#include <QString>

namespace caldmere {

struct GiftServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("GiftService");
    // no arguments (alone or inside a batch)
    static inline const QString GET_GIFTS = QStringLiteral("getGifts");
    // gift id; recipients (a list); Facebook request id; user id. Not called in this build.
    static inline const QString SEND_GIFT = QStringLiteral("send");
    // gift id
    static inline const QString ACCEPT = QStringLiteral("accept");
    // message id; Facebook request id
    static inline const QString ACCEPT_AND_THANK = QStringLiteral("acceptAndThank");
    // gift id; the recipients' Facebook ids (a list); Facebook request id; user id
    static inline const QString SEND_GIFT_BY_FB_ID = QStringLiteral("sendByExternalIds");
};

}  // namespace caldmere
