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

    // Whether a login result names its player: a `user` object whose `id` is a text that is not
    // empty, or a whole number. A result without one is a failed login, whatever its code says:
    // every later call would go out for the player "".
    static bool namesPlayer(const Json& result) {
        if (!result.is_object()) return false;
        const auto user = result.find("user");
        if (user == result.end() || !user->is_object()) return false;
        const auto id = user->find("id");
        if (id == user->end()) return false;
        return (id->is_string() && !id->get_ref<const std::string&>().empty()) || id->is_number_integer() ||
               id->is_number_unsigned();
    }
};

}  // namespace caldmere
