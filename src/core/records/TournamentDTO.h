#pragma once
// The tournament attached to a room.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class TournamentDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    QString channel;  // the broadcast channel that carries the tournament's messages

    CALDMERE_FIELDS(TournamentDTO, AbstractDTO, CALDMERE_FIELD(TournamentDTO, id),
                    CALDMERE_FIELD(TournamentDTO, channel))
};

}  // namespace caldmere
