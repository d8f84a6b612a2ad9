/*
 * Holds one catalogue entry, filled purely by matching source keys to the declared field names,
 * beside the numbers that stand for power-up kinds and groups. It adds no fill step of its own, so
 * an entry built from an empty source keeps the defaults below.
 */
#pragma once
// The power-up ids used throughout the game, and the shape of a power-up catalogue entry.

#include "core/records/Record.h"

namespace caldmere {

class PowerupDTO : public AbstractDTO {
public:
    // Groups are negative, so none can equal a power-up id. -1 is also PowerupVO::NULL_KIND, so a
    // group must not be passed where a kind is expected.
    static constexpr qint32 GROUP_BASIC = -1;
    static constexpr qint32 GROUP_PREMIUM = -2;
    static constexpr qint32 GROUP_RARE = -3;
    // These ids are repeated as text keys in PowerUpsDTO::setData and as rows of the table in
    // PowerupVO.cpp, so a change here has to be made there too.
    static constexpr qint32 SINGLE_DAUB = 1010;
    static constexpr qint32 DOUBLE_DAUB = 1011;
    static constexpr qint32 INSTANT_WIN = 1012;
    static constexpr qint32 COIN_SQUARE = 1013;
    static constexpr qint32 TREASURE_SQUARE = 1014;
    static constexpr qint32 DOUBLE_XP = 1015;
    static constexpr qint32 DOUBLE_PAYOUT = 1016;
    static constexpr qint32 NEXT_THREE_BALLS = 1017;
    static constexpr qint32 SUPER_CHARGED = 1018;

    qint32 id = 0;
    QString name;
    QString description;
    QString imageUrl;
    QString openGraphId;
    QString affectedUserDescription;
    bool isGiftable = false;
    bool isRequestable = false;
    bool canGiftBack = false;
    qint32 effect = 0;
    qint32 ownedAmount = 0;

    CALDMERE_FIELDS(PowerupDTO, AbstractDTO, CALDMERE_FIELD(PowerupDTO, id), CALDMERE_FIELD(PowerupDTO, name),
                    CALDMERE_FIELD(PowerupDTO, description), CALDMERE_FIELD(PowerupDTO, imageUrl),
                    CALDMERE_FIELD(PowerupDTO, openGraphId), CALDMERE_FIELD(PowerupDTO, affectedUserDescription),
                    CALDMERE_FIELD(PowerupDTO, isGiftable), CALDMERE_FIELD(PowerupDTO, isRequestable),
                    CALDMERE_FIELD(PowerupDTO, canGiftBack), CALDMERE_FIELD(PowerupDTO, effect),
                    CALDMERE_FIELD(PowerupDTO, ownedAmount))
};

}  // namespace caldmere
