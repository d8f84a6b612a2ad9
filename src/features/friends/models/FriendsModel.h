#pragma once
// The one store of the player's social lists: the in-app friends with the player's own entry,
// the social-network friends and the two lists drawn from them (who can still be invited, who can
// be gifted now), the inbox, the registered gifts and two flags. The lists are rebuilt whole by
// parse(); the commands that change them announce the model, the model does not.

#include "core/contracts/IFriendsModel.h"
#include "core/models/AbstractModel.h"
#include "framework/Injector.h"

#include <optional>

namespace caldmere {

class IProfileModel;

class FriendsModel : public AbstractModel, public IFriendsModel {
public:
    static constexpr qint32 FRIENDS_LIST_SHORT_LIMIT = 10;

    FriendsModel();

    QString updateEventConstant() const override;
    void dispatchModelUpdated() override { AbstractModel::dispatchModelUpdated(); }

    std::vector<std::shared_ptr<FriendDTO>> friends() const override;
    void setFriends(const Json& records) override;
    bool isActive() const override { return isActive_; }
    void setIsActive(bool active) override { isActive_ = active; }
    std::shared_ptr<InvitableFriendsCollection> invitableFriends() const override { return invitableFriends_; }
    std::shared_ptr<FriendsCollection> giftableFriends() const override { return giftableFriends_; }
    std::shared_ptr<InboxCollection> inboxMessages() const override { return inboxMessages_; }
    std::shared_ptr<GiftsCollection> giftsCollection() const override { return giftsCollection_; }
    std::vector<std::shared_ptr<SocialNetworkFriendDTO>> socialNetworkFriends() const override {
        return socialNetworkFriends_;
    }
    bool isRequestGiftEnabled() const override { return isRequestGiftEnabled_; }
    void setIsRequestGiftEnabled(bool enabled) override { isRequestGiftEnabled_ = enabled; }

    std::shared_ptr<FriendDTO> getFriendByID(const QString& id) const override;
    std::shared_ptr<SocialNetworkFriendDTO> getFriendByFBID(const QString& id) const override;
    std::shared_ptr<FriendDTO> getFriendByName(const QString& name) const override;
    void filterByName(const QString& text) override { searchName_ = text; }
    void parse(const Json& result) override;
    void updateOnlineStatuses(const QStringList& ids) override;

    // Empties the player's lists and the registered gifts, so that nothing of one player is
    // offered to the next one who logs in on the device.
    void clearForLogout();

    const std::optional<QString>& searchName() const { return searchName_; }

private:
    Inject<IProfileModel> profileModel;

    std::optional<std::vector<std::shared_ptr<FriendDTO>>> friends_;
    std::vector<std::shared_ptr<SocialNetworkFriendDTO>> socialNetworkFriends_;
    std::shared_ptr<InvitableFriendsCollection> invitableFriends_;
    std::shared_ptr<FriendsCollection> giftableFriends_;
    std::shared_ptr<InboxCollection> inboxMessages_;
    std::shared_ptr<GiftsCollection> giftsCollection_;
    bool isActive_ = false;
    bool isRequestGiftEnabled_ = true;
    std::optional<QString> searchName_;
};

}  // namespace caldmere
