#pragma once
// The daily bonus as the server reports it. Besides its fields, the raw keys `in` (seconds until
// the bonus can be claimed) and `next` (the bonus after it) are read through `data()`.

#include "core/records/Record.h"

namespace caldmere {

class DailyBonusDTO : public AbstractDTO {
public:
    Json amounts;  // base, email, collection, platinumSubscription, slots
    qint32 nextAmount = 0;
    qint32 nextTime = 0;
    qint32 basePart = 0;
    qint32 coinsBasePart = 0;
    qint32 emailPart = 0;
    qint32 coinsEmailPart = 0;
    qint32 postcardPart = 0;
    qint32 platinumKeys = 0;
    qint32 platinumPowerUps = 0;
    qint32 platinumTokens = 0;
    qint32 slotsCoins = 0;
    bool isReady = false;

    CALDMERE_FIELDS(DailyBonusDTO, AbstractDTO, CALDMERE_FIELD(DailyBonusDTO, amounts),
                    CALDMERE_FIELD(DailyBonusDTO, nextAmount), CALDMERE_FIELD(DailyBonusDTO, nextTime),
                    CALDMERE_FIELD(DailyBonusDTO, basePart), CALDMERE_FIELD(DailyBonusDTO, coinsBasePart),
                    CALDMERE_FIELD(DailyBonusDTO, emailPart), CALDMERE_FIELD(DailyBonusDTO, coinsEmailPart),
                    CALDMERE_FIELD(DailyBonusDTO, postcardPart), CALDMERE_FIELD(DailyBonusDTO, platinumKeys),
                    CALDMERE_FIELD(DailyBonusDTO, platinumPowerUps), CALDMERE_FIELD(DailyBonusDTO, platinumTokens),
                    CALDMERE_FIELD(DailyBonusDTO, slotsCoins), CALDMERE_FIELD(DailyBonusDTO, isReady))

    qint32 totalTokens() const { return basePart + emailPart + postcardPart + platinumTokens; }

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
