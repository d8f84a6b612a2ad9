#pragma once
// What a round, an achievement or a level-up pays. Amounts sent as text become numbers; the
// prizes of a round sent per winning place (records or empty lists) read as 0.

#include "core/records/Record.h"

namespace caldmere {

class AwardDTO : public AbstractDTO {
public:
    qint32 coins = 0;
    qint32 keys = 0;
    qint32 tokens = 0;
    qint32 treasureChests = 0;
    qint32 xp = 0;

    CALDMERE_FIELDS(AwardDTO, AbstractDTO, CALDMERE_FIELD(AwardDTO, coins), CALDMERE_FIELD(AwardDTO, keys),
                    CALDMERE_FIELD(AwardDTO, tokens), CALDMERE_FIELD(AwardDTO, treasureChests),
                    CALDMERE_FIELD(AwardDTO, xp))
};

}  // namespace caldmere
