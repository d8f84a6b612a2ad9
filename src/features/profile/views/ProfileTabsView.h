#pragma once
// What the player's and a friend's profile share: a view 800 wide whatever the layout asks, held for
// the run and shown by the main-view manager; tab rows naming each tab's button and view parts and
// the background's frame; a background that follows the selected tab once the views have changed.
// Tab buttons act on the press, the close button on the click.

#include "core/contracts/IMainView.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <vector>

namespace caldmere {

class ProfileTabsView : public AbstractSkinnablePopupComponent, public IMainView {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
public:
    static inline const QString ACCOUNT_TAB = QStringLiteral("accountTab");
    static inline const QString COLLECTIONS_TAB = QStringLiteral("collectionsTab");
    static inline const QString ACHIEVEMENT_TAB = QStringLiteral("achievementTab");
    // The view's width, whatever the layout asks.
    static constexpr double WIDTH = 800;

    struct Tab {
        QString name;
        QString button;
        QString view;
        int frame;
    };

    // The popup base hears a press on the close button; these views close on the click instead.
    void onCloseButtonClick() override {}

    const QString& selectedTab() const { return selectedTab_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void selectedTabChanged();

protected:
    ProfileTabsView(const QString& skinName, QQuickItem* parent);

    virtual const std::vector<Tab>& tabRows() const = 0;
    // The row of the tab, or null for a name no row has.
    const Tab* tabRow(const QString& name) const;
    void setSelectedTab(const QString& tab);
    // Shows the frame on the next frame of the clock; at once without one.
    void followFrame(int frame);
    void showFrame(int frame);

    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QString selectedTab_ = ACHIEVEMENT_TAB;
    std::shared_ptr<Clock> clock_;
    FrameListener pendingFrame_;
};

}  // namespace caldmere
