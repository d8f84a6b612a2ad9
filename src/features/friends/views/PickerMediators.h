#pragma once
// The mediators of the invite and send-gift popups and of the gift-type selector. They hear
// nothing: the views take their collaborators as they are made and post on the bus themselves.

#include "core/commands/AbstractMediator.h"
#include "features/friends/views/FriendPickerViews.h"

namespace caldmere {

class InviteFriendsPopupComponentMediator : public AbstractMediator {
    InjectView<InviteFriendsPopupComponent> view;
};

class SendGiftPopupComponentMediator : public AbstractMediator {
    InjectView<SendGiftPopupComponent> view;
};

class GiftsSelectorComponentMediator : public AbstractMediator {
    InjectView<GiftsSelectorComponent> view;
};

}  // namespace caldmere
