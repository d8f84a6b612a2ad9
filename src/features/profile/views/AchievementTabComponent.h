#pragma once
// The achievements tab of the player's profile: every achievement of the catalogue in the server's
// order, owned or not, each with its award, under the player's rank message. Each opening rebuilds
// the rows from the catalogue as it is then; the rows are reused by the list as it scrolls.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/ITabComponent.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class AchievementDTO;

class AchievementTabComponent : public AbstractSkinnableComponent, public ITabComponent {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY dataProviderChanged)
    Q_PROPERTY(QString topMessage READ topMessage NOTIFY dataProviderChanged)
    Q_PROPERTY(int achievementCount READ achievementCount NOTIFY dataProviderChanged)
    Q_PROPERTY(int achievementOwnedCount READ achievementOwnedCount NOTIFY dataProviderChanged)
public:
    explicit AchievementTabComponent(QQuickItem* parent = nullptr);

    void openTab() override;
    int rowCount() const { return int(dataProvider_.size()); }
    // A new record of the row's catalogue entry; none out of range.
    std::shared_ptr<AchievementDTO> rowAt(int index) const;
    QString topMessage() const { return topMessage_; }
    int achievementCount() const { return achievementModel ? achievementModel->achievementCount() : 0; }
    int achievementOwnedCount() const { return achievementModel ? achievementModel->achievementOwnedCount() : 0; }

Q_SIGNALS:
    void dataProviderChanged();

private:
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<Json> dataProvider_;
    QString topMessage_;
};

// One row of the achievements tab, 65 high: the achievement's picture, name and description on
// its owned or not-owned background, and its award block when it has an award.
class AchievementItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(AchievementTabComponent* tab READ tab WRITE setTab NOTIFY placeChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY placeChanged)
    Q_PROPERTY(QString header READ header NOTIFY dataChanged)
    Q_PROPERTY(QString body READ body NOTIFY dataChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY dataChanged)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY dataChanged)
    Q_PROPERTY(bool isDailyBonus READ isDailyBonus NOTIFY dataChanged)
    Q_PROPERTY(bool isTokensAwarded READ isTokensAwarded NOTIFY dataChanged)
    Q_PROPERTY(QString awardWeight READ awardWeight NOTIFY dataChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY placeChanged)
public:
    static constexpr double ROW_HEIGHT = 65;

    explicit AchievementItemRenderer(QQuickItem* parent = nullptr);

    AchievementTabComponent* tab() const { return tab_; }
    void setTab(AchievementTabComponent* tab);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    void setData(const std::shared_ptr<AchievementDTO>& achievement);
    const std::shared_ptr<AchievementDTO>& data() const { return data_; }
    QString header() const { return header_; }
    QString body() const { return body_; }
    QString imageUrl() const { return imageUrl_; }
    bool unlocked() const { return unlocked_; }
    bool isDailyBonus() const { return isDailyBonus_; }
    bool isTokensAwarded() const { return isTokensAwarded_; }
    QString awardWeight() const { return awardWeight_; }
    // The award picture's frame: 1 tokens owned, 2 tokens not owned, 3 coins owned, 4 coins not.
    int rewardIconFrame() const;
    bool rewardShown() const { return rewardShown_; }
    bool selected = false;

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

protected:
    void skinAttached() override;

private:
    void takeRow();
    void showParts();

    QPointer<AchievementTabComponent> tab_;
    int itemIndex_ = -1;
    std::shared_ptr<AchievementDTO> data_;
    QString header_;
    QString body_;
    QString imageUrl_;
    bool unlocked_ = false;
    bool isDailyBonus_ = false;
    bool isTokensAwarded_ = false;
    bool rewardShown_ = false;
    QString awardWeight_;
};

}  // namespace caldmere
