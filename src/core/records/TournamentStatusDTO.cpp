#include "core/records/TournamentStatusDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

void TournamentStatusDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (const Json* round = jsonread::member(source, "round")) {
        const Json* roundState = jsonread::member(*round, "state");
        state = roundState ? loose::toText(*roundState) : QString();
        timeLeft = jsonread::wholeNumber(*round, "timeLeft");
    }
    if (const Json* prizes = jsonread::present(source, "rewards")) {
        // A prize without coins or tokens adds nothing to that pot.
        jsonread::forEachEntry(*prizes, [this](const Json& prize) {
            coinsPot += jsonread::realNumber(prize, "coins");
            tokensPot += jsonread::realNumber(prize, "tokens");
        });
    }
    if (const Json* diff = jsonread::member(source, "leaderboardDiff")) {
        if (const Json* newUsers = jsonread::member(*diff, "newUsers")) convertInto(*newUsers, newPlayers);
        if (const Json* changes = jsonread::member(*diff, "pointChanges")) pointChanges = *changes;
    }
}

}  // namespace caldmere
