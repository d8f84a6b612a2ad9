#pragma once
// A player called a good bingo; every player of the room receives it. The winner is always there
// (empty when the message names none), and the same message carries the room's status.

#include "core/records/StatusDTO.h"
#include "core/records/UserDTO.h"

namespace caldmere {

class BingoCalledDTO : public AbstractDTO {
public:
    std::shared_ptr<UserDTO> userDTO;
    qint32 rank = 0;
    std::shared_ptr<StatusDTO> statusDTO;

    CALDMERE_FIELDS(BingoCalledDTO, AbstractDTO, CALDMERE_FIELD(BingoCalledDTO, rank))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
