/*
 * Turns the server's friends answer into the lists the friends features read. parse() rebuilds the
 * in-app friends first, draws the giftable ones from them, then goes through the social-network
 * entries to fill the invitable list and perhaps add to the giftable one. The in-app list is
 * optional: unset means not loaded or logged out, and readers then get an empty list.
 */
#include "features/friends/models/FriendsModel.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/models/FriendsCollection.h"
#include "core/models/GiftsCollection.h"
#include "core/models/InboxCollection.h"
#include "core/models/InvitableFriendsCollection.h"
#include "core/records/FriendDTO.h"
#include "core/records/InvitableFriendDTO.h"

#include <algorithm>

namespace caldmere {

namespace {
// The objects of an array member; a missing or other member gives none.
std::vector<const Json*> entriesOf(const Json& result, const char* key) {
    // The pointers lead into the given Json, so they hold only while it lives unchanged.
    std::vector<const Json*> entries;
    if (!result.is_object()) return entries;
    const auto found = result.find(key);
    if (found == result.end() || !found->is_array()) return entries;
    for (const Json& entry : *found) entries.push_back(&entry);
    return entries;
}
}  // namespace

// The four collections are created once and afterwards emptied and refilled, not replaced, so a
// pointer handed out by a getter keeps showing the current contents.
FriendsModel::FriendsModel()
    : invitableFriends_(std::make_shared<InvitableFriendsCollection>()),
      giftableFriends_(std::make_shared<FriendsCollection>()),
      inboxMessages_(std::make_shared<InboxCollection>()),
      giftsCollection_(std::make_shared<GiftsCollection>()) {}

QString FriendsModel::updateEventConstant() const { return ModelUpdateEvent::FRIENDS_MODEL; }

std::vector<std::shared_ptr<FriendDTO>> FriendsModel::friends() const {
    // The vector is a copy but its entries are shared: changing an entry changes the stored
    // friend, while adding to the vector does not touch the model.
    return friends_ ? *friends_ : std::vector<std::shared_ptr<FriendDTO>>{};
}

void FriendsModel::setFriends(const Json& records) {
    std::vector<std::shared_ptr<FriendDTO>> list;
    if (records.is_array())
        for (const Json& record : records) list.push_back(makeDTO<FriendDTO>(record));
    // The player's own entry is added even when the records are no array, so the list is never
    // empty after this call.
    list.push_back(profileModel->toFriendDTO());
    // Highest level first, and stable, so equals keep their order and the player follows friends
    // of the same level: levels 3 and 7 with a player at 7 give friend 7, player 7, friend 3.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->level > b->level; });
    friends_ = std::move(list);
}

std::shared_ptr<FriendDTO> FriendsModel::getFriendByID(const QString& id) const {
    for (const auto& entry : friends())
        if (entry->id == id) return entry;
    return nullptr;
}

std::shared_ptr<SocialNetworkFriendDTO> FriendsModel::getFriendByFBID(const QString& id) const {
    // Either id matches, and the first hit in level order wins.
    for (const auto& entry : friends())
        if (entry->facebookId == id || entry->id == id) return entry;
    return nullptr;
}

std::shared_ptr<FriendDTO> FriendsModel::getFriendByName(const QString& name) const {
    Q_UNUSED(name);
    return nullptr;
}

void FriendsModel::parse(const Json& result) {
    Json inApp = Json::array();
    for (const Json* entry : entriesOf(result, "inAppFriends")) inApp.push_back(*entry);
    // Must come before the giftable list is filled, which reads friends(). Without "inAppFriends"
    // only the player's entry is left.
    setFriends(inApp);

    giftableFriends_->removeAll();
    for (const auto& entry : friends())
        if (entry->canGift && !entry->isMe) giftableFriends_->addFriend(entry);

    invitableFriends_->removeAll();
    socialNetworkFriends_ = {};
    for (const Json* entry : entriesOf(result, "socialNetworkFriends")) {
        socialNetworkFriends_.push_back(makeDTO<SocialNetworkFriendDTO>(*entry));
        // One social-network entry is read into up to three lists as separate objects, so a change
        // to the invitable record does not reach the giftable one.
        auto invitable = makeDTO<InvitableFriendDTO>(*entry);
        if (!invitable->invited) invitableFriends_->addFriend(invitable);
        auto giftable = makeDTO<FriendDTO>(*entry);
        giftable->setInAppFriend(false);
        if (BuildConstants::current().canGiftSocialNetworkFriends && giftable->canGift)
            giftableFriends_->addFriend(giftable);
    }
}

void FriendsModel::updateOnlineStatuses(const QStringList& ids) {
    if (!friends_) return;
    // All go offline first, so the ids are the full set of friends online: with a online and ids
    // [b], a ends offline and b online. Unknown ids are skipped.
    for (const auto& entry : *friends_) entry->setOnline(false);
    for (const QString& id : ids)
        if (const auto entry = getFriendByID(id)) entry->setOnline(true);
}

void FriendsModel::clearForLogout() {
    // Reset, not emptied, so the model counts as not loaded and updateOnlineStatuses() returns at
    // once.
    friends_.reset();
    socialNetworkFriends_ = {};
    invitableFriends_->removeAll();
    giftableFriends_->removeAll();
    inboxMessages_->removeAll();
    giftsCollection_->removeAll();
    giftsCollection_->setRequestablePowerUp(nullptr);
    giftsCollection_->setRequestableKey(nullptr);
    isRequestGiftEnabled_ = true;
}

}  // namespace caldmere
