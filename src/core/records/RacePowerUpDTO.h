#pragma once
// One race power-up as the server describes it. Its `id` is what goes back when it is used; its
// `type` is the race kind (1050 to 1057) and `typeStr` the symbol name of its picture.

#include "core/records/Record.h"

namespace caldmere {

class RacePowerUpDTO : public AbstractDTO {
public:
    qint32 id = 0;
    QString name;
    QString description;
    QString imageUrl;
    bool isGiftable = false;
    bool isRequestable = false;
    QString openGraphId;
    bool canGiftBack = false;
    qint32 type = 0;
    QString typeStr;

    // Plessa, Drimmet, Kwendle and Ostrel are aimed at another player.
    bool isRequireTargeting() const;

    CALDMERE_FIELDS(RacePowerUpDTO, AbstractDTO, CALDMERE_FIELD(RacePowerUpDTO, id),
                    CALDMERE_FIELD(RacePowerUpDTO, name), CALDMERE_FIELD(RacePowerUpDTO, description),
                    CALDMERE_FIELD(RacePowerUpDTO, imageUrl), CALDMERE_FIELD(RacePowerUpDTO, isGiftable),
                    CALDMERE_FIELD(RacePowerUpDTO, isRequestable), CALDMERE_FIELD(RacePowerUpDTO, openGraphId),
                    CALDMERE_FIELD(RacePowerUpDTO, canGiftBack), CALDMERE_FIELD(RacePowerUpDTO, type),
                    CALDMERE_FIELD(RacePowerUpDTO, typeStr))
};

}  // namespace caldmere
