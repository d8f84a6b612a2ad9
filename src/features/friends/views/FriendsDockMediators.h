#pragma once
// The dock's mediators: filling the dock from the friends model and asking for who is online,
// routing tile taps, emptying it when a room is being joined; a tile's tap to the bus; the
// pop-over's gift of tokens to the gift flow.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "features/friends/views/FriendsDockViews.h"

namespace caldmere {

class FriendsDockComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

    // The dock's entries: the friends and the player, then social-network friends and invite
    // slots up to a whole page more.
    static std::vector<FriendsDockComponent::Entry> entriesOf(const IFriendsModel& model);

private:
    void refill();
    void route(const EventPtr& event);

    InjectView<FriendsDockComponent> view;
    Inject<IFriendsModel> friendsModel;
    QString invitee_;
};

class FriendsDockItemRendererMediator : public AbstractMediator {
public:
    void initializeViewListeners() override;

private:
    InjectView<FriendsDockItemRenderer> view;
};

class FriendsControllerMediator : public AbstractMediator {
public:
    void initializeViewListeners() override;

private:
    InjectView<FriendsControllerComponent> view;
};

}  // namespace caldmere
