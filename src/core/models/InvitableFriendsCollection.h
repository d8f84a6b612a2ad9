#pragma once
// Social-network friends who can be invited; their `id` is the Facebook id.

#include "core/models/FriendCollectionBase.h"
#include "core/records/InvitableFriendDTO.h"

namespace caldmere {

class InvitableFriendsCollection : public FriendCollectionBase<InvitableFriendDTO> {
public:
    using FriendCollectionBase::FriendCollectionBase;

    void removeFriendBuFBId(const QString& id) {
        removeFirstWhere(id, [](const InvitableFriendDTO& entry) { return entry.id; });
    }
};

}  // namespace caldmere
