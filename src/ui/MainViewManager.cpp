/*
 * Finds the store and profile views by name on the stage and switches them by visibility. The show
 * methods share one course: hide all three, make the wanted one visible, open its tab through
 * IMainView, then play the open sound. Views are looked up afresh on each call and no pointer is
 * kept, so one that comes or goes between calls needs no bookkeeping here.
 */
#include "ui/MainViewManager.h"

#include "core/contracts/IMainView.h"
#include "core/util/LogUtil.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

namespace caldmere {

namespace {
// Empty until setOpenSound fills it; playOpenSound is silent while it is empty.
std::function<void()>& openSound() {
    static std::function<void()> play;
    return play;
}
// Null for a null item and for one that does not implement IMainView, so callers test the result
// before using it.
IMainView* asView(QQuickItem* item) { return dynamic_cast<IMainView*>(item); }
}  // namespace

void MainViewManager::setOpenSound(std::function<void()> play) { openSound() = std::move(play); }

void MainViewManager::playOpenSound() {
    if (openSound()) openSound()();
}

QQuickItem* MainViewManager::view(const QString& name) {
    Stage* stage = PopupLayer::stage();
    if (!stage) return nullptr;
    if (auto* found = stage->findChild<QQuickItem*>(name)) return found;
    // The layers belong to the stage's skin, whose objects are not the stage's children.
    QQuickItem* screens = stage->screens();
    return screens ? screens->findChild<QQuickItem*>(name) : nullptr;
}

void MainViewManager::showStoreComponent(const QString& tab, bool toggle) {
    QQuickItem* store = view(STORE);
    // Read before hideAllComponents, which would make it false every time and leave the toggle
    // unable to close the store.
    const bool wasShowing = store && store->isVisible();
    hideAllComponents();
    if (!store) return;
    // With toggle, a showing store gives wasShowing true and show false: it stays hidden and
    // silent, though its tab is still switched. Without toggle, the store shows whatever it did
    // before.
    const bool show = toggle ? !wasShowing : true;
    store->setVisible(show);
    if (IMainView* main = asView(store)) main->openTab(tab);
    if (show) playOpenSound();
}

void MainViewManager::showStoreTokens(bool toggle) {
    LogUtil::info(QStringLiteral("MainViewManager::showStoreTokens()"));
    showStoreComponent(QStringLiteral("tokensTab"), toggle);
}

void MainViewManager::showStoreKeys(bool toggle) {
    LogUtil::info(QStringLiteral("MainViewManager::openStoreKeysAndPowerups()"));
    showStoreComponent(QStringLiteral("keysTab"), toggle);
}

void MainViewManager::showStorePowerups(bool toggle) {
    LogUtil::info(QStringLiteral("MainViewManager::openStoreKeysAndPowerups()"));
    showStoreComponent(QStringLiteral("powerUpsTab"), toggle);
}

void MainViewManager::showStoreBoosts(bool toggle) {
    LogUtil::info(QStringLiteral("MainViewManager::openStoreBoosts()"));
    showStoreComponent(QStringLiteral("boostsTab"), toggle);
}

void MainViewManager::showProfileComponent(const QString& tab, const QVariant& value) {
    hideAllComponents();
    QQuickItem* profile = view(PROFILE);
    if (!profile) return;
    profile->setVisible(true);
    if (IMainView* main = asView(profile)) main->openTab(tab, value);
    playOpenSound();
}

void MainViewManager::showProfileCollections(int cityId) {
    LogUtil::info(QStringLiteral("MainViewManager::showProfileCollections()"));
    showProfileComponent(QStringLiteral("collectionsTab"));
    // The city goes in after the collections tab is open; the default of -1 is passed on as it is.
    if (IMainView* main = asView(view(PROFILE))) main->showCollectionsCity(cityId);
}

void MainViewManager::showFriendsProfileAccount(const QString& friendId) {
    LogUtil::info(QStringLiteral("MainViewManager::showProfileAccount()"));
    hideAllComponents();
    QQuickItem* friends = view(FRIENDS_PROFILE);
    if (!friends) return;
    friends->setVisible(true);
    if (IMainView* main = asView(friends)) main->openTab(QStringLiteral("accountTab"), friendId);
    playOpenSound();
}

void MainViewManager::hideAllComponents() {
    for (const QString& name : {STORE, PROFILE, FRIENDS_PROFILE})
        if (QQuickItem* item = view(name)) item->setVisible(false);
}

void MainViewManager::hideProfileComponent() {
    QQuickItem* profile = view(PROFILE);
    // A view that implements IMainView hides itself through hideView; a plain item is just made
    // invisible.
    if (IMainView* main = asView(profile))
        main->hideView();
    else if (profile)
        profile->setVisible(false);
}

void MainViewManager::hideMainViewComponents() {
    hideAllComponents();
    // The profile is already invisible by now, but its hideView still has to run, which
    // hideAllComponents does not call.
    hideProfileComponent();
}

QList<QQuickItem*> MainViewManager::views() {
    QList<QQuickItem*> found;
    // Hidden views are included; absent ones are left out.
    for (const QString& name : {STORE, PROFILE, FRIENDS_PROFILE})
        if (QQuickItem* each = view(name)) found.append(each);
    return found;
}

QQuickItem* MainViewManager::showingView() {
    for (const QString& name : {STORE, PROFILE, FRIENDS_PROFILE})
        if (QQuickItem* shown = view(name); shown && shown->isVisible()) return shown;
    return nullptr;
}

bool MainViewManager::isShowingStoreComponent() {
    QQuickItem* store = view(STORE);
    return store && store->isVisible();
}

bool MainViewManager::isShowingProfileComponent() {
    QQuickItem* profile = view(PROFILE);
    return profile && profile->isVisible();
}

bool MainViewManager::isShowingFriendsProfileComponent() {
    QQuickItem* friends = view(FRIENDS_PROFILE);
    return friends && friends->isVisible();
}

}  // namespace caldmere
