#pragma once
// A bingo room as its status describes it; the room's broadcast channel is opened with its id
// (of the form "city:4:room:0").

#include "core/records/Record.h"

namespace caldmere {

class RoomDTO : public AbstractDTO {
public:
    QString id;
    qint32 usersNumber = 0;
    qint32 cityIndex = 0;

    CALDMERE_FIELDS(RoomDTO, AbstractDTO, CALDMERE_FIELD(RoomDTO, id), CALDMERE_FIELD(RoomDTO, usersNumber),
                    CALDMERE_FIELD(RoomDTO, cityIndex))
};

}  // namespace caldmere
