#pragma once
// The friends feature's rows of the context's tables: the friends model, the Facebook bridge and
// the Open Graph poster, the gift and feed-post services, the friends, gift, inbox and permission
// commands, and the inbox's views. The configurations in app/ call these in their place.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace friends {

// The friends model and the inbox notices' shared time.
void mapModels(Injector& injector);
// "GiftService" and "FeedpostService" (with the other game-server services).
void mapRemoteServices(Injector& injector);
// The Facebook bridge and the Open Graph poster.
void mapFacebookService(Injector& injector);
// "new-inbox-message".
void mapAMQPNotifications(CommandMap& commandMap);
// The friends list and who is online.
void mapFriendsRequests(CommandMap& commandMap);
// The inbox, the gifts and the invitations.
void mapGiftAndInviteRequests(CommandMap& commandMap);
// The social post.
void mapOpenGraphRequest(CommandMap& commandMap);
// The power-ups that can be given.
void mapGiftablePowerupsResult(CommandMap& commandMap);
// The gifts and the inbox.
void mapGiftsAndMessagesResults(CommandMap& commandMap);
// The friends list.
void mapFriendsResult(CommandMap& commandMap);
// A postcard's picture posted.
void mapPostcardImage(CommandMap& commandMap);
// The inbox, invite and send-gift popups.
void mapFriendsPopups(CommandMap& commandMap);
// The friends-permission popup.
void mapPopupEvent(CommandMap& commandMap);
// Friends on and off, and the friends-permission check and request.
void mapFriendsFunctionality(CommandMap& commandMap);
// The inbox's views; their QML types too.
void mapInbox(MediatorMap& mediatorMap);
// The lobby's friends dock, its tiles and its pop-over; the invite popup.
void mapDock(MediatorMap& mediatorMap);
// The gift selector and the send-gift popup; their QML types too.
void mapGifts(MediatorMap& mediatorMap);
// The QML types of the views that the navigation skins place.
void registerQmlTypes();

}  // namespace friends
}  // namespace caldmere
