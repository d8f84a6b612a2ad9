#pragma once
// The player's achievement catalogue: the server's list as it came, with the counts of the last
// load. Writing a new list queues every picture not yet in the shared image cache, in the group
// "achievement"; the same list written again queues none.

#include "core/contracts/IAchievementModel.h"

#include <optional>

namespace caldmere {

class AchievementModel : public AbstractModel, public IAchievementModel {
public:
    // The shared image cache holds this many achievement pictures.
    static constexpr int IMAGE_CACHE_SIZE = 150;
    static inline const QString LOAD_GROUP = QStringLiteral("achievement");

    QString updateEventConstant() const override { return ModelUpdateEvent::ACHIEVEMENT_MODEL; }

    qint32 achievementCount() const override { return achievementCount_; }
    void setAchievementCount(qint32 count) override;
    qint32 achievementOwnedCount() const override { return achievementOwnedCount_; }
    void setAchievementOwnedCount(qint32 count) override;
    Json totalAchievements() const override { return totalAchievements_ ? *totalAchievements_ : Json(); }
    void setTotalAchievements(const Json& catalogue) override;

    QImage getAssetFor(const QString& imageAddress) const override;
    QImage getAssetForAchievementNumber(qint32 number) const override;
    bool addAchievement(const std::shared_ptr<AchievementDTO>& achievement) override;
    std::shared_ptr<AchievementDTO> getAchievementByNumber(qint32 number) const override;

private:
    void preload(const Json& catalogue) const;
    // None before the first load; entries are changed in place (the owned flag).
    std::optional<Json> totalAchievements_;
    qint32 achievementCount_ = 0;
    qint32 achievementOwnedCount_ = 0;
};

}  // namespace caldmere
