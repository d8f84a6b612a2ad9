#pragma once
// A friend who plays the game. From the in-app list `id` is the in-game user id and `facebookId`
// the Facebook one; the friends model also makes one per social-network friend, with the Facebook
// id in `id`, and then clears `inAppFriend`.

#include "core/contracts/IFriendIR.h"
#include "core/records/SocialNetworkFriendDTO.h"

namespace caldmere {

class FriendDTO : public SocialNetworkFriendDTO, public IFriendIR {
public:
    FriendDTO() { inAppFriend = true; }

    QString displayName;
    QString avatarId;
    QString facebookId;
    qint32 level = 0;
    bool online = false;
    bool isMe = false;
    bool selected = false;
    qint32 itemIndex = 0;

    // What the friend entries of the invitation and gift lists read.
    const QString& friendName() const override { return name; }
    const QString& pic_square() const override { return avatarUrl; }
    bool isSelected() const override { return selected; }
    void setSelected(bool value) override { writeBindable(selected, value, QStringLiteral("selected")); }

    void setOnline(bool value) { writeBindable(online, value, QStringLiteral("online")); }
    void setItemIndex(qint32 value) { writeBindable(itemIndex, value, QStringLiteral("itemIndex")); }
    void setIsMe(bool value) { writeBindable(isMe, value, QStringLiteral("isMe")); }

    CALDMERE_FIELDS(FriendDTO, SocialNetworkFriendDTO, CALDMERE_FIELD(FriendDTO, displayName),
                    CALDMERE_FIELD(FriendDTO, avatarId), CALDMERE_FIELD(FriendDTO, facebookId),
                    CALDMERE_FIELD(FriendDTO, level), CALDMERE_FIELD(FriendDTO, online),
                    CALDMERE_FIELD(FriendDTO, isMe), CALDMERE_FIELD(FriendDTO, selected),
                    CALDMERE_FIELD(FriendDTO, itemIndex))

protected:
    // Whatever the object said, a friend record is an in-app friend once filled.
    void setData(const Json& source) override {
        SocialNetworkFriendDTO::setData(source);
        inAppFriend = true;
    }
};

}  // namespace caldmere
