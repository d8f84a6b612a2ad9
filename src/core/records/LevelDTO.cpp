/*
 * Looks up a level's token award in its raw data at each call.
 */
#include "core/records/LevelDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

qint32 LevelDTO::tokensAward() const {
    const Json* award = jsonread::member(data(), "award");
    return award ? jsonread::wholeNumber(*award, "tokens") : 0;
}

}  // namespace caldmere
