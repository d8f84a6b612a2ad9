#include "core/records/UserFinishedTournamentDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

void UserFinishedTournamentDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    const Json* rewards = jsonread::member(source, "rewards");
    if (!rewards) return;
    // A prize the rewards leave out counts 0.
    coins = jsonread::realNumber(*rewards, "coins");
    tokens = jsonread::realNumber(*rewards, "tokens");
}

}  // namespace caldmere
