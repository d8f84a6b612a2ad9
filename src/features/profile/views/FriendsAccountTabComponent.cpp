/*
 * Shows a friend's record in the account tab and adds the gift permission, which is read from the
 * friends model and not from the record.
 */
#include "features/profile/views/FriendsAccountTabComponent.h"

#include "core/events/FriendsEvent.h"
#include "core/records/FriendDTO.h"
#include "core/records/UserVO.h"

namespace caldmere {

FriendsAccountTabComponent::FriendsAccountTabComponent(QQuickItem* parent) : AccountTabComponent(parent) {
    setSkinName(QStringLiteral("FriendsAccountTabSkin"));
}

void FriendsAccountTabComponent::setData(const std::shared_ptr<UserVO>& user) {
    AccountTabComponent::setData(user);
    // The lookup goes by user_, so it has to follow the base call. No model or no entry for this
    // friend means no gifting.
    const std::shared_ptr<FriendDTO> entry = friendsModel ? friendsModel->getFriendByID(user_->id) : nullptr;
    setCanGift(entry && entry->canGift);
}

void FriendsAccountTabComponent::clear() {
    removeAvatar();
    // The balances are not part of the clearing: they keep the last friend's amounts until the next record.
    auto empty = std::make_shared<UserVO>();
    // A blank record, not null, because setData() dereferences user_.
    user_ = empty;
    counts_ = {};
    Q_EMIT dataChanged();
}

void FriendsAccountTabComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // Gives a newly attached skin the blank state, after the base has done its own attaching.
    clear();
}

void FriendsAccountTabComponent::setCanGift(bool value) {
    if (canGift_ == value) return;
    canGift_ = value;
    Q_EMIT canGiftChanged();
}

void FriendsAccountTabComponent::giftClick(const QString& giftType) {
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::GIFT_FRIEND_CLICK, giftType));
}

}  // namespace caldmere
