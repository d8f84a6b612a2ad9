#pragma once
// The names on the wire of the game server's tournament service.

#include <QString>

namespace caldmere {

struct TournamentServiceAPI {
    static inline const QString SERVICE_NAME = QStringLiteral("TournamentService");
    // tournament id (text)
    static inline const QString GET_LEADERBOARD = QStringLiteral("getLeaderboard");
};

}  // namespace caldmere
