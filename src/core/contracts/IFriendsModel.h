#pragma once
// Friends, invitable friends, gifts and the inbox. Writable properties send a binding notice when
// a write changes them. Announced as FRIENDS_MODEL.

#include "core/records/Json.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace caldmere {

class FriendDTO;
class FriendsCollection;
class GiftsCollection;
class InboxCollection;
class InvitableFriendsCollection;
class SocialNetworkFriendDTO;

class IFriendsModel {
public:
    virtual ~IFriendsModel() = default;

    // The in-app friends, the player among them, highest level first.
    virtual std::vector<std::shared_ptr<FriendDTO>> friends() const = 0;
    // A friend entry is built from each record, the player's own entry is added, and the list is
    // sorted by level, highest first.
    virtual void setFriends(const Json& records) = 0;
    // The friends features are on for this player.
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool active) = 0;
    // Social-network friends not yet invited.
    virtual std::shared_ptr<InvitableFriendsCollection> invitableFriends() const = 0;
    // Friends who can receive a gift now.
    virtual std::shared_ptr<FriendsCollection> giftableFriends() const = 0;
    virtual std::shared_ptr<InboxCollection> inboxMessages() const = 0;
    // Gifts received.
    virtual std::shared_ptr<GiftsCollection> giftsCollection() const = 0;
    // All social-network friends of the last friends result.
    virtual std::vector<std::shared_ptr<SocialNetworkFriendDTO>> socialNetworkFriends() const = 0;
    // Gift requests are allowed; true at first.
    virtual bool isRequestGiftEnabled() const = 0;
    virtual void setIsRequestGiftEnabled(bool enabled) = 0;

    virtual std::shared_ptr<FriendDTO> getFriendByID(const QString& id) const = 0;
    // The in-app friend with that Facebook id, or the social-network friend with that id.
    virtual std::shared_ptr<SocialNetworkFriendDTO> getFriendByFBID(const QString& id) const = 0;
    // Always none.
    virtual std::shared_ptr<FriendDTO> getFriendByName(const QString& name) const = 0;
    // Stores the friends search text; nothing filters by it in this build.
    virtual void filterByName(const QString& text) = 0;
    virtual void dispatchModelUpdated() = 0;
    // Takes a friends result: its in-app friends become the friends, the giftable friends those of
    // them that can receive gifts and are not the player; then its social-network friends.
    virtual void parse(const Json& result) = 0;
    // Marks every friend offline, then each listed one online; ids of no friend are skipped.
    virtual void updateOnlineStatuses(const QStringList& ids) = 0;
};

}  // namespace caldmere
