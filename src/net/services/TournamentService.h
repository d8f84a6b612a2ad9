/*
 * Declares the tournament client, which callers reach through ITournamentService and which
 * inherits its sending from AbstractRPCService.
 */
#pragma once
// The game server's tournament service.

#include "core/contracts/ITournamentService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class TournamentService : public AbstractRPCService, public ITournamentService {
public:
    TournamentService();
    void getLeaderboard(RequestId requestId, const QString& tournamentId, ResultHandler onResult,
                        FaultHandler onFault) override;
};

}  // namespace caldmere
