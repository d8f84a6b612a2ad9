#pragma once
// The profile of the friend whose profile is shown, and whether the collection views show the
// player's own collections (isMe) or the friend's. Announced as FRIEND_PROFILE_MODEL, which
// nothing dispatches: each property sends its own binding notice.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class FriendDTO;
class PowerUpsDTO;
class UserVO;

class IFriendProfileModel : public virtual IBingoModel {
public:
    virtual QString userId() const = 0;
    virtual void setUserId(const QString& id) = 0;
    virtual QString name() const = 0;
    virtual QString avatarUrl() const = 0;
    virtual qint32 level() const = 0;
    virtual void setLevel(qint32 level) = 0;
    virtual qint32 xp() const = 0;
    virtual void setXp(qint32 xp) = 0;
    virtual qint32 coin() const = 0;
    virtual qint32 token() const = 0;
    virtual qint32 keys() const = 0;
    virtual qint32 bingos() const = 0;
    virtual qint32 dailyTokenBonusRate() const = 0;
    virtual QString facebookId() const = 0;
    virtual bool isPlatinumSubscriber() const = 0;
    virtual bool isFacebookUser() const = 0;
    virtual qint32 lockedTokens() const = 0;

    // True before any friend was loaded and while the user id is the player's own. Setting it true
    // makes the user id the player's; false empties it.
    virtual bool isMe() const = 0;
    virtual void setIsMe(bool me) = 0;

    virtual void parseUserVO(const UserVO& user) = 0;
    // What the account tab shows.
    virtual std::shared_ptr<UserVO> toUserVO() const = 0;
    // What the achievements tab shows beside the player's own entry.
    virtual std::shared_ptr<FriendDTO> toFriendDTO() const = 0;
    // Back to the values at start, keeping isMe's reading of a loaded friend.
    virtual void clear() = 0;

    // The friend whose data is being asked for; an answer for anyone else is from an earlier
    // opening and is dropped. Empty when no load is under way.
    virtual QString requestedUserId() const = 0;
    virtual void setRequestedUserId(const QString& id) = 0;
};

class IFriendAchievementModel : public virtual IBingoModel {
public:
    // The server's list of achievement objects as given; null before the first load.
    virtual const Json& allAchievements() const = 0;
    virtual void setAllAchievements(const Json& list) = 0;
    virtual qint32 achievementOwnedCount() const = 0;
    virtual qint32 achievementCount() const = 0;
    // Back to no list.
    virtual void clear() = 0;
};

}  // namespace caldmere
