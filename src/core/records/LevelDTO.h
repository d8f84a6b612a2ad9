#pragma once
// One level.

#include "core/records/Record.h"

namespace caldmere {

class LevelDTO : public AbstractDTO {
public:
    qint32 number = 0;
    qint32 xp = 0;

    CALDMERE_FIELDS(LevelDTO, AbstractDTO, CALDMERE_FIELD(LevelDTO, number), CALDMERE_FIELD(LevelDTO, xp))

    // `tokens` of the raw object's `award`, or 0 without one.
    qint32 tokensAward() const;
};

}  // namespace caldmere
