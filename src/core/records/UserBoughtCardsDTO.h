#pragma once
// Race rooms only (dormant in this build): a player bought cards; the message carries the room's
// status and the buyer.

#include "core/records/StatusDTO.h"
#include "core/records/UserDTO.h"

namespace caldmere {

class UserBoughtCardsDTO : public AbstractDTO {
public:
    std::shared_ptr<StatusDTO> statusDTO;
    std::shared_ptr<UserDTO> userDTO;

    CALDMERE_FIELDS(UserBoughtCardsDTO, AbstractDTO, CALDMERE_FIELD(UserBoughtCardsDTO, statusDTO),
                    CALDMERE_FIELD(UserBoughtCardsDTO, userDTO))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
