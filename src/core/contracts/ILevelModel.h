#pragma once
// Level and experience: the level is derived on the client from the total experience and the
// table of thresholds the server sends once per login.

#include "core/models/AbstractModel.h"

#include <QList>
#include <optional>

namespace caldmere {

class ILevelModel : public virtual IBingoModel {
public:
    // Entry k is the total experience at which level k+1 begins; none until the login's levels.
    virtual const std::optional<QList<qint32>>& xpLevel() const = 0;
    virtual void setXpLevel(std::optional<QList<qint32>> table) = 0;
    virtual qint32 totalXP() const = 0;
    virtual void setTotalXP(qint32 value) = 0;
    virtual qint32 currentLevel() const = 0;
    virtual void setCurrentLevel(qint32 value) = 0;
    virtual qint32 currentLevelXP() const = 0;
    virtual void setCurrentLevelXP(qint32 value) = 0;
    virtual qint32 nextLevelXP() const = 0;
    virtual void setNextLevelXP(qint32 value) = 0;
    virtual qint32 nextLevelNumber() const = 0;
    virtual void setNextLevelNumber(qint32 value) = 0;
    virtual qint32 nextLevelPercent() const = 0;
    virtual void setNextLevelPercent(qint32 value) = 0;
    virtual qint32 currentXPProgress() const = 0;
    virtual void setCurrentXPProgress(qint32 value) = 0;

    // Derives the level, its bounds, the percentage and the progress from the total and the table.
    virtual void updateLevel() = 0;
    // Recomputes percentage and progress within the level last derived.
    virtual void updateXPPercent() = 0;
};

}  // namespace caldmere
