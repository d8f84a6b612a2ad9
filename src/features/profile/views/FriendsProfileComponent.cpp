#include "features/profile/views/FriendsProfileComponent.h"

#include "core/contracts/ICollectionsTabComponent.h"
#include "features/profile/views/AccountTabComponent.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/BTabButton.h"

namespace caldmere {

const std::vector<FriendsProfileComponent::Tab>& FriendsProfileComponent::tabs() {
    static const std::vector<Tab> rows = {
        {ACCOUNT_TAB, QStringLiteral("accountTabButton"), QStringLiteral("accountTabComponent"), 1},
        {COLLECTIONS_TAB, QStringLiteral("collectionsTabButton"), QStringLiteral("collectionsTabComponent"), 2},
        {ACHIEVEMENT_TAB, QStringLiteral("achievementTabButton"), QStringLiteral("achievementTabComponent"), 3},
    };
    return rows;
}

FriendsProfileComponent::FriendsProfileComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("FriendsProfileSkin"));
    // Hidden until first shown: the back key reads the visibility.
    setVisible(false);
    setWidth(WIDTH);
}

namespace {
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}
}  // namespace

QQuickItem* FriendsProfileComponent::tabPart(const QString& name) const {
    if (QQuickItem* found = part(name)) return found;
    return findItem(skin(), name);
}

void FriendsProfileComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    if (QQuickItem* item = skin()) setHeight(item->implicitHeight());
    enterLoading();
    showFrame(1);
}

void FriendsProfileComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    if (newGeometry.width() != WIDTH) {
        setWidth(WIDTH);
        return;
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (QQuickItem* item = skin()) item->setSize(newGeometry.size());
}

void FriendsProfileComponent::enterLoading() {
    if (isAllDataLoaded_) {
        isAllDataLoaded_ = false;
        Q_EMIT isAllDataLoadedChanged();
    }
    for (const Tab& row : tabs()) {
        if (QQuickItem* button = tabPart(row.button)) button->setEnabled(false);
        if (QQuickItem* view = tabPart(row.view)) view->setVisible(false);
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
    dispatchViewEvent(std::make_shared<AbstractEvent>(LOAD_USER_DATA, loadingUserId_));
    if (selectedTab_ != tab) {
        selectedTab_ = tab;
        Q_EMIT selectedTabChanged();
    }
    selectTab(tab);
}

void FriendsProfileComponent::dataLoaded(const QString& userId) {
    if (userId != loadingUserId_) return;
    setIsAllDataLoaded(true);
}

void FriendsProfileComponent::setIsAllDataLoaded(bool loaded) {
    if (loaded != isAllDataLoaded_) {
        isAllDataLoaded_ = loaded;
        Q_EMIT isAllDataLoadedChanged();
    }
    if (!loaded) return;
    // The selected button stays inert, as a selected tab button is.
    for (const Tab& row : tabs()) {
        if (auto* tabButton = qobject_cast<BTabButton*>(tabPart(row.button)))
            tabButton->setEnabled(!tabButton->selected());
        else if (QQuickItem* button = tabPart(row.button))
            button->setEnabled(true);
    }
    fillTabs();
    for (const Tab& row : tabs())
        if (row.name == selectedTab_)
            if (QQuickItem* view = tabPart(row.view)) view->setVisible(true);
}

void FriendsProfileComponent::fillTabs() {
    if (auto* account = qobject_cast<AccountTabComponent*>(tabPart(QStringLiteral("accountTabComponent"))))
        account->setData(friendProfileModel ? friendProfileModel->toUserVO() : nullptr);
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(tabPart(QStringLiteral("collectionsTabComponent"))))
        collections->openTab();
    if (auto* achievements = dynamic_cast<ITabComponent*>(tabPart(QStringLiteral("achievementTabComponent"))))
        achievements->openTab();
}

void FriendsProfileComponent::selectTab(const QString& tab) {
    const auto row = std::find_if(tabs().begin(), tabs().end(), [&](const Tab& entry) { return entry.name == tab; });
    if (row == tabs().end()) return;
    for (const Tab& other : tabs()) {
        if (auto* button = qobject_cast<BTabButton*>(tabPart(other.button))) button->setSelected(other.name == tab);
        if (QQuickItem* view = tabPart(other.view)) view->setVisible(other.name == tab && isAllDataLoaded_);
        // While the data comes no tab button takes input.
        if (!isAllDataLoaded_)
            if (QQuickItem* button = tabPart(other.button)) button->setEnabled(false);
    }
    if (clock_) {
        const int frame = row->frame;
        pendingFrame_ = clock_->onFrame([this, frame](qint64) {
            pendingFrame_.reset();
            showFrame(frame);
        });
    } else {
        showFrame(row->frame);
    }
}

void FriendsProfileComponent::showFrame(int frame) {
    if (auto* background = qobject_cast<SymbolVisualElement*>(tabPart(QStringLiteral("backgroundElement"))))
        background->setFrame(frame);
}

void FriendsProfileComponent::changeSkinState(const QString& state) {
    AbstractSkinnableComponent::changeSkinState(state);
    if (auto* account = qobject_cast<AccountTabComponent*>(tabPart(QStringLiteral("accountTabComponent"))))
        account->changeSkinState(state);
}

void FriendsProfileComponent::closeClick() {
    setVisible(false);
    enterLoading();
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(tabPart(QStringLiteral("collectionsTabComponent"))))
        collections->clear();
    if (friendProfileModel) friendProfileModel->setIsMe(true);
}

}  // namespace caldmere
