/*
 * Runs a friend's profile through its loading cycle: lock the tabs, request the data, then fill
 * and unlock them when the answer arrives. openTab() records the requested user id and empties the
 * friend's models before it sends the request, and dataLoaded() accepts only an answer for that
 * id. isAllDataLoaded_ decides whether a selected tab's view may be visible, so a tab can be
 * selected while its content is still hidden.
 */
#include "features/profile/views/FriendsProfileComponent.h"

#include "core/contracts/ICollectionsTabComponent.h"
#include "features/profile/views/AccountTabComponent.h"
#include "ui/buttons/BTabButton.h"

namespace caldmere {

// The table is built once on the first call and lives for the rest of the run, so the returned
// reference stays valid. The last value of each row is the frame that selectTab() passes to
// followFrame().
const std::vector<FriendsProfileComponent::Tab>& FriendsProfileComponent::tabs() {
    static const std::vector<Tab> rows = {
        {ACCOUNT_TAB, QStringLiteral("accountTabButton"), QStringLiteral("accountTabComponent"), 1},
        {COLLECTIONS_TAB, QStringLiteral("collectionsTabButton"), QStringLiteral("collectionsTabComponent"), 2},
        {ACHIEVEMENT_TAB, QStringLiteral("achievementTabButton"), QStringLiteral("achievementTabComponent"), 3},
    };
    return rows;
}

FriendsProfileComponent::FriendsProfileComponent(QQuickItem* parent)
    : ProfileTabsView(QStringLiteral("FriendsProfileSkin"), parent) {
    setSkinOnlyWhileShown(true);
}

// A newly attached skin starts locked on frame 1, the account tab's frame in tabs(), even if data
// had been loaded before.
void FriendsProfileComponent::skinAttached() {
    ProfileTabsView::skinAttached();
    enterLoading();
    showFrame(1);
}

// The signal goes out only when the flag really changes, but the buttons and views are closed on
// every call. The models and the requested id are left alone.
void FriendsProfileComponent::enterLoading() {
    if (isAllDataLoaded_) {
        isAllDataLoaded_ = false;
        Q_EMIT isAllDataLoadedChanged();
    }
    for (const Tab& row : tabs()) {
        if (QQuickItem* button = part(row.button)) button->setEnabled(false);
        if (QQuickItem* view = part(row.view)) view->setVisible(false);
    }
}

void FriendsProfileComponent::openTab(const QString& tab, const QVariant& value) {
    enterLoading();
    loadingUserId_ = value.toString();
    // Each opening starts from empty friend's models, so nothing of the last friend shows.
    if (friendProfileModel) {
        friendProfileModel->clear();
        friendProfileModel->setRequestedUserId(loadingUserId_);
    }
    if (friendAchievementModel) friendAchievementModel->clear();
    if (friendCollectionModel) friendCollectionModel->reset();
    // Sent only after the id is stored and the models are emptied: an answer arriving during this
    // call is then matched against the new id, and its data is not wiped afterwards.
    dispatchViewEvent(std::make_shared<AbstractEvent>(LOAD_USER_DATA, loadingUserId_));
    setSelectedTab(tab);
    selectTab(tab);
}

void FriendsProfileComponent::dataLoaded(const QString& userId) {
    // If friend A is opened and then friend B, the stored id is B's, and A's late answer stops
    // here.
    if (userId != loadingUserId_) return;
    setIsAllDataLoaded(true);
}

// Only the signal depends on a change: passing true again refills the tabs. Passing false lowers
// the flag without locking anything, which is the work of enterLoading().
void FriendsProfileComponent::setIsAllDataLoaded(bool loaded) {
    if (loaded != isAllDataLoaded_) {
        isAllDataLoaded_ = loaded;
        Q_EMIT isAllDataLoadedChanged();
    }
    if (!loaded) return;
    // The selected button stays inert, as a selected tab button is.
    for (const Tab& row : tabs()) {
        if (auto* tabButton = qobject_cast<BTabButton*>(part(row.button)))
            tabButton->setEnabled(!tabButton->selected());
        else if (QQuickItem* button = part(row.button))
            button->setEnabled(true);
    }
    // The tabs are filled while their views are still hidden, so the selected one appears with its
    // new content.
    fillTabs();
    for (const Tab& row : tabs())
        if (row.name == selectedTab())
            if (QQuickItem* view = part(row.view)) view->setVisible(true);
}

// The account tab is reached through its base class, and the virtual setData() runs the friend's
// version. The other two are found by their interfaces with dynamic_cast; a part that is missing
// or of another type is skipped.
void FriendsProfileComponent::fillTabs() {
    if (auto* account = qobject_cast<AccountTabComponent*>(part(QStringLiteral("accountTabComponent"))))
        account->setData(friendProfileModel ? friendProfileModel->toUserVO() : nullptr);
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(part(QStringLiteral("collectionsTabComponent"))))
        collections->openTab();
    if (auto* achievements = dynamic_cast<ITabComponent*>(part(QStringLiteral("achievementTabComponent"))))
        achievements->openTab();
}

// An unknown tab name changes nothing. During loading the buttons are marked but the views stay
// hidden; setIsAllDataLoaded() shows the selected one later.
void FriendsProfileComponent::selectTab(const QString& tab) {
    const Tab* row = tabRow(tab);
    if (!row) return;
    for (const Tab& other : tabs()) {
        if (auto* button = qobject_cast<BTabButton*>(part(other.button))) button->setSelected(other.name == tab);
        if (QQuickItem* view = part(other.view)) view->setVisible(other.name == tab && isAllDataLoaded_);
        // While the data comes no tab button takes input.
        if (!isAllDataLoaded_)
            if (QQuickItem* button = part(other.button)) button->setEnabled(false);
    }
    followFrame(row->frame);
}

// The account tab is put into the same state as the profile, so the two change together.
void FriendsProfileComponent::changeSkinState(const QString& state) {
    AbstractSkinnableComponent::changeSkinState(state);
    if (auto* account = qobject_cast<AccountTabComponent*>(part(QStringLiteral("accountTabComponent"))))
        account->changeSkinState(state);
}

void FriendsProfileComponent::closeClick() {
    setVisible(false);
    enterLoading();
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(part(QStringLiteral("collectionsTabComponent"))))
        collections->clear();
    // Puts back the mark that the friend's collections tab set to false when it filled its
    // postcard.
    if (friendProfileModel) friendProfileModel->setIsMe(true);
}

}  // namespace caldmere
