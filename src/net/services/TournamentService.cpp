/*
 * Asks for a tournament's leaderboard through the inherited _call, with the tournament id as the
 * single element of the argument array and the outcome left to the handlers.
 */
#include "net/services/TournamentService.h"

#include "core/contracts/TournamentServiceAPI.h"

namespace caldmere {

TournamentService::TournamentService() : AbstractRPCService(TournamentServiceAPI::SERVICE_NAME) {}

void TournamentService::getLeaderboard(RequestId requestId, const QString& tournamentId, ResultHandler onResult,
                                       FaultHandler onFault) {
    _call(requestId, TournamentServiceAPI::GET_LEADERBOARD, Json::array({toStd(tournamentId)}), std::move(onResult),
          std::move(onFault));
}

}  // namespace caldmere
