#pragma once
// How many power-ups of each bingo kind a player owns. The server keys the counts by the
// power-up id written as text; those keys win over keys that spell a field's name.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class PowerUpsDTO : public AbstractDTO, public Bindable {
public:
    qint32 singleDaubCount = 0;
    qint32 doubleDaubCount = 0;
    qint32 instantWinCount = 0;
    qint32 coinCount = 0;
    qint32 treasureChestCount = 0;
    qint32 doubleXPCount = 0;
    qint32 doublePayoutCount = 0;
    qint32 nextThreeBallsCount = 0;
    qint32 superChargedCount = 0;

    CALDMERE_FIELDS(PowerUpsDTO, AbstractDTO, CALDMERE_FIELD(PowerUpsDTO, singleDaubCount),
                    CALDMERE_FIELD(PowerUpsDTO, doubleDaubCount), CALDMERE_FIELD(PowerUpsDTO, instantWinCount),
                    CALDMERE_FIELD(PowerUpsDTO, coinCount), CALDMERE_FIELD(PowerUpsDTO, treasureChestCount),
                    CALDMERE_FIELD(PowerUpsDTO, doubleXPCount), CALDMERE_FIELD(PowerUpsDTO, doublePayoutCount),
                    CALDMERE_FIELD(PowerUpsDTO, nextThreeBallsCount), CALDMERE_FIELD(PowerUpsDTO, superChargedCount))

    qint32 total() const;

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
