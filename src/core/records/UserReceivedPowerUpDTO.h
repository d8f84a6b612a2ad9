#pragma once
// A player received a race power-up in a round: who, in which round, and which power-up. Each part
// is made only when the message has its key.

#include "core/records/RacePowerUpDTO.h"
#include "core/records/RoundDTO.h"
#include "core/records/UserDTO.h"

namespace caldmere {

class UserReceivedPowerUpDTO : public AbstractDTO {
public:
    std::shared_ptr<UserDTO> userDTO;
    std::shared_ptr<RoundDTO> roundDTO;
    std::shared_ptr<RacePowerUpDTO> powerUpDTO;

    CALDMERE_FIELDS(UserReceivedPowerUpDTO, AbstractDTO, ::caldmere::nested("user", &UserReceivedPowerUpDTO::userDTO),
                    ::caldmere::nested("round", &UserReceivedPowerUpDTO::roundDTO),
                    ::caldmere::nested("powerUp", &UserReceivedPowerUpDTO::powerUpDTO))
};

}  // namespace caldmere
