#pragma once
// The inbox views' mediators: the icon's count and its press, the popup's load at opening, its
// updates and its accept presses, and the empty-inbox message's (injection only).

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IFriendsModel.h"
#include "features/friends/views/InboxViews.h"

namespace caldmere {

class InboxIconComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    void refresh();

    InjectView<InboxIconComponent> view;
    Inject<IFriendsModel> friendsModel;
};

class InboxPopupComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    void accept(const EventPtr& event, const QString& serviceType);
    // Passes the empty-inbox message's press on and closes the popup.
    void leaveFor(const EventPtr& event);

    InjectView<InboxPopupComponent> view;
    Inject<IFriendsModel> friendsModel;
};

class InboxSystemMessageMediator : public AbstractMediator {
    InjectView<InboxSystemMessage> view;
};

}  // namespace caldmere
