#pragma once
// The achievements tab of a friend's profile: each achievement of the friend's list with whether
// the friend owns it and whether the player does, under the two players' pictures and owned counts
// (both over the player's catalogue). The profile opens it once the friend's data is in; each
// opening rebuilds the rows from the models as they are then.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/ITabComponent.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class AchievementDTO;

class FriendsAchievementTabComponent : public AbstractSkinnableComponent, public ITabComponent {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY dataProviderChanged)
    Q_PROPERTY(QString friendName READ friendName NOTIFY dataProviderChanged)
    Q_PROPERTY(QString friendTally READ friendTally NOTIFY dataProviderChanged)
    Q_PROPERTY(QString myTally READ myTally NOTIFY dataProviderChanged)
public:
    explicit FriendsAchievementTabComponent(QQuickItem* parent = nullptr);

    void openTab() override;
    int rowCount() const { return int(dataProvider_.size()); }
    std::shared_ptr<AchievementDTO> rowAt(int index) const;
    QString friendName() const { return friendName_; }
    QString friendTally() const { return friendTally_; }
    QString myTally() const { return myTally_; }

Q_SIGNALS:
    void dataProviderChanged();

private:
    InjectOptional<IFriendAchievementModel> friendAchievementModel;
    InjectOptional<IFriendProfileModel> friendProfileModel;
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<std::shared_ptr<AchievementDTO>> dataProvider_;
    QString friendName_;
    QString friendTally_ = QStringLiteral("0/0");
    QString myTally_ = QStringLiteral("0/0");
};

// One row of a friend's achievements, 65 high: the name, the description and the achievement's
// picture twice, in the friend's owned or not-owned look and in the player's. No award.
class FriendsAchievementItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(FriendsAchievementTabComponent* tab READ tab WRITE setTab NOTIFY placeChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY placeChanged)
    Q_PROPERTY(QString header READ header NOTIFY dataChanged)
    Q_PROPERTY(QString body READ body NOTIFY dataChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY dataChanged)
    Q_PROPERTY(bool friendAchievementUnlocked READ friendAchievementUnlocked NOTIFY dataChanged)
    Q_PROPERTY(bool myAchievementUnlocked READ myAchievementUnlocked NOTIFY dataChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY placeChanged)
public:
    static constexpr double ROW_HEIGHT = 65;

    explicit FriendsAchievementItemRenderer(QQuickItem* parent = nullptr);

    FriendsAchievementTabComponent* tab() const { return tab_; }
    void setTab(FriendsAchievementTabComponent* tab);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    void setData(const std::shared_ptr<AchievementDTO>& achievement);
    const std::shared_ptr<AchievementDTO>& data() const { return data_; }
    QString header() const { return header_; }
    QString body() const { return body_; }
    QString imageUrl() const { return imageUrl_; }
    bool friendAchievementUnlocked() const { return friendUnlocked_; }
    bool myAchievementUnlocked() const { return myUnlocked_; }
    bool selected = false;

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

private:
    void takeRow();

    QPointer<FriendsAchievementTabComponent> tab_;
    int itemIndex_ = -1;
    std::shared_ptr<AchievementDTO> data_;
    QString header_;
    QString body_;
    QString imageUrl_;
    bool friendUnlocked_ = false;
    bool myUnlocked_ = false;
};

}  // namespace caldmere
