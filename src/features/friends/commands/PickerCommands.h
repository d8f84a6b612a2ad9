#pragma once
// Inviting and gifting friends chosen in a popup: each popup opens after the friends-permission
// check and a full friends fetch; the invite flow shows one Facebook dialog per 50 friends, one
// after the other, and registers each sent one with the server.

#include "core/contracts/IFacebookService.h"
#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IProfileService.h"
#include "features/friends/views/FriendPickerViews.h"
#include "net/commands/AbstractServiceCommand.h"
#include "ui/popups/AbstractPopupCommand.h"

#include <deque>

namespace caldmere {

// Opens its popup only once the friends are in: nothing when the check or the fetch fails.
template <class P>
class FriendPickerPopupCommand : public PopupCommand<P> {
public:
    void execute() override;

protected:
    // Whether a refused permission still opens the popup.
    virtual bool opensWithoutPermission() const { return false; }
    void configurePopup() override {
        AbstractPopupCommand::configurePopup();
        this->popup()->setIsActive(true);
    }

    Inject<IFriendsModel> friendsModel;

private:
    void fetchFriends();
};

class InviteFriendsPopupCommand : public FriendPickerPopupCommand<InviteFriendsPopupComponent> {};

// Without the permission the popup still opens on the friends already known.
class SendGiftPopupCommand : public FriendPickerPopupCommand<SendGiftPopupComponent> {
protected:
    bool opensWithoutPermission() const override { return !friendsModel->friends().empty(); }
};

// "inviteFriends": the ids joined by ",". Not repeated.
class InviteFacebookFriendsServiceCommand : public AbstractCommand {
public:
    static constexpr qint32 MAX_FRIENDS_PER_REQUEST = 50;

    void execute() override;

private:
    void showNext();
    void onDialogAnswer(const Json& answer);

    InjectEvent<ServiceEvent> serviceEvent;
    Inject<IFacebookService> facebookService;
    std::deque<QString> batches_;
};

// "registerFriendsInvite": {friendFbIds, fbRequestId}. The invited leave the invitable list.
class RegisterFriendsInviteServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;
    Inject<IFriendsModel> friendsModel;
};

}  // namespace caldmere
