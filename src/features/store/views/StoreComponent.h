#pragma once
// The store: one view for the whole run, shown and hidden through its visibility by the main-view
// manager and never queued as a popup, so that the popups of the queue show above it. Six tabs,
// each a tab button and a tab component in the skin; the background's frame follows the tab.
// Selecting a tab is deferred to the next frame, so the store first shows the tab it was left on.
//
// A tab is added in one place: its row in tabs(), naming its button and component parts and the
// page that places its component; both skins build their buttons and pages from these rows.

#include "core/contracts/IMainView.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>
#include <QVariantList>
#include <vector>

namespace caldmere {

class BTabButton;

class StoreComponent : public AbstractSkinnablePopupComponent, public IMainView {
    Q_OBJECT
    // The tab selected last; empty before the first.
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
    // The tabs that have a page, in the order their buttons stand: {name, button, component,
    // caption, page} each.
    Q_PROPERTY(QVariantList tabRows READ tabRows CONSTANT)
public:
    static inline const QString POWER_UPS_TAB = QStringLiteral("powerUpsTab");
    static inline const QString TOKENS_TAB = QStringLiteral("tokensTab");
    static inline const QString COINS_TAB = QStringLiteral("coinsTab");
    static inline const QString KEYS_TAB = QStringLiteral("keysTab");
    static inline const QString COLLECTIONS_TAB = QStringLiteral("collectionsTab");
    static inline const QString BOOSTS_TAB = QStringLiteral("boostsTab");
    static inline const QString OPEN_SOUND = QStringLiteral("Large_Menu_Slide_In_1");

    struct Tab {
        QString name;
        QString button;     // the tab button part
        QString component;  // the tab component part
        int frame;          // the background's frame
        QString logLine;
        QString caption;  // the button's text, a key of the "store" bundle
        // The page the skins load for the tab: a file of this feature's skins that places the tab
        // component under its part name. A tab without one has no button yet.
        QString page;
    };
    // The six tabs, in the order of buttonArray and tabArray.
    static const std::vector<Tab>& tabs();
    static int frameOf(const QString& tab);

    explicit StoreComponent(QQuickItem* parent = nullptr);

    // Switches at the next frame; a name that is none of the six changes nothing.
    Q_INVOKABLE void openTab(const QString& tab, const QVariant& value = {}) override;
    void hideView() override { setVisible(false); }
    // Takes the tab buttons and components the skin holds now.
    void initTabs();
    // Every package tab drops its list; the collections tab is left alone.
    void resetViewElements();
    void onCloseButtonClick() override;

    const QString& selectedTab() const { return selected_; }
    static QVariantList tabRows();
    bool tabsInitialized() const { return initialized_; }
    const std::vector<QPointer<BTabButton>>& buttonArray() const { return buttons_; }
    const std::vector<QPointer<QQuickItem>>& tabArray() const { return components_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void selectedTabChanged();

protected:
    void skinAttached() override;
    // Sized by the application, not by the skin.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void selectTab(const QString& name);
    // The tab's button, component (opened) and frame, without the log line.
    void showTab(const Tab& row);
    void runPending();

    std::shared_ptr<Clock> clock_;
    FrameListener pendingFrame_;
    QStringList pending_;
    std::vector<QPointer<BTabButton>> buttons_;
    std::vector<QPointer<QQuickItem>> components_;
    bool initialized_ = false;
    QString selected_;
};

}  // namespace caldmere
