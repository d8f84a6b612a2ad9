#pragma once
// The tournaments of rooms and slot machines on the game server.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ITournamentService {
public:
    virtual ~ITournamentService() = default;

    // The reply's result holds `leaderboard`, the players with id, name, avatarUrl, place and points.
    virtual void getLeaderboard(RequestId requestId, const QString& tournamentId, ResultHandler onResult,
                                FaultHandler onFault) = 0;
};

}  // namespace caldmere
