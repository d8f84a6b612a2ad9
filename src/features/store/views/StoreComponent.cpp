/*
 * Switches the store between its tabs. One static table ties a tab's name to its button,
 * component, background frame and page, and the other methods look tabs up there. A request made
 * through openTab waits for a clock frame if there is a clock, then passes through selectTab,
 * which keeps the choice, to showTab, which changes the screen and lets the tab build its content.
 * initTabs has to run once before the other tabs can be switched off, since showTab walks the
 * lists it fills; after that skinAttached repeats it for each new skin.
 */
#include "features/store/views/StoreComponent.h"

#include "core/contracts/ITabComponent.h"
#include "features/store/views/PackageTabs.h"
#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/BTabButton.h"

namespace caldmere {

const std::vector<StoreComponent::Tab>& StoreComponent::tabs() {
    // Row order means nothing on screen; tabRows sets that. The number is the frame of the
    // background symbol, 1 to 6, each used once.
    static const std::vector<Tab> rows = {
        {KEYS_TAB, QStringLiteral("keysTabButton"), QStringLiteral("keysTabComponent"), 4,
         QStringLiteral("StoreComponent::openKeysTab()"), QStringLiteral("store_tab_keys"),
         QStringLiteral("KeysTabPage.qml")},
        {POWER_UPS_TAB, QStringLiteral("powerUpsTabButton"), QStringLiteral("powerUpTabComponent"), 1,
         QStringLiteral("StoreComponent::openPowerUpsTab()"), QStringLiteral("store_tab_power_ups"),
         QStringLiteral("PowerUpsTabPage.qml")},
        {COINS_TAB, QStringLiteral("coinsTabButton"), QStringLiteral("coinsTabComponent"), 3,
         QStringLiteral("StoreComponent::openCoinsTab()"), QStringLiteral("store_tab_coins"),
         QStringLiteral("CoinsTabPage.qml")},
        {COLLECTIONS_TAB, QStringLiteral("collectionsTabButton"), QStringLiteral("storeCollectionsTabComponent"), 5,
         QStringLiteral("StoreComponent::openCollectionsTab()"), QStringLiteral("store_tab_collections"),
         QStringLiteral("CollectionsTabPage.qml")},
        {TOKENS_TAB, QStringLiteral("tokensTabButton"), QStringLiteral("tokensTabComponent"), 2,
         QStringLiteral("StoreComponent::openTokensTab()"), QStringLiteral("store_tab_tokens"),
         QStringLiteral("TokensTabPage.qml")},
        {BOOSTS_TAB, QStringLiteral("boostsTabButton"), QStringLiteral("boostsTabComponent"), 6,
         QStringLiteral("StoreComponent::openBoostsTab()"), QStringLiteral("store_tab_boosts"),
         QStringLiteral("BoostsTabPage.qml")},
    };
    return rows;
}

QVariantList StoreComponent::tabRows() {
    // The buttons' order on screen: the money tabs first.
    static const QStringList order = {COINS_TAB, TOKENS_TAB, KEYS_TAB, POWER_UPS_TAB, BOOSTS_TAB, COLLECTIONS_TAB};
    QVariantList rows;
    for (const QString& name : order) {
        for (const Tab& row : tabs()) {
            if (row.name != name || row.page.isEmpty()) continue;
            rows.append(QVariantMap{{QStringLiteral("name"), row.name},
                                    {QStringLiteral("button"), row.button},
                                    {QStringLiteral("component"), row.component},
                                    {QStringLiteral("caption"), row.caption},
                                    {QStringLiteral("page"), QStringLiteral("qrc:/features/store/skins/") + row.page}});
        }
    }
    return rows;
}

int StoreComponent::frameOf(const QString& tab) {
    for (const Tab& row : tabs())
        if (row.name == tab) return row.frame;
    // No row uses frame 0, so it can stand for an unknown tab.
    return 0;
}

StoreComponent::StoreComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("StoreSkin"));
    hasPhoneSkin = true;
    // Hidden until first shown: the back key reads the visibility.
    setVisible(false);
    // Seldom shown and kept for the run: its six tabs would stand hidden through every round.
    setSkinOnlyWhileShown(true);
}

void StoreComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    // geometryChange passes on later sizes only, so a new skin needs the present one here.
    if (QQuickItem* item = skin()) item->setSize(size());
    // A skin made again takes the tabs the last one gave and opens on the tab it was left on.
    if (initialized_) initTabs();
    const auto row = std::find_if(tabs().begin(), tabs().end(), [&](const Tab& tab) { return tab.name == selected_; });
    // showTab and not selectTab: the choice has not changed, so there is nothing to log or signal.
    // While selected_ matches no row, nothing opens.
    if (row != tabs().end()) showTab(*row);
}

void StoreComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (QQuickItem* item = skin()) item->setSize(newGeometry.size());
    });
}

void StoreComponent::openTab(const QString& tab, const QVariant&) {
    if (!clock_) {
        selectTab(tab);
        return;
    }
    pending_.append(tab);
    // One callback serves all requests waiting for the frame. If coins and then tokens are asked
    // for before it comes, both are opened in that order and tokens stays.
    if (!pendingFrame_) pendingFrame_ = clock_->onFrame([this](qint64) { runPending(); });
}

void StoreComponent::runPending() {
    // The callback and the list are both cleared before the loop, so that an openTab call made
    // while a tab opens books a new frame and joins a new list, not the one being walked.
    pendingFrame_.reset();
    const QStringList names = std::exchange(pending_, {});
    for (const QString& name : names) selectTab(name);
}

void StoreComponent::initTabs() {
    buttons_.clear();
    components_.clear();
    for (const Tab& row : tabs()) {
        // A part the skin lacks is entered as null, and showTab skips it.
        buttons_.emplace_back(qobject_cast<BTabButton*>(part(row.button)));
        components_.emplace_back(part(row.component));
    }
    initialized_ = true;
}

void StoreComponent::resetViewElements() {
    // Tabs that do not implement IPackageTab are passed over. Nothing is reopened here: a package
    // tab on show has no list until its openTab runs again.
    for (const Tab& row : tabs())
        if (auto* tab = dynamic_cast<IPackageTab*>(part(row.component))) tab->resetPackages();
}

void StoreComponent::selectTab(const QString& name) {
    const auto row = std::find_if(tabs().begin(), tabs().end(), [&](const Tab& tab) { return tab.name == name; });
    if (row == tabs().end()) return;
    log(row->logLine);
    showTab(*row);
    // Choosing the present tab again has still run showTab, which lets a list dropped by a reset
    // be rebuilt; only the signal is held back.
    if (selected_ != name) {
        selected_ = name;
        Q_EMIT selectedTabChanged();
    }
}

void StoreComponent::showTab(const Tab& row) {
    auto* button = qobject_cast<BTabButton*>(part(row.button));
    QQuickItem* component = part(row.component);
    if (button) button->setSelected(true);
    for (const auto& other : buttons_)
        if (other && other != button) other->setSelected(false);
    if (component) {
        component->setVisible(true);
        if (auto* tab = dynamic_cast<ITabComponent*>(component)) tab->openTab();
    }
    // If the row's own component is not found, the others are hidden all the same.
    for (const auto& other : components_)
        if (other && other != component) other->setVisible(false);
    if (auto* background = part<SymbolVisualElement>(QStringLiteral("backgroundElement")))
        background->setFrame(row.frame);
}

void StoreComponent::onCloseButtonClick() {
    // selected_ is left alone, so a skin made for the next showing opens on the same tab.
    setVisible(false);
    // The base's own close: the store is never on the popup layer, so it removes nothing.
    AbstractSkinnablePopupComponent::onCloseButtonClick();
}

}  // namespace caldmere
