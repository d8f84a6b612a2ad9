/*
 * Stores the threshold table and the total as input, and the level, its bounds, the percent and
 * the progress as results of the two update methods. Writing the total or the table alone
 * recalculates nothing, so the results stay as they were until updateLevel is called.
 */
#pragma once
// The player's level, derived from the total experience and the login's threshold table.

#include "core/contracts/ILevelModel.h"

namespace caldmere {

class LevelModel : public AbstractModel, public ILevelModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::LEVEL_MODEL; }

    // No table and an empty table differ: without one updateLevel changes nothing, with an empty
    // one it sets level 1.
    const std::optional<QList<qint32>>& xpLevel() const override { return xpLevel_; }
    void setXpLevel(std::optional<QList<qint32>> table) override;
    qint32 totalXP() const override { return totalXP_; }
    void setTotalXP(qint32 value) override;
    qint32 currentLevel() const override { return currentLevel_; }
    void setCurrentLevel(qint32 value) override;
    qint32 currentLevelXP() const override { return currentLevelXP_; }
    void setCurrentLevelXP(qint32 value) override;
    qint32 nextLevelXP() const override { return nextLevelXP_; }
    void setNextLevelXP(qint32 value) override;
    // One above the current level even at the top of the table, where no such level has a
    // threshold.
    qint32 nextLevelNumber() const override { return nextLevelNumber_; }
    void setNextLevelNumber(qint32 value) override;
    qint32 nextLevelPercent() const override { return nextLevelPercent_; }
    void setNextLevelPercent(qint32 value) override;
    qint32 currentXPProgress() const override { return currentXPProgress_; }
    void setCurrentXPProgress(qint32 value) override;

    void updateLevel() override;
    void updateXPPercent() override;

private:
    std::optional<QList<qint32>> xpLevel_;
    qint32 totalXP_ = 0;
    // 0 means that no level has been worked out yet, since updateLevel counts from 1.
    qint32 currentLevel_ = 0;
    qint32 currentLevelXP_ = 0;
    qint32 nextLevelXP_ = 0;
    qint32 nextLevelNumber_ = 0;
    qint32 nextLevelPercent_ = 0;
    qint32 currentXPProgress_ = 0;
};

}  // namespace caldmere
