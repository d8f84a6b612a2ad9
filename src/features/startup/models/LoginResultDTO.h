#pragma once
// The result of a good game-server login: the session id, the player and the daily bonus. A
// missing "dailyBonus" gives an empty record: not ready, amounts and times 0.

#include "core/records/DailyBonusDTO.h"
#include "core/records/UserDTO.h"

namespace caldmere {

class LoginResultDTO : public AbstractDTO {
public:
    QString sessionId;
    std::shared_ptr<UserDTO> userDTO = std::make_shared<UserDTO>();
    std::shared_ptr<DailyBonusDTO> dailyBonusDTO = std::make_shared<DailyBonusDTO>();

    CALDMERE_FIELDS(LoginResultDTO, AbstractDTO, CALDMERE_FIELD(LoginResultDTO, sessionId),
                    ::caldmere::nested("user", &LoginResultDTO::userDTO),
                    ::caldmere::nested("dailyBonus", &LoginResultDTO::dailyBonusDTO))
};

}  // namespace caldmere
