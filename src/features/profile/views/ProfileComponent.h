#pragma once
// The player's profile: one view for the whole run, held by the application and shown and hidden
// by the main-view manager, never queued as a popup. Four tabs (account, collections, achievements,
// subscription), each a tab button and a tab view in the skin, and a background with one frame per
// tab. Tab buttons act on the press; the close button on the click.
//
// Every opening refreshes the account figures and both lists, then selects the tab asked for; the
// subscription tab opens only for a platinum subscriber, and only from its own button.

#include "core/contracts/IMainView.h"
#include "core/contracts/IProfileModel.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class UserVO;

class ProfileComponent : public AbstractSkinnablePopupComponent, public IMainView {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool isPlatinumSubscriber READ isPlatinumSubscriber NOTIFY selectedTabChanged)
public:
    static inline const QString ACCOUNT_TAB = QStringLiteral("accountTab");
    static inline const QString COLLECTIONS_TAB = QStringLiteral("collectionsTab");
    static inline const QString ACHIEVEMENT_TAB = QStringLiteral("achievementTab");
    static inline const QString SUBSCRIPTION_TAB = QStringLiteral("subscriptionTab");
    // The view's width, whatever the layout asks.
    static constexpr double WIDTH = 800;

    struct Tab {
        QString name;
        QString button;
        QString view;
        int frame;
    };
    // The four tabs with their parts and the background's frame (FRAME_MAPPING).
    static const std::vector<Tab>& tabs();
    static int frameOf(const QString& tab);

    explicit ProfileComponent(QQuickItem* parent = nullptr);

    // IMainView: refreshes the content and selects the tab; the value is not read.
    void openTab(const QString& tab, const QVariant& value = {}) override;
    void hideView() override { hide(); }
    void showCollectionsCity(int realCityId) override;
    void hide() { setVisible(false); }

    // Keeps the record and hands it to the account tab.
    void setData(const std::shared_ptr<UserVO>& user);
    // True shows the view of the tab selected before.
    void setIsAllDataLoaded(bool loaded);

    // A press on a tab button.
    Q_INVOKABLE void selectTab(const QString& tab);
    // A click on the close button: hides the view and its tabs and clears the collections tab.
    Q_INVOKABLE void closeClick();
    // The popup base hears a press on the close button; this view closes on the click instead.
    void onCloseButtonClick() override {}

    const QString& selectedTab() const { return selectedTab_; }
    bool isPlatinumSubscriber() const { return profileModel() && profileModel()->isPlatinumSubscriber(); }
    const std::shared_ptr<UserVO>& data() const { return user_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void selectedTabChanged();

protected:
    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQuickItem* tabPart(const QString& name) const;
    void showFrame(int frame);

    QString selectedTab_ = ACHIEVEMENT_TAB;
    std::shared_ptr<UserVO> user_;
    std::shared_ptr<Clock> clock_;
    FrameListener pendingFrame_;
};

}  // namespace caldmere
