#pragma once
// The names on the wire of the jackpot service. Only the batch builder names it; no command of
// this build asks for the jackpot.

#include <QString>

namespace caldmere {

struct JackpotServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("JackpotService");
    // no arguments
    static inline const QString GET_STATUS = QStringLiteral("getStatus");
};

}  // namespace caldmere
