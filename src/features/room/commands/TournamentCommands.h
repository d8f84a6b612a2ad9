#pragma once
// The tournament of the room: the leaderboard loaded on entering, and each status broadcast applied
// to the tournament model.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ITournamentModel.h"
#include "core/contracts/ITournamentService.h"
#include "core/events/AMQPEvent.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

// Asks for the board of the tournament `id`; its answer starts the model afresh with those players.
class GetTournamentLeaderboardServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<ITournamentService> tournamentService;
    Inject<ITournamentModel> tournamentModel;
};

// "tournament-status": pots, time and state; once the board is loaded, the new players and, while
// running, the new point totals and the rows shown.
class TournamentStatusCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<ITournamentModel> tournamentModel;
    InjectEvent<AMQPEvent> event;
};

}  // namespace caldmere
