#pragma once
// Friends who play the game: the giftable friends of the friends model.

#include "core/models/FriendCollectionBase.h"
#include "core/records/FriendDTO.h"

namespace caldmere {

class FriendsCollection : public FriendCollectionBase<FriendDTO> {
public:
    using FriendCollectionBase::FriendCollectionBase;

    // By the in-game id.
    void removeFriendById(const QString& id) {
        removeFirstWhere(id, [](const FriendDTO& entry) { return entry.id; });
    }
    // By the Facebook id.
    void removeFriendByFBId(const QString& id) {
        removeFirstWhere(id, [](const FriendDTO& entry) { return entry.facebookId; });
    }
};

}  // namespace caldmere
