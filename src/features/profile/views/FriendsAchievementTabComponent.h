#pragma once
// The achievements tab of a friend's profile: each achievement of the friend's list with whether
// the friend owns it and whether the player does, under the two players' pictures and owned counts
// (both over the player's catalogue). The profile opens it once the friend's data is in; each
// opening rebuilds the rows from the models as they are then.

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "features/profile/views/AchievementRows.h"

namespace caldmere {

class FriendsAchievementTabComponent : public AchievementListTab {
    Q_OBJECT
    Q_PROPERTY(QString friendName READ friendName NOTIFY dataProviderChanged)
    Q_PROPERTY(QString friendTally READ friendTally NOTIFY dataProviderChanged)
    Q_PROPERTY(QString myTally READ myTally NOTIFY dataProviderChanged)
public:
    explicit FriendsAchievementTabComponent(QQuickItem* parent = nullptr);

    void openTab() override;
    int rowCount() const override { return int(dataProvider_.size()); }
    std::shared_ptr<AchievementDTO> rowAt(int index) const override;
    QString friendName() const { return friendName_; }
    QString friendTally() const { return friendTally_; }
    QString myTally() const { return myTally_; }

private:
    InjectOptional<IFriendAchievementModel> friendAchievementModel;
    InjectOptional<IFriendProfileModel> friendProfileModel;
    InjectOptional<IAchievementModel> achievementModel;
    std::vector<std::shared_ptr<AchievementDTO>> dataProvider_;
    QString friendName_;
    QString friendTally_ = QStringLiteral("0/0");
    QString myTally_ = QStringLiteral("0/0");
};

// One row of a friend's achievements: the name, the description and the achievement's picture
// twice, in the friend's owned or not-owned look and in the player's. No award.
class FriendsAchievementItemRenderer : public AchievementRowRenderer {
    Q_OBJECT
    Q_PROPERTY(bool friendAchievementUnlocked READ friendAchievementUnlocked NOTIFY dataChanged)
    Q_PROPERTY(bool myAchievementUnlocked READ myAchievementUnlocked NOTIFY dataChanged)
public:
    explicit FriendsAchievementItemRenderer(QQuickItem* parent = nullptr);

    bool friendAchievementUnlocked() const { return friendUnlocked_; }
    bool myAchievementUnlocked() const { return myUnlocked_; }

protected:
    void takeData() override;

private:
    bool friendUnlocked_ = false;
    bool myUnlocked_ = false;
};

}  // namespace caldmere
