#pragma once
// A friend on the social network, whether or not the friend plays; `id` is the Facebook user id.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class SocialNetworkFriendDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    QString name;
    QString avatarUrl;
    bool canGift = false;
    bool inAppFriend = false;

    void setCanGift(bool value) { writeBindable(canGift, value, QStringLiteral("canGift")); }
    void setInAppFriend(bool value) { writeBindable(inAppFriend, value, QStringLiteral("inAppFriend")); }

    CALDMERE_FIELDS(SocialNetworkFriendDTO, AbstractDTO, CALDMERE_FIELD(SocialNetworkFriendDTO, id),
                    CALDMERE_FIELD(SocialNetworkFriendDTO, name), CALDMERE_FIELD(SocialNetworkFriendDTO, avatarUrl),
                    CALDMERE_FIELD(SocialNetworkFriendDTO, canGift),
                    CALDMERE_FIELD(SocialNetworkFriendDTO, inAppFriend))
};

}  // namespace caldmere
