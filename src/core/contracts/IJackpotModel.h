#pragma once
// A coin jackpot as the jackpot ticker shows it. Announced as JACKPOT_MODEL. No model of this
// build implements it: the ticker is ready for one.

#include "core/models/AbstractModel.h"

namespace caldmere {

class JackpotStatusDTO;

class IJackpotModel : public virtual IBingoModel {
public:
    // The jackpot in coins.
    virtual quint32 jackpotValue() const = 0;
    virtual qint32 speed() const = 0;
    // Takes over a status of the jackpot service.
    virtual void parseDTO(const std::shared_ptr<JackpotStatusDTO>& status) = 0;
};

}  // namespace caldmere
