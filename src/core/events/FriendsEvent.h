#pragma once
// Friends, gifts and the inbox. The data:
//   DOCK_ITEM_SELECTED, INVITE_FRIEND_ITEM_RENDERER_CLICK, GIFT_FRIEND_CLICK   the friend's record
//     (GIFT_FRIEND_CLICK of a friend's account tab: the gift type, a QString)
//   LOAD_USER_DATA                                  the friend's user id
//   INBOX_ACCEPT_CLICK, INBOX_ACCEPT_AND_SEND_CLICK std::shared_ptr<InboxMessageDTO>
//   MESSAGES_COUNT_UPDATE                           none, or qint32 new count minus old (0 or below too)
//   GIFT_TYPE_SELECTED                              the selected gift type
// A copy keeps type and data: the inbox icon's click reaches the bus as a copy.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class FriendsEvent : public Cloneable<FriendsEvent, AbstractEvent> {
public:
    using Cloneable::Cloneable;

    static inline const QString DOCK_ITEM_SELECTED = QStringLiteral("FriendsEvent::itemSelected");
    static inline const QString SHOW_INVITE_FRIENDS_POPUP = QStringLiteral("FriendsEvent::showInviteFriends");
    static inline const QString SEND_INVITATION = QStringLiteral("FriendsEvent::sendInvitation");
    static inline const QString LOAD_USER_DATA = QStringLiteral("FriendsEvent::loadFriendData");
    static inline const QString INVITE_FRIEND_ITEM_RENDERER_CLICK =
        QStringLiteral("FriendsEvent::inviteFriendItemRendererClick");
    static inline const QString INBOX_ICON_CLICK = QStringLiteral("FriendsEvent::inboxIconClick");
    static inline const QString INBOX_ACCEPT_CLICK = QStringLiteral("FriendsEvent::inboxAcceptClick");
    static inline const QString INBOX_ACCEPT_AND_SEND_CLICK = QStringLiteral("FriendsEvent::inboxAcceptAndSendClick");
    static inline const QString MESSAGES_COUNT_UPDATE = QStringLiteral("FriendsEvent::messagesCountUpdate");
    static inline const QString GIFT_FRIEND_CLICK = QStringLiteral("FriendsEvent::giftFriendClick");
    static inline const QString SHOW_SEND_GIFT_POPUP = QStringLiteral("FriendsEvent::sendGiftPopupClick");
    static inline const QString GIFT_TYPE_SELECTED = QStringLiteral("FriendsEvent::giftTypeSelected");
    static inline const QString REQUEST_KEY_GIFT = QStringLiteral("FriendsEvent::requestKeyGift");
    static inline const QString REQUEST_POWER_UP_GIFT = QStringLiteral("FriendsEvent::registerPowerUpGift");
    static inline const QString SUCCESS_INVITE = QStringLiteral("FriendsEvent::successInvite");
};

}  // namespace caldmere
