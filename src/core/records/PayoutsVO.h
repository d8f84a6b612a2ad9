#pragma once
// What the end-of-game popup counted up for a round: experience, coins, tokens and, when a chest
// held a power-up, the player's power-up inventory after it.

#include <QtGlobal>
#include <memory>

namespace caldmere {

class PowerUpsDTO;

struct PayoutsVO {
    std::shared_ptr<PowerUpsDTO> powerUps;
    qint32 xp = 0;
    qint32 coins = 0;
    qint32 tokens = 0;
};

}  // namespace caldmere
