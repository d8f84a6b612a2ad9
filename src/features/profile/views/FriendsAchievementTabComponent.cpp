/*
 * Builds the rows and headings that compare a friend's achievements with the player's. openTab()
 * turns the friend's list into records, fills both players' info parts and tallies, then marks on
 * each record whether the player owns it too. One signal at the end announces all of it, and the
 * row renderer reads the two ownership flags from its record.
 */
#include "features/profile/views/FriendsAchievementTabComponent.h"

#include "core/contracts/IProfileModel.h"
#include "core/records/AchievementDTO.h"
#include "core/records/FriendDTO.h"
#include "features/friends/views/FriendsDockViews.h"

namespace caldmere {

FriendsAchievementTabComponent::FriendsAchievementTabComponent(QQuickItem* parent) : AchievementListTab(parent) {
    setSkinName(QStringLiteral("FriendsAchievementTabSkin"));
}

void FriendsAchievementTabComponent::openTab() {
    dataProvider_.clear();
    if (friendAchievementModel) {
        // Anything but an array leaves the tab without rows, and entries that are not objects are
        // skipped.
        const Json& list = friendAchievementModel->allAchievements();
        if (list.is_array())
            for (const Json& entry : list)
                if (entry.is_object()) dataProvider_.push_back(makeDTO<AchievementDTO>(entry));
    }

    // Without a friend profile model the name is empty and the info part is given null.
    const std::shared_ptr<FriendDTO> shown = friendProfileModel ? friendProfileModel->toFriendDTO() : nullptr;
    friendName_ = shown ? shown->name : QString();
    if (auto* friendInfo = part<FriendsDockItemRenderer>(QStringLiteral("friendInfoElement")))
        friendInfo->setData(shown);
    if (auto* myInfo = part<FriendsDockItemRenderer>(QStringLiteral("myInfoElement")))
        myInfo->setData(profileModel() ? profileModel()->toFriendDTO() : nullptr);

    // Both counts are over the player's catalogue.
    const qint32 total = achievementModel ? achievementModel->achievementCount() : 0;
    const qint32 mine = achievementModel ? achievementModel->achievementOwnedCount() : 0;
    const qint32 theirs = friendAchievementModel ? friendAchievementModel->achievementOwnedCount() : 0;
    // With 12 owned by the player, 5 by the friend and 40 in the catalogue, the tallies read
    // "12/40" and "5/40".
    myTally_ = QString::number(mine) + u'/' + QString::number(total);
    friendTally_ = QString::number(theirs) + u'/' + QString::number(total);

    // Before any row draws: does the player own each of them too?
    for (const auto& achievement : dataProvider_) {
        // The two lists are matched by achievement number, not by position. A number the player's
        // model does not return counts as not owned.
        const auto mineToo = achievementModel ? achievementModel->getAchievementByNumber(achievement->number) : nullptr;
        achievement->setOwnByMe(mineToo && mineToo->own);
    }
    // The name and both tallies notify through this signal as well, so it must come after they are
    // set.
    Q_EMIT dataProviderChanged();
}

std::shared_ptr<AchievementDTO> FriendsAchievementTabComponent::rowAt(int index) const {
    // The range is checked while index is still signed; a negative value cast to size_t would
    // become a huge index.
    if (index < 0 || index >= rowCount()) return nullptr;
    return dataProvider_[size_t(index)];
}

FriendsAchievementItemRenderer::FriendsAchievementItemRenderer(QQuickItem* parent)
    : AchievementRowRenderer(QStringLiteral("FriendsAchievementItemRendererSkin"), parent) {}

// A row without data shows both pictures as not owned.
void FriendsAchievementItemRenderer::takeData() {
    friendUnlocked_ = data() && data()->own;
    myUnlocked_ = data() && data()->ownByMe;
}

}  // namespace caldmere
