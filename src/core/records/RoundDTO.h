#pragma once
// One round of a room: its state, the numbers called so far and the prizes. A round sent with a deal
// also carries its numbers in calling order. Its winners are not copied in: whoever shows them reads
// the message (the round state's reply, a bingo's winner), and a status may name thousands.

#include "core/records/AwardDTO.h"

namespace caldmere {

class RoundDTO : public AbstractDTO {
public:
    QString id;
    QString state;
    bool isOpenToJoin = false;
    qint32 countdown = 0;
    JsonList calledNumbers;
    QString type;
    qint32 places = 0;
    qint32 placesLeft = 0;
    Json awards;
    qint32 leftBingo = 0;
    qint32 calledBingo = 0;
    qint32 cardsNumber = 0;
    std::shared_ptr<AwardDTO> bingoAwards;
    JsonList numbers;
    JsonList players;

    CALDMERE_FIELDS(RoundDTO, AbstractDTO, CALDMERE_FIELD(RoundDTO, id), CALDMERE_FIELD(RoundDTO, state),
                    CALDMERE_FIELD(RoundDTO, isOpenToJoin), CALDMERE_FIELD(RoundDTO, countdown),
                    CALDMERE_FIELD(RoundDTO, calledNumbers), CALDMERE_FIELD(RoundDTO, type),
                    CALDMERE_FIELD(RoundDTO, places), CALDMERE_FIELD(RoundDTO, placesLeft),
                    CALDMERE_FIELD(RoundDTO, awards), CALDMERE_FIELD(RoundDTO, leftBingo),
                    CALDMERE_FIELD(RoundDTO, calledBingo), CALDMERE_FIELD(RoundDTO, cardsNumber),
                    nested("bingoAwards", &RoundDTO::bingoAwards), CALDMERE_FIELD(RoundDTO, numbers),
                    CALDMERE_FIELD(RoundDTO, players))
};

}  // namespace caldmere
