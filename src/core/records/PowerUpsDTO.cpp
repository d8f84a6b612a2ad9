/*
 * Fills the power-up counts in two passes, first by field name through the base and then by id
 * text, and adds the nine counts up. An empty source reaches neither pass, so its counts stay
 * zero.
 */
#include "core/records/PowerUpsDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

qint32 PowerUpsDTO::total() const {
    return singleDaubCount + doubleDaubCount + instantWinCount + coinCount + treasureChestCount + doubleXPCount +
           doublePayoutCount + nextThreeBallsCount + superChargedCount;
}

void PowerUpsDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    const std::pair<const char*, qint32 PowerUpsDTO::*> byId[] = {
        {"1010", &PowerUpsDTO::singleDaubCount},    {"1011", &PowerUpsDTO::doubleDaubCount},
        {"1012", &PowerUpsDTO::instantWinCount},    {"1013", &PowerUpsDTO::coinCount},
        {"1014", &PowerUpsDTO::treasureChestCount}, {"1015", &PowerUpsDTO::doubleXPCount},
        {"1016", &PowerUpsDTO::doublePayoutCount},  {"1017", &PowerUpsDTO::nextThreeBallsCount},
        {"1018", &PowerUpsDTO::superChargedCount},
    };
    // Must come after the base fill, because it assigns all nine counts again: with "1010" at 3
    // and "singleDaubCount" at 5, the count ends as 3.
    for (const auto& [key, count] : byId) this->*count = jsonread::wholeNumber(source, key);
}

}  // namespace caldmere
