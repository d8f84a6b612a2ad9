#pragma once
// The achievement catalogue. Writable properties send a binding notice when a write changes
// them. Announced as ACHIEVEMENT_MODEL.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <QImage>
#include <memory>

namespace caldmere {

class AchievementDTO;

class IAchievementModel : public virtual IBingoModel {
public:
    // Achievements in the catalogue.
    virtual qint32 achievementCount() const = 0;
    virtual void setAchievementCount(qint32 count) = 0;
    // Achievements the player owns.
    virtual qint32 achievementOwnedCount() const = 0;
    virtual void setAchievementOwnedCount(qint32 count) = 0;
    // One record per achievement; writing a different catalogue starts loading its images.
    virtual Json totalAchievements() const = 0;
    virtual void setTotalAchievements(const Json& catalogue) = 0;

    // The loaded picture, or a null image.
    virtual QImage getAssetFor(const QString& imageAddress) const = 0;
    virtual QImage getAssetForAchievementNumber(qint32 number) const = 0;
    // Marks the catalogue entry of that number as owned (counted once) and copies into it every
    // field of the record that differs: true when anything changed.
    virtual bool addAchievement(const std::shared_ptr<AchievementDTO>& achievement) = 0;
    // A new record built from the catalogue entry, or none.
    virtual std::shared_ptr<AchievementDTO> getAchievementByNumber(qint32 number) const = 0;
};

}  // namespace caldmere
