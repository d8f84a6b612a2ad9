#pragma once
// The collections of the friend whose profile is shown: the player's collection contract, with
// no bonuses (none on read; writes ignored). Announced as FRIEND_COLLECTION_MODEL.

#include "core/contracts/ICollectionModel.h"

namespace caldmere {

class IFriendCollectionModel : public virtual IBingoModel, public virtual ICollectionModel {};

}  // namespace caldmere
