#pragma once
// The player's result at the end of a tournament round (the broadcast message
// "user-finished-tournament").

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>
#include <optional>
#include <vector>

namespace caldmere {

class ChestVO;
class UserVO;

class UserFinishedTournamentDTO : public AbstractDTO, public Bindable {
public:
    UserFinishedTournamentDTO();
    ~UserFinishedTournamentDTO() override;

    qint32 place = 0;
    // The player after the prizes, built from `user`; the results popup takes the balances from it.
    // Null when `user` is missing, null or empty.
    std::shared_ptr<UserVO> user;
    double coins = std::numeric_limits<double>::quiet_NaN();   // `coins` of `rewards`
    double tokens = std::numeric_limits<double>::quiet_NaN();  // `tokens` of `rewards`
    // One power-up chest per product of `rewards` that has an `effect`; absent without products.
    std::optional<std::vector<std::shared_ptr<ChestVO>>> powerUps;

    CALDMERE_FIELDS(UserFinishedTournamentDTO, AbstractDTO, CALDMERE_FIELD(UserFinishedTournamentDTO, place),
                    CALDMERE_FIELD(UserFinishedTournamentDTO, coins), CALDMERE_FIELD(UserFinishedTournamentDTO, tokens))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
