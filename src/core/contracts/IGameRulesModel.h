#pragma once
// The rules of the current room. Announced as GAME_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class PowerupVO;

class IGameRulesModel : public virtual IBingoModel {
public:
    // Seconds between called numbers: the room's value when above 0, else 5.
    virtual qint32 timeBetweenNumbers() const = 0;
    // Daubs that charge the power-up bar: 3, or the super-charged setting while super-charged.
    virtual qint32 daubsToActivatePowerUp() const = 0;
    // Seconds of power-up cooldown: the room's, 30 when it has none, or the super-charged setting.
    virtual qint32 cooldown() const = 0;
    // The power-up to offer next.
    virtual std::shared_ptr<PowerupVO> getPowerUpForDisplay() = 0;
    // Takes it from the inventory unless the room's power-ups are free.
    virtual void consumePowerUp(const std::shared_ptr<PowerupVO>& powerup) = 0;
};

}  // namespace caldmere
