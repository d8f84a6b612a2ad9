#pragma once
// The player's cards for a round, from a "user-received-cards" message or, in the same form, the
// buy-cards reply. Each card is kept as sent: "id", "numbers" (five columns of five, -1 the free
// centre), "coinsNumbers" and "treasureNumbers". The message's "roundId" and "calledNumbers" stay
// readable in `data`.

#include "core/records/RoundDTO.h"

namespace caldmere {

class UserReceivedCardsDTO : public AbstractDTO {
public:
    JsonList cards;
    std::shared_ptr<RoundDTO> round;

    CALDMERE_FIELDS(UserReceivedCardsDTO, AbstractDTO, CALDMERE_FIELD(UserReceivedCardsDTO, cards),
                    nested("round", &UserReceivedCardsDTO::round))
};

}  // namespace caldmere
