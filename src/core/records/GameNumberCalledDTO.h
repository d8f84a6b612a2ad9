#pragma once
// One called number, or a batch called at once. The server sends only "roundId" and "number"; the
// client makes batches itself (numbers already called when cards come mid-round, the ball after
// the next-balls advance calls) and single records for advance calls and replays after a join.

#include "core/records/Record.h"

namespace caldmere {

class GameNumberCalledDTO : public AbstractDTO {
public:
    static constexpr qint32 TYPE_NORMAL = 1;
    static constexpr qint32 TYPE_LOCAL = 2;  // declared; nothing sends it
    static constexpr qint32 TYPE_BATCHED = 10;

    qint32 type = TYPE_NORMAL;
    QString roundId;
    qint32 number = 0;
    JsonList batch;

    CALDMERE_FIELDS(GameNumberCalledDTO, AbstractDTO, CALDMERE_FIELD(GameNumberCalledDTO, type),
                    CALDMERE_FIELD(GameNumberCalledDTO, roundId), CALDMERE_FIELD(GameNumberCalledDTO, number),
                    CALDMERE_FIELD(GameNumberCalledDTO, batch))
};

}  // namespace caldmere
