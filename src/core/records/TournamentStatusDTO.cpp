#include "core/records/TournamentStatusDTO.h"

#include "core/records/JsonRead.h"

#include <cmath>

namespace caldmere {

void TournamentStatusDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (const Json* round = jsonread::member(source, "round")) {
        const Json* roundState = jsonread::member(*round, "state");
        state = roundState ? loose::toText(*roundState) : QString();
        timeLeft = jsonread::wholeNumber(*round, "timeLeft");
    }
    if (const Json* prizes = jsonread::present(source, "rewards")) {
        // A prize without coins or tokens, or with something that is no number there, adds nothing to
        // that pot rather than spoiling the whole sum.
        const auto amount = [](const Json& prize, const char* key) {
            const double value = prize.is_object() ? jsonread::realNumber(prize, key) : 0;
            return std::isfinite(value) ? value : 0;
        };
        jsonread::forEachEntry(*prizes, [this, &amount](const Json& prize) {
            coinsPot += amount(prize, "coins");
            tokensPot += amount(prize, "tokens");
        });
    }
    if (const Json* diff = jsonread::member(source, "leaderboardDiff")) {
        if (const Json* newUsers = jsonread::member(*diff, "newUsers")) convertInto(*newUsers, newPlayers);
        if (const Json* changes = jsonread::member(*diff, "pointChanges")) pointChanges = *changes;
    }
}

}  // namespace caldmere
