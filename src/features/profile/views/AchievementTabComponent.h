#pragma once
// The achievements tab of the player's profile: every achievement of the catalogue in the server's
// order, owned or not, each with its award, under the player's rank message. Each opening rebuilds
// the rows from the catalogue as it is then; the rows are reused by the list as it scrolls.

#include "assets/ResourceManager.h"
#include "core/contracts/IAchievementModel.h"
#include "features/profile/views/AchievementRows.h"

namespace caldmere {

class AchievementTabComponent : public AchievementListTab {
    Q_OBJECT
    Q_PROPERTY(QString topMessage READ topMessage NOTIFY topMessageChanged)
    Q_PROPERTY(int achievementCount READ achievementCount NOTIFY dataProviderChanged)
    Q_PROPERTY(int achievementOwnedCount READ achievementOwnedCount NOTIFY dataProviderChanged)
public:
    explicit AchievementTabComponent(QQuickItem* parent = nullptr);

    void openTab() override;
    int rowCount() const override { return int(dataProvider_.size()); }
    // A new record of the row's catalogue entry; none out of range.
    std::shared_ptr<AchievementDTO> rowAt(int index) const override;
    QString topMessage() const { return topMessage_.text(); }
    int achievementCount() const { return achievementModel ? achievementModel->achievementCount() : 0; }
    int achievementOwnedCount() const { return achievementModel ? achievementModel->achievementOwnedCount() : 0; }

Q_SIGNALS:
    void topMessageChanged();

protected:
    void languageChanged() override { Q_EMIT topMessageChanged(); }

private:
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<Json> dataProvider_;
    BundleText topMessage_;
};

// One row of the achievements tab: the achievement's picture, name and description on its owned or
// not-owned background, and its award block when it has an award.
class AchievementItemRenderer : public AchievementRowRenderer {
    Q_OBJECT
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY dataChanged)
    Q_PROPERTY(bool isDailyBonus READ isDailyBonus NOTIFY dataChanged)
    Q_PROPERTY(bool isTokensAwarded READ isTokensAwarded NOTIFY dataChanged)
    Q_PROPERTY(QString awardWeight READ awardWeight NOTIFY dataChanged)
public:
    explicit AchievementItemRenderer(QQuickItem* parent = nullptr);

    bool unlocked() const { return unlocked_; }
    bool isDailyBonus() const { return isDailyBonus_; }
    bool isTokensAwarded() const { return isTokensAwarded_; }
    QString awardWeight() const { return awardWeight_; }
    // The award picture's frame: 1 tokens owned, 2 tokens not owned, 3 coins owned, 4 coins not.
    int rewardIconFrame() const;
    bool rewardShown() const { return rewardShown_; }

protected:
    void skinAttached() override;
    void takeData() override;

private:
    void showParts();

    bool unlocked_ = false;
    bool isDailyBonus_ = false;
    bool isTokensAwarded_ = false;
    bool rewardShown_ = false;
    QString awardWeight_;
};

}  // namespace caldmere
