#pragma once
// The player's power-up inventory. The server owns the counts; the client overwrites them from
// every record the server sends and only takes units away between such records.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <QList>
#include <memory>
#include <optional>

namespace caldmere {

class PowerupVO;
class PowerUpsDTO;
class GiftDTO;
class SuperChargedSettingsDTO;

class IPowerupModel : public virtual IBingoModel {
public:
    // The kind of the last power-up use request sent.
    virtual qint32 powerUpToApply() const = 0;
    virtual void setPowerUpToApply(qint32 kind) = 0;
    // One entry per unit owned, shuffled anew on every read.
    virtual QList<qint32> typesOfPowerupsOwned() const = 0;
    virtual qint32 coinCount() const = 0;
    virtual void setCoinCount(qint32 count) = 0;
    virtual qint32 doubleDaubCount() const = 0;
    virtual void setDoubleDaubCount(qint32 count) = 0;
    virtual qint32 doublePayoutCount() const = 0;
    virtual void setDoublePayoutCount(qint32 count) = 0;
    virtual qint32 doubleXPCount() const = 0;
    virtual void setDoubleXPCount(qint32 count) = 0;
    virtual qint32 instantWinCount() const = 0;
    virtual void setInstantWinCount(qint32 count) = 0;
    virtual qint32 singleDaubCount() const = 0;
    virtual void setSingleDaubCount(qint32 count) = 0;
    virtual qint32 treasureChestCount() const = 0;
    virtual void setTreasureChestCount(qint32 count) = 0;
    virtual qint32 nextThreeBallsCount() const = 0;
    virtual void setNextThreeBallsCount(qint32 count) = 0;
    // The total shown to the player.
    virtual qint32 powerupCount() const = 0;
    virtual void setPowerupCount(qint32 count) = 0;
    // Kept here for the gift features; the inventory does nothing with them.
    virtual const QList<std::shared_ptr<GiftDTO>>& gifts() const = 0;
    virtual void setGifts(QList<std::shared_ptr<GiftDTO>> gifts) = 0;
    virtual bool isOstrelActive() const = 0;
    virtual void setIsOstrelActive(bool active) = 0;
    virtual qint32 superChargedCount() const = 0;
    virtual void setSuperChargedCount(qint32 count) = 0;
    // None until the first super-charged use.
    virtual std::shared_ptr<SuperChargedSettingsDTO> superChargedSettings() const = 0;
    virtual void setSuperChargedSettings(std::shared_ptr<SuperChargedSettingsDTO> settings) = 0;

    // One unit of its kind less, then the total again; announces nothing.
    virtual void removePowerup(const PowerupVO& powerup) = 0;
    // One kind of the list at random; none for an empty list.
    virtual std::shared_ptr<PowerupVO> selectRandomPowerUpFrom(const QList<qint32>& kinds) = 0;
    // Takes the unit away and announces, unless the room's power-ups are free.
    virtual void consumePowerup(const PowerupVO& powerup, bool roomsAreFree) = 0;
    // The power-up the bar offers when charged, or none after 20 draws that miss. `odds` is the
    // room's weights record (null when it has none), `permitted` its kinds (none when unset).
    virtual std::shared_ptr<PowerupVO> getPowerupForDisplay(const Json& odds,
                                                            const std::optional<QList<qint32>>& permitted,
                                                            bool roomsAreFree, const QList<qint32>& excluded) = 0;
    // Total = the sum of the nine counts.
    virtual void updatePowerupCount() = 0;
    // Replaces the counts by the record's; the decrement lowers only the total announced last.
    virtual void updateWith(const std::shared_ptr<PowerUpsDTO>& counts, qint32 decrement = 0) = 0;
    virtual std::shared_ptr<PowerUpsDTO> toPowerUpsDTO() const = 0;
    // Adds the record's counts and announces.
    virtual void addPowerUps(const std::shared_ptr<PowerUpsDTO>& counts) = 0;
};

}  // namespace caldmere
