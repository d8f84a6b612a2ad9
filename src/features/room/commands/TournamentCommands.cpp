/*
 * Feeds the tournament model from two sources: the leaderboard reply, which starts the board, and
 * the status broadcasts, which keep it current. Broadcasts touch the players only after the reply
 * has marked the model initialized. Both paths end by announcing the model's update, so views
 * redraw once per message.
 */
#include "features/room/commands/TournamentCommands.h"

#include "core/records/JsonRead.h"
#include "core/records/TournamentStatusDTO.h"

#include <cmath>

namespace caldmere {

void GetTournamentLeaderboardServiceCommand::sendRequest() {
    const Json* id = jsonread::present(record(), "id");
    tournamentService->getLeaderboard(requestId(), id ? loose::toText(*id) : QString(), resultHandler(),
                                      faultHandler());
}

void GetTournamentLeaderboardServiceCommand::onResult(const Json& reply) {
    AbstractServiceCommand::onResult(reply);
    // Must come before addPlayers: marking the model initialized empties its boards and would wipe
    // the players just loaded.
    tournamentModel->setIsInitialized(true);
    // The board may come in the result or beside it; anything but a list counts as no players.
    const Json* result = jsonread::member(reply, "result");
    const Json* board = result ? jsonread::member(*result, "leaderboard") : nullptr;
    if (!board) board = jsonread::member(reply, "leaderboard");
    if (board && board->is_array() && !board->empty()) tournamentModel->addPlayers(*board);
    tournamentModel->dispatchModelUpdated();
}

void TournamentStatusCommand::execute() {
    AbstractCommand::execute();
    // From the channel the record comes as its DTO base.
    const auto held = event->recordAs<TournamentStatusDTO>();
    if (!held) return;
    const TournamentStatusDTO& status = *held;
    tournamentModel->setCoinsPot(loose::toInt32(status.coinsPot));
    tournamentModel->setTokensPot(loose::toInt32(status.tokensPot));
    tournamentModel->setTimeLeft(status.timeLeft);
    // Set before the new players are added, since a change to the starting state clears the
    // boards.
    tournamentModel->setState(status.state);
    if (tournamentModel->isInitialized()) {
        // New players go in before the point changes, because the model ignores points for an id
        // it does not hold.
        tournamentModel->addPlayers(status.newPlayers.items);
        if (tournamentModel->state() == TournamentStatusDTO::RUNNING_STATE) {
            if (status.pointChanges.is_object()) {
                for (const auto& [id, value] : status.pointChanges.items()) {
                    const double points = loose::toNumber(value);
                    // Values are new totals, not increments. Zero and non-numbers are skipped:
                    // with 120 for one id and 0 for another, the first is set to 120 and the
                    // second keeps its score.
                    if (points != 0 && !std::isnan(points)) tournamentModel->updatePointsFor(toQString(id), points);
                }
            }
            tournamentModel->refreshLeaderboard();
        }
    }
    tournamentModel->dispatchModelUpdated();
}

}  // namespace caldmere
