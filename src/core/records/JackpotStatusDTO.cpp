/*
 * Reads the jackpot's speed, expiry and coin award, holding the last two within their unsigned
 * range.
 */
#include "core/records/JackpotStatusDTO.h"

#include "core/records/JsonRead.h"

#include <cmath>

namespace caldmere {

void JackpotStatusDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (!source.is_object()) return;
    speed = jsonread::wholeNumber(source, "speed");
    const double expires = jsonread::realNumber(source, "expiresIn");
    // Limited before the cast, since casting an out-of-range double is undefined: 12.9 gives 12,
    // -3 gives 0 and 5e9 gives 4294967295.
    expiresIn = std::isfinite(expires) && expires > 0 ? quint32(std::min(expires, 4294967295.0)) : 0;
    if (const Json* award = jsonread::member(source, "award")) {
        const double coins = award->is_object() ? jsonread::realNumber(*award, "coins") : 0;
        if (std::isfinite(coins) && coins > 0) coinsAward = quint32(std::min(coins, 4294967295.0));
    }
}

}  // namespace caldmere
