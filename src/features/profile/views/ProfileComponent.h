#pragma once
// The player's profile: one view for the whole run, held by the application and shown and hidden
// by the main-view manager, never queued as a popup. Four tabs (account, collections, achievements,
// subscription), each a tab button and a tab view in the skin, and a background with one frame per
// tab.
//
// Every opening refreshes the account figures and both lists, then selects the tab asked for; the
// subscription tab opens only for a platinum subscriber, and only from its own button.

#include "core/contracts/IProfileModel.h"
#include "features/profile/views/ProfileTabsView.h"

namespace caldmere {

class UserVO;

class ProfileComponent : public ProfileTabsView {
    Q_OBJECT
    Q_PROPERTY(bool isPlatinumSubscriber READ isPlatinumSubscriber NOTIFY selectedTabChanged)
public:
    static inline const QString SUBSCRIPTION_TAB = QStringLiteral("subscriptionTab");

    // The four tabs with their parts and the background's frame (FRAME_MAPPING).
    static const std::vector<Tab>& tabs();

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

    bool isPlatinumSubscriber() const { return profileModel() && profileModel()->isPlatinumSubscriber(); }
    const std::shared_ptr<UserVO>& data() const { return user_; }

protected:
    const std::vector<Tab>& tabRows() const override { return tabs(); }
    void skinAttached() override;

private:
    std::shared_ptr<UserVO> user_;
};

}  // namespace caldmere
