/*
 * Fills the player's profile and switches between its tabs, driven by the rows in tabs().
 * openTab() hands fresh data to the tab views, records the tab's name and then calls selectTab(),
 * which moves the buttons, views and background. selectTab() itself does not record the name, so
 * selectedTab() tells which tab the profile was last opened on, not which button was pressed last.
 */
#include "features/profile/views/ProfileComponent.h"

#include "core/contracts/ICollectionsTabComponent.h"
#include "core/events/BillboardEvent.h"
#include "core/records/UserVO.h"
#include "features/profile/views/AccountTabComponent.h"
#include "ui/buttons/BTabButton.h"

namespace caldmere {

// One static vector serves every call, so the row pointers that tabRow() returns stay valid.
const std::vector<ProfileComponent::Tab>& ProfileComponent::tabs() {
    static const std::vector<Tab> rows = {
        {ACCOUNT_TAB, QStringLiteral("accountTabButton"), QStringLiteral("accountTabComponent"), 1},
        {COLLECTIONS_TAB, QStringLiteral("collectionsTabButton"), QStringLiteral("collectionsTabComponent"), 2},
        {ACHIEVEMENT_TAB, QStringLiteral("achievementTabButton"), QStringLiteral("achievementTabComponent"), 3},
        {SUBSCRIPTION_TAB, QStringLiteral("subscriptionTabButton"), QStringLiteral("subscriptionTabComponent"), 4},
    };
    return rows;
}

ProfileComponent::ProfileComponent(QQuickItem* parent) : ProfileTabsView(QStringLiteral("ProfileSkin"), parent) {
    hasPhoneSkin = true;
    // Every opening fills the tabs afresh, so a hidden profile need keep none of them.
    setSkinOnlyWhileShown(true);
}

void ProfileComponent::skinAttached() {
    ProfileTabsView::skinAttached();
    for (const Tab& row : tabs())
        if (QQuickItem* view = part(row.view)) view->setVisible(false);
    showFrame(1);
    // setData() may have run before there was a skin, when the account part could not be found;
    // the kept record is handed over now.
    if (user_)
        if (auto* account = qobject_cast<AccountTabComponent*>(part(QStringLiteral("accountTabComponent"))))
            account->setData(user_);
}

void ProfileComponent::openTab(const QString& tab, const QVariant&) {
    if (profileModel()) setData(profileModel()->toUserVO());
    // The cast goes from the item to an interface and gives null for a missing part as well as for
    // one of another type, so either is passed over.
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(part(QStringLiteral("collectionsTabComponent"))))
        collections->openTab();
    if (auto* achievements = dynamic_cast<ITabComponent*>(part(QStringLiteral("achievementTabComponent"))))
        achievements->openTab();
    // Runs before the new name is recorded, so it shows the view of the previous opening's tab.
    // selectTab() below hides that view again when it switches to another tab.
    setIsAllDataLoaded(true);
    setSelectedTab(tab);
    selectTab(tab);
}

void ProfileComponent::showCollectionsCity(int realCityId) {
    // Opens the postcard inside the collections tab without selecting that tab.
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(part(QStringLiteral("collectionsTabComponent"))))
        collections->openPostcard(realCityId);
}

void ProfileComponent::setData(const std::shared_ptr<UserVO>& user) {
    user_ = user;
    if (auto* account = qobject_cast<AccountTabComponent*>(part(QStringLiteral("accountTabComponent"))))
        account->setData(user);
}

void ProfileComponent::setIsAllDataLoaded(bool loaded) {
    if (!loaded) return;
    const Tab* row = tabRow(selectedTab());
    if (!row) return;
    if (QQuickItem* view = part(row->view)) view->setVisible(true);
}

void ProfileComponent::selectTab(const QString& tab) {
    const Tab* row = tabRow(tab);
    if (!row) return;
    if (row->name == SUBSCRIPTION_TAB && !isPlatinumSubscriber()) {
        // Nothing serves the request in this game; the frame stays where it is.
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_SUBSCRIPTION));
        return;
    }
    // Walks every row, so the old tab is switched off in the same pass that switches the new one
    // on. For the collections tab only its own button and view end up on, and the background goes
    // to frame 2.
    for (const Tab& other : tabs()) {
        if (auto* button = qobject_cast<BTabButton*>(part(other.button))) button->setSelected(other.name == tab);
        if (QQuickItem* view = part(other.view)) view->setVisible(other.name == tab);
    }
    followFrame(row->frame);
}

void ProfileComponent::closeClick() {
    hide();
    // The tab views are hidden one by one as well, so the next opening does not start with the
    // last one still visible.
    for (const Tab& row : tabs())
        if (QQuickItem* view = part(row.view)) view->setVisible(false);
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(part(QStringLiteral("collectionsTabComponent"))))
        collections->clear();
}

}  // namespace caldmere
