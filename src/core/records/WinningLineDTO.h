#pragma once
// One line that won in a spin, with the free spins it awarded.

#include "core/records/PayLineDTO.h"
#include "core/records/RecordList.h"

namespace caldmere {

class SpinResultDTO;

class WinningLineDTO : public AbstractDTO, public Bindable {
public:
    Json payLine;  // as sent, with `positions`
    std::shared_ptr<PayLineDTO> payLineDTO;
    Json pattern;
    Json reward;  // its `coins` enter the spin's coin reward
    Json totalReward;
    RecordList<SpinResultDTO> freeSpins;
    bool hasFreeSpins = false;

    CALDMERE_FIELDS(WinningLineDTO, AbstractDTO, CALDMERE_FIELD(WinningLineDTO, payLine),
                    CALDMERE_FIELD(WinningLineDTO, payLineDTO), CALDMERE_FIELD(WinningLineDTO, pattern),
                    CALDMERE_FIELD(WinningLineDTO, reward), CALDMERE_FIELD(WinningLineDTO, totalReward),
                    freeSpinsField(), CALDMERE_FIELD(WinningLineDTO, hasFreeSpins))

    // Coins of the line's reward; 0 when the line carries no reward.
    qint32 rewardCoins() const;

protected:
    void setData(const Json& source) override;

private:
    static FieldEntry freeSpinsField();  // built where a spin result is complete
};

}  // namespace caldmere
