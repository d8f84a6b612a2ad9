#pragma once
// A friend's profile: one view for the run, held by the application and shown by the main-view
// manager on the account tab. Three tabs (account, collections, achievements). Each opening
// empties the friend's models, asks for the friend's data in one batch and keeps the tabs closed
// until the answer is in; an answer to an earlier opening is dropped. Tab buttons act on the
// press, the close button on the click.

#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/IMainView.h"
#include "core/events/ServiceEvent.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class FriendsProfileComponent : public AbstractSkinnablePopupComponent, public IMainView {
    Q_OBJECT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool isAllDataLoaded READ isAllDataLoaded WRITE setIsAllDataLoaded NOTIFY isAllDataLoadedChanged)
public:
    static inline const QString ACCOUNT_TAB = QStringLiteral("accountTab");
    static inline const QString COLLECTIONS_TAB = QStringLiteral("collectionsTab");
    static inline const QString ACHIEVEMENT_TAB = QStringLiteral("achievementTab");
    // The view event that asks the mediator for the friend's batch; data: the user id.
    static inline const QString LOAD_USER_DATA = QStringLiteral("FriendsEvent::loadFriendData");
    static constexpr double WIDTH = 800;

    struct Tab {
        QString name;
        QString button;
        QString view;
        int frame;
    };
    // The three tabs with their parts and the background's frame (FRAME_MAPPING).
    static const std::vector<Tab>& tabs();

    explicit FriendsProfileComponent(QQuickItem* parent = nullptr);

    // IMainView: the value is the friend's user id.
    void openTab(const QString& tab, const QVariant& value = {}) override;
    void hideView() override { setVisible(false); }

    bool isAllDataLoaded() const { return isAllDataLoaded_; }
    void setIsAllDataLoaded(bool loaded);
    // The answer of the load the mediator sent for this user id; another id's is an earlier
    // opening's and is ignored.
    void dataLoaded(const QString& userId);

    Q_INVOKABLE void selectTab(const QString& tab);
    Q_INVOKABLE void closeClick();
    void onCloseButtonClick() override {}
    Q_INVOKABLE void changeSkinState(const QString& state);

    const QString& selectedTab() const { return selectedTab_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void selectedTabChanged();
    void isAllDataLoadedChanged();

protected:
    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQuickItem* tabPart(const QString& name) const;
    void enterLoading();
    void showFrame(int frame);
    void fillTabs();

    InjectOptional<IFriendProfileModel> friendProfileModel;
    InjectOptional<IFriendAchievementModel> friendAchievementModel;
    InjectOptional<IFriendCollectionModel> friendCollectionModel;
    QString selectedTab_ = ACHIEVEMENT_TAB;
    QString loadingUserId_;
    bool isAllDataLoaded_ = false;
    std::shared_ptr<Clock> clock_;
    FrameListener pendingFrame_;
};

}  // namespace caldmere
