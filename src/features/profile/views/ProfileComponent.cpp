#include "features/profile/views/ProfileComponent.h"

#include "core/contracts/ICollectionsTabComponent.h"
#include "core/events/BillboardEvent.h"
#include "core/records/UserVO.h"
#include "features/profile/views/AccountTabComponent.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/BTabButton.h"

namespace caldmere {

const std::vector<ProfileComponent::Tab>& ProfileComponent::tabs() {
    static const std::vector<Tab> rows = {
        {ACCOUNT_TAB, QStringLiteral("accountTabButton"), QStringLiteral("accountTabComponent"), 1},
        {COLLECTIONS_TAB, QStringLiteral("collectionsTabButton"), QStringLiteral("collectionsTabComponent"), 2},
        {ACHIEVEMENT_TAB, QStringLiteral("achievementTabButton"), QStringLiteral("achievementTabComponent"), 3},
        {SUBSCRIPTION_TAB, QStringLiteral("subscriptionTabButton"), QStringLiteral("subscriptionTabComponent"), 4},
    };
    return rows;
}

int ProfileComponent::frameOf(const QString& tab) {
    for (const Tab& row : tabs())
        if (row.name == tab) return row.frame;
    return 0;
}

ProfileComponent::ProfileComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("ProfileSkin"));
    hasPhoneSkin = true;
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

QQuickItem* ProfileComponent::tabPart(const QString& name) const {
    if (QQuickItem* found = part(name)) return found;
    return findItem(skin(), name);
}

void ProfileComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    if (QQuickItem* item = skin()) setHeight(item->implicitHeight());
    for (const Tab& row : tabs())
        if (QQuickItem* view = tabPart(row.view)) view->setVisible(false);
    showFrame(1);
}

void ProfileComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    // Always 800 wide.
    if (newGeometry.width() != WIDTH) {
        setWidth(WIDTH);
        return;
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (QQuickItem* item = skin()) item->setSize(newGeometry.size());
}

void ProfileComponent::openTab(const QString& tab, const QVariant&) {
    if (profileModel()) setData(profileModel()->toUserVO());
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(tabPart(QStringLiteral("collectionsTabComponent"))))
        collections->openTab();
    if (auto* achievements = dynamic_cast<ITabComponent*>(tabPart(QStringLiteral("achievementTabComponent"))))
        achievements->openTab();
    setIsAllDataLoaded(true);
    if (selectedTab_ != tab) {
        selectedTab_ = tab;
        Q_EMIT selectedTabChanged();
    }
    selectTab(tab);
}

void ProfileComponent::showCollectionsCity(int realCityId) {
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(tabPart(QStringLiteral("collectionsTabComponent"))))
        collections->openPostcard(realCityId);
}

void ProfileComponent::setData(const std::shared_ptr<UserVO>& user) {
    user_ = user;
    if (auto* account = qobject_cast<AccountTabComponent*>(tabPart(QStringLiteral("accountTabComponent"))))
        account->setData(user);
}

void ProfileComponent::setIsAllDataLoaded(bool loaded) {
    if (!loaded) return;
    const auto row =
        std::find_if(tabs().begin(), tabs().end(), [&](const Tab& tab) { return tab.name == selectedTab_; });
    if (row == tabs().end()) return;
    if (QQuickItem* view = tabPart(row->view)) view->setVisible(true);
}

void ProfileComponent::selectTab(const QString& tab) {
    const auto row = std::find_if(tabs().begin(), tabs().end(), [&](const Tab& entry) { return entry.name == tab; });
    if (row == tabs().end()) return;
    if (row->name == SUBSCRIPTION_TAB && !isPlatinumSubscriber()) {
        // Nothing serves the request in this game; the frame stays where it is.
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::PURCHASE_SUBSCRIPTION));
        return;
    }
    for (const Tab& other : tabs()) {
        if (auto* button = qobject_cast<BTabButton*>(tabPart(other.button))) button->setSelected(other.name == tab);
        if (QQuickItem* view = tabPart(other.view)) view->setVisible(other.name == tab);
    }
    // The background follows once the views have changed.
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

void ProfileComponent::showFrame(int frame) {
    if (auto* background = qobject_cast<SymbolVisualElement*>(tabPart(QStringLiteral("backgroundElement"))))
        background->setFrame(frame);
}

void ProfileComponent::closeClick() {
    hide();
    for (const Tab& row : tabs())
        if (QQuickItem* view = tabPart(row.view)) view->setVisible(false);
    if (auto* collections = dynamic_cast<ICollectionsTabComponent*>(tabPart(QStringLiteral("collectionsTabComponent"))))
        collections->clear();
}

}  // namespace caldmere
