#pragma once
// The names on the wire of the game server's system service.

#include <QString>

namespace caldmere {

struct SystemServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("SystemService");
    // sender address; subject; body
    static inline const QString SEND_SUPPORT_EMAIL = QStringLiteral("sendSupportEmail");
};

}  // namespace caldmere
