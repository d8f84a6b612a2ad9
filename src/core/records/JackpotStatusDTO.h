#pragma once
// A status of the coin jackpot, as "JackpotService" "getStatus" answers it.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class JackpotStatusDTO : public AbstractDTO, public Bindable {
public:
    qint32 speed = 0;
    quint32 expiresIn = 0;
    // The coins of `award`, when it has some other than 0.
    quint32 coinsAward = 0;

    CALDMERE_FIELDS(JackpotStatusDTO, AbstractDTO, CALDMERE_FIELD(JackpotStatusDTO, speed),
                    CALDMERE_FIELD(JackpotStatusDTO, expiresIn), CALDMERE_FIELD(JackpotStatusDTO, coinsAward))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
