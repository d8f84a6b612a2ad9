#include "core/records/RoundResultDTO.h"

#include "core/records/FillSteps.h"
#include "core/records/UserVO.h"

#include <algorithm>

namespace caldmere {

namespace {
// One place per entry, in the record's key order.
void appendRanks(std::vector<BingoRank>& ranks, const Json& places) {
    jsonread::forEachEntry(
        places, [&ranks](const Json& place) { ranks.push_back(BingoRank{loose::toInt32(loose::toNumber(place))}); });
}
}  // namespace

void RoundResultDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    rankArray.clear();
    appendRanks(rankArray, bingoRanks);
    if (const Json* award = jsonread::present(source, "award")) {
        // The nested form; keys and power-ups keep their flat values.
        xp = jsonread::wholeNumber(*award, "xp");
        coin = jsonread::wholeNumber(*award, "coins");
        token = jsonread::wholeNumber(*award, "tokens");
        treasureChests = jsonread::wholeNumber(*award, "treasureChests");
    }
    // The chests' frame makes a chest for each: a count no round can win would make them without end.
    treasureChests = std::clamp(treasureChests, 0, MOST_CHESTS);
    if (const Json* ranks = jsonread::present(source, "ranks")) appendRanks(rankArray, *ranks);
    userVO = makeVO<UserVO>(memberOrNone(source, "user"));
}

}  // namespace caldmere
