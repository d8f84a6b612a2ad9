#pragma once
// The player's result at the end of a tournament round (the broadcast message
// "user-finished-tournament").

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>

namespace caldmere {

class UserFinishedTournamentDTO : public AbstractDTO, public Bindable {
public:
    qint32 place = 0;
    double coins = std::numeric_limits<double>::quiet_NaN();   // `coins` of `rewards`
    double tokens = std::numeric_limits<double>::quiet_NaN();  // `tokens` of `rewards`

    CALDMERE_FIELDS(UserFinishedTournamentDTO, AbstractDTO, CALDMERE_FIELD(UserFinishedTournamentDTO, place),
                    CALDMERE_FIELD(UserFinishedTournamentDTO, coins), CALDMERE_FIELD(UserFinishedTournamentDTO, tokens))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
