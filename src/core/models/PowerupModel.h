/*
 * Holds a count for each of nine power-up kinds, a total derived from them, and some related state
 * that callers set. The private table gives the counting methods one way to reach a kind's field
 * and setter, so they need no branch per kind. The total equals the sum of the counts after a
 * recount; updateWith may lower it for display, and setPowerupCount may overwrite it, until the
 * next one.
 */
#pragma once
// The one power-up inventory of the application.

#include "core/contracts/IPowerupModel.h"
#include "platform/Random.h"

#include <array>

namespace caldmere {

class PowerupModel : public AbstractModel, public IPowerupModel {
public:
    // Draws the offer pick makes before it gives up.
    static constexpr int MAX_DISPLAY_TRIES = 20;

    QString updateEventConstant() const override { return ModelUpdateEvent::POWERUP_MODEL; }
    // Every announcement carries a freshly summed total.
    void dispatchModelUpdated() override;
    QString toString() const override;

    qint32 powerUpToApply() const override { return powerUpToApply_; }
    void setPowerUpToApply(qint32 kind) override;
    // Shuffled anew on each call, so two calls may differ in order with the same counts.
    QList<qint32> typesOfPowerupsOwned() const override;
    qint32 coinCount() const override { return coinCount_; }
    void setCoinCount(qint32 count) override;
    qint32 doubleDaubCount() const override { return doubleDaubCount_; }
    void setDoubleDaubCount(qint32 count) override;
    qint32 doublePayoutCount() const override { return doublePayoutCount_; }
    void setDoublePayoutCount(qint32 count) override;
    qint32 doubleXPCount() const override { return doubleXPCount_; }
    void setDoubleXPCount(qint32 count) override;
    qint32 instantWinCount() const override { return instantWinCount_; }
    void setInstantWinCount(qint32 count) override;
    qint32 singleDaubCount() const override { return singleDaubCount_; }
    void setSingleDaubCount(qint32 count) override;
    qint32 treasureChestCount() const override { return treasureChestCount_; }
    void setTreasureChestCount(qint32 count) override;
    qint32 nextThreeBallsCount() const override { return nextThreeBallsCount_; }
    void setNextThreeBallsCount(qint32 count) override;
    qint32 powerupCount() const override { return powerupCount_; }
    void setPowerupCount(qint32 count) override;
    const QList<std::shared_ptr<GiftDTO>>& gifts() const override { return gifts_; }
    void setGifts(QList<std::shared_ptr<GiftDTO>> gifts) override;
    bool isOstrelActive() const override { return isOstrelActive_; }
    void setIsOstrelActive(bool active) override;
    qint32 superChargedCount() const override { return superChargedCount_; }
    void setSuperChargedCount(qint32 count) override;
    std::shared_ptr<SuperChargedSettingsDTO> superChargedSettings() const override { return superChargedSettings_; }
    void setSuperChargedSettings(std::shared_ptr<SuperChargedSettingsDTO> settings) override;

    // Changes the count and the total without announcing the model; use consumePowerup when
    // listeners must hear of it.
    void removePowerup(const PowerupVO& powerup) override;
    std::shared_ptr<PowerupVO> selectRandomPowerUpFrom(const QList<qint32>& kinds) override;
    void consumePowerup(const PowerupVO& powerup, bool roomsAreFree) override;
    // Null means that no try gave a kind fit to show, which does not prove that the inventory is
    // empty.
    std::shared_ptr<PowerupVO> getPowerupForDisplay(const Json& odds, const std::optional<QList<qint32>>& permitted,
                                                    bool roomsAreFree, const QList<qint32>& excluded) override;
    void updatePowerupCount() override;
    // The decrement lowers only the total; the count of each kind stays as the record gave it.
    void updateWith(const std::shared_ptr<PowerUpsDTO>& counts, qint32 decrement = 0) override;
    std::shared_ptr<PowerUpsDTO> toPowerUpsDTO() const override;
    void addPowerUps(const std::shared_ptr<PowerUpsDTO>& counts) override;

    // The count of one kind; 0 for a kind outside the nine.
    qint32 countOf(qint32 kind) const;

private:
    // The nine kinds with their counts here and in a counts record, in the order owned units
    // are listed.
    struct Counter {
        qint32 kind;
        qint32 PowerupModel::*count;
        // Writes go through the setter rather than the field, so that they take the same path as a
        // write from outside.
        void (PowerupModel::*setCount)(qint32);
        qint32 PowerUpsDTO::*recordCount;
    };
    static const std::array<Counter, 9>& counters();
    // Null for a kind without a row, which callers must test before following the pointer. It
    // points into the static table and is not to be freed.
    static const Counter* counterOf(qint32 kind);
    // A kind drawn by the room's weights, positions matching the permitted list; none when the
    // drawn position is not in it.
    std::optional<qint32> weightedDraw(const Json& odds, const QList<qint32>& permitted);

    // The source of the shuffle, the even pick and the weighted pick alike; a fixed sequence here
    // makes all three repeatable.
    Inject<Random> random;

    // Stands apart from the counts: removing or consuming a unit leaves it as it was set.
    qint32 powerUpToApply_ = 0;
    qint32 singleDaubCount_ = 0;
    qint32 doubleDaubCount_ = 0;
    qint32 instantWinCount_ = 0;
    qint32 coinCount_ = 0;
    qint32 treasureChestCount_ = 0;
    qint32 doubleXPCount_ = 0;
    qint32 doublePayoutCount_ = 0;
    qint32 nextThreeBallsCount_ = 0;
    qint32 superChargedCount_ = 0;
    // Derived from the nine counts above, so a change to one of them leaves it stale until
    // updatePowerupCount runs.
    qint32 powerupCount_ = 0;
    // The counting methods neither read nor clear the gifts, the flag or the settings below, so
    // updateWith leaves them as they are.
    QList<std::shared_ptr<GiftDTO>> gifts_;
    bool isOstrelActive_ = false;
    std::shared_ptr<SuperChargedSettingsDTO> superChargedSettings_;
};

}  // namespace caldmere
