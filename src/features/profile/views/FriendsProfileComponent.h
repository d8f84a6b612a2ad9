#pragma once
// A friend's profile: one view for the run, held by the application and shown by the main-view
// manager on the account tab. Three tabs (account, collections, achievements). Each opening
// empties the friend's models, asks for the friend's data in one batch and keeps the tabs closed
// until the answer is in; an answer to an earlier opening is dropped. Since every opening starts
// afresh, the skin is made only while the profile shows and goes once it is closed: the rest of the
// run it would stand hidden on the stage with all its tabs.

#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/events/ServiceEvent.h"
#include "features/profile/views/ProfileTabsView.h"

namespace caldmere {

class FriendsProfileComponent : public ProfileTabsView {
    Q_OBJECT
    Q_PROPERTY(bool isAllDataLoaded READ isAllDataLoaded WRITE setIsAllDataLoaded NOTIFY isAllDataLoadedChanged)
public:
    // The view event that asks the mediator for the friend's batch; data: the user id.
    static inline const QString LOAD_USER_DATA = QStringLiteral("FriendsEvent::loadFriendData");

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
    Q_INVOKABLE void changeSkinState(const QString& state);

Q_SIGNALS:
    void isAllDataLoadedChanged();

protected:
    const std::vector<Tab>& tabRows() const override { return tabs(); }
    void skinAttached() override;

private:
    void enterLoading();
    void fillTabs();

    InjectOptional<IFriendProfileModel> friendProfileModel;
    InjectOptional<IFriendAchievementModel> friendAchievementModel;
    InjectOptional<IFriendCollectionModel> friendCollectionModel;
    QString loadingUserId_;
    bool isAllDataLoaded_ = false;
};

}  // namespace caldmere
