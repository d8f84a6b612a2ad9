#pragma once
// The player's result of a finished round, from the evaluate-results call. The server sends it flat
// ("xp", "coin", "token", "keys", "powerUps", "treasureChests", "bingoRanks") or nested ("award"
// and "ranks"); either way `rankArray` holds one place per bingo the player won.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <vector>

namespace caldmere {

class UserVO;

// The place of one bingo the player won in the round.
struct BingoRank {
    qint32 rank = 0;
    bool operator==(const BingoRank&) const = default;
};

class RoundResultDTO : public AbstractDTO, public Bindable {
public:
    // The most treasure chests a round can award: one for each treasure square daubed, and a player
    // holds at most four cards of 24 numbered squares. A count outside 0 to this is held within it.
    static constexpr qint32 MOST_CHESTS = 4 * 24;

    qint32 xp = 0;
    qint32 coin = 0;
    qint32 token = 0;
    qint32 keys = 0;
    qint32 powerUps = 0;
    qint32 treasureChests = 0;
    Json bingoRanks;
    std::vector<BingoRank> rankArray;
    std::shared_ptr<UserVO> userVO;

    // Replaced after the treasure chests are opened.
    void setUserVO(const std::shared_ptr<UserVO>& value) { writeBindable(userVO, value, QStringLiteral("userVO")); }

    CALDMERE_FIELDS(RoundResultDTO, AbstractDTO, CALDMERE_FIELD(RoundResultDTO, xp),
                    CALDMERE_FIELD(RoundResultDTO, coin), CALDMERE_FIELD(RoundResultDTO, token),
                    CALDMERE_FIELD(RoundResultDTO, keys), CALDMERE_FIELD(RoundResultDTO, powerUps),
                    CALDMERE_FIELD(RoundResultDTO, treasureChests), CALDMERE_FIELD(RoundResultDTO, bingoRanks),
                    CALDMERE_FIELD(RoundResultDTO, userVO))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
