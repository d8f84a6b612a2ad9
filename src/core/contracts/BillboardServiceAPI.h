#pragma once
// The names on the wire of the game server's billboard service. Beside each method: the
// arguments sent with it, in order.

#include <QString>

namespace caldmere {

struct BillboardServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("BillboardService");
    // user id (alone or inside a batch)
    static inline const QString GET_CLIENTSIDE_BILLBOARDS = QStringLiteral("getClientsideBillboards");
};

}  // namespace caldmere
