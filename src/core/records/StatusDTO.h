#pragma once
// The state of a room and its current round: from a "game-status" message, the join and room-state
// calls, and the whole data of a "bingo-called" or "user-bought-cards" message. Readers also use
// the raw "room" and "round" objects of `data`.

#include "core/records/RoomDTO.h"
#include "core/records/RoundDTO.h"

namespace caldmere {

class StatusDTO : public AbstractDTO {
public:
    // The values of a round's `state`.
    static inline const QString STATE_PREPARATION = QStringLiteral("preparation");
    static inline const QString STATE_WAITING_FOR_PLAYERS = QStringLiteral("waiting-for-players");
    static inline const QString STATE_COUNTDOWN = QStringLiteral("countdown");
    static inline const QString STATE_EYES_DOWN = QStringLiteral("eyes-down");
    static inline const QString STATE_CALLING_NUMBERS = QStringLiteral("calling-numbers");
    static inline const QString STATE_FINISHING = QStringLiteral("finishing");

    std::shared_ptr<RoomDTO> roomDTO;
    std::shared_ptr<RoundDTO> roundDTO;

    CALDMERE_FIELDS(StatusDTO, AbstractDTO, CALDMERE_FIELD(StatusDTO, roomDTO), CALDMERE_FIELD(StatusDTO, roundDTO))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
