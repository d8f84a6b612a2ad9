/*
 * Fills the context's tables for the friends feature: interfaces to the classes that serve them,
 * event types to the commands they start, and views to their mediators. Each map function adds one
 * group to the table it is handed, so the caller chooses the groups and their order. Requests and
 * their results sit in separate groups that work as pairs. The functions for views also register
 * the QML types those views need.
 */
#include "features/friends/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/PostPostcardImageEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/WebServiceEvent.h"
#include "features/friends/commands/FriendsCommands.h"
#include "features/friends/commands/GiftCommands.h"
#include "features/friends/commands/InboxCommands.h"
#include "features/friends/commands/PermissionCommands.h"
#include "features/friends/commands/PickerCommands.h"
#include "features/friends/commands/PostPostcardImageCommand.h"
#include "features/friends/commands/ShareVerseServiceCommand.h"
#include "features/friends/models/FriendsModel.h"
#include "features/friends/services/GiftService.h"
#include "features/friends/services/MobileFacebookService.h"
#include "features/friends/services/OpenGraphService.h"
#include "features/friends/views/FacebookDialogSheet.h"
#include "features/friends/views/FacebookDialogSheetMediator.h"
#include "features/friends/views/FriendsDockMediators.h"
#include "features/friends/views/FriendsPermissionsPopup.h"
#include "features/friends/views/InboxMediators.h"
#include "features/friends/views/PickerMediators.h"
#include "features/startup/util/FBGraphQueue.h"
#include "framework/CommandMap.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"
#include "platform/Http.h"
#include "platform/extensions/Facebook.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::friends {

// Called from mapInbox, mapDock and mapGifts alike, so a context that uses just one of them still
// gets the whole set of types. With all three in use it runs three times, so whatever is added
// here has to bear being repeated.
void registerQmlTypes() {
    // The inbox, invite and send-gift popups get mediators further down but are not in this list.
    registerViewTypes<InboxIconComponent, InboxItemRenderer, InboxSystemMessage, FriendsDockComponent,
                      FriendsDockItemRenderer, FriendsControllerComponent, PhoneFriendsDockComponent,
                      InviteFriendItemRenderer, GiftsSelectorComponent>();
    // These paths are plain strings that the compiler does not check, so moving or renaming a skin
    // file means changing them here too.
    registerSkinPieces({QStringLiteral("qrc:/features/friends/skins/InboxRewardArt.qml"),
                        QStringLiteral("qrc:/features/friends/skins/InboxVSlider.qml")});
}

void mapModels(Injector& injector) {
    // Mapped under the interface, so users ask for IFriendsModel and share one FriendsModel.
    // InboxNoticeState has no interface and is asked for by its own type.
    injector.mapSingleton<IFriendsModel, FriendsModel>();
    injector.mapSingleton<InboxNoticeState>();
}

void mapRemoteServices(Injector& injector) {
    injector.mapSingleton<IGiftService, GiftService>();
    injector.mapSingleton<IFeedpostService, FeedpostService>();
}

// Kept apart from the gift and feedpost services, so a context can be set up without Facebook.
// Code that uses these services outside the feature has to cope with their absence, as the daily
// bonus popup's command does.
void mapFacebookService(Injector& injector) {
    injector.mapSingleton<IFacebookService, MobileFacebookService>();
    injector.mapSingleton<IOpenGraphService, OpenGraphService>();
}

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<InboxMessageReceivedCommand>(AMQPEvent::NEW_INBOX_MESSAGE);
}

void mapFriendsRequests(CommandMap& commandMap) {
    commandMap.map<GetFriendsServiceCommand>(ServiceEvent::GET_FRIENDS);
    commandMap.map<GetOnlineFriendIdsServiceCommand>(ServiceEvent::GET_ONLINE_FRIEND_IDS);
}

void mapGiftAndInviteRequests(CommandMap& commandMap) {
    commandMap.map<GetMessagesServiceCommand>(ServiceEvent::GET_MESSAGES);
    commandMap.map<SendGiftServiceCommand>(ServiceEvent::SEND_GIFT);
    commandMap.map<NotifySuccessFBSendGiftServiceCommand>(ServiceEvent::NOTIFY_SUCCESS_FB_SEND_GIFT);
    // The event's name says "send" where the command's says "thank", so a search for one wording
    // misses the other.
    commandMap.map<NotifySuccessAcceptAndThankGiftServiceCommand>(ServiceEvent::NOTIFY_SUCCESS_ACCEPT_AND_SEND_GIFT);
    commandMap.map<AcceptGiftAndThankServiceCommand>(ServiceEvent::ACCEPT_GIFT_AND_THANK);
    commandMap.map<RequestGiftServiceCommand>(ServiceEvent::REQUEST_GIFT);
    commandMap.map<AcceptGiftServiceCommand>(ServiceEvent::ACCEPT_GIFT);
    commandMap.map<ShareVerseServiceCommand>(ServiceEvent::SHARE_VERSE);
    commandMap.map<RegisterFriendsInviteServiceCommand>(ServiceEvent::REGISTER_FRIENDS_INVITE);
    commandMap.map<InviteFacebookFriendsServiceCommand>(ServiceEvent::INVITE_FRIENDS);
}

// This request is keyed by a WebServiceEvent type, unlike the ServiceEvent requests above.
void mapOpenGraphRequest(CommandMap& commandMap) {
    commandMap.map<OpengraphServiceCommand>(WebServiceEvent::POST_OPENGRAPH);
}

void mapGiftablePowerupsResult(CommandMap& commandMap) {
    commandMap.map<ProcessGetGiftablePowerupsCommand>(ServiceResultEvent::POWER_UPS_LOADED);
}

// The other half of the requests: GET_MESSAGES is mapped in mapGiftAndInviteRequests, while
// MESSAGES_LOADED is handled here. A context that maps only the requests has no command from this
// feature to process what was loaded.
void mapGiftsAndMessagesResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetGiftsResultCommand>(ServiceResultEvent::GIFTS_LOADED);
    commandMap.map<ProcessGetMessagesResultCommand>(ServiceResultEvent::MESSAGES_LOADED);
}

void mapFriendsResult(CommandMap& commandMap) {
    commandMap.map<ProcessGetFriendsResultCommand>(ServiceResultEvent::FRIENDS_LOADED);
}

void mapPostcardImage(CommandMap& commandMap) {
    commandMap.map<PostPostcardImageCommand>(PostPostcardImageEvent::POST);
}

void mapFriendsPopups(CommandMap& commandMap) {
    commandMap.map<InviteFriendsPopupCommand>(FriendsEvent::SHOW_INVITE_FRIENDS_POPUP);
    // Two event types start the same command, so a change to InviteFriendsPopupCommand affects
    // both ways in.
    commandMap.map<InviteFriendsPopupCommand>(FriendsEvent::SEND_INVITATION);
    commandMap.map<InboxPopupCommand>(FriendsEvent::INBOX_ICON_CLICK);
    commandMap.map<SendGiftPopupCommand>(FriendsEvent::SHOW_SEND_GIFT_POPUP);
}

void mapPopupEvent(CommandMap& commandMap) {
    commandMap.map<FriendsPermissionsPopupCommand>(BGameEvent::DISPLAY_FRIENDS_PERMISSIONS_POPUP);
}

void mapFriendsFunctionality(CommandMap& commandMap) {
    commandMap.map<ActivateFriendsFunctionCommand>(BGameEvent::ACTIVATE_FRIENDS_FUNCTIONALITY);
    commandMap.map<CheckIfHaveFacebookFriendsPermissionCommand>(BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION);
    commandMap.map<FacebookAskFriendsPermissionsCommand>(BGameEvent::FACEBOOK_ASK_FRIENDS_PERMISSION);
}

void mapInbox(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // InboxItemRenderer is registered as a type but gets no mediator here: the popup makes its
    // rows and keeps track of them itself.
    mediatorMap.map<InboxIconComponent, InboxIconComponentMediator>();
    mediatorMap.map<InboxPopupComponent, InboxPopupComponentMediator>();
    mediatorMap.map<InboxSystemMessage, InboxSystemMessageMediator>();
    // The mediator owns the stand-in's dialog sheet, which joins the window only while a dialog waits.
    mediatorMap.mediate<FacebookDialogSheetMediator>(new FacebookDialogSheet());
}

void mapDock(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<FriendsDockComponent, FriendsDockComponentMediator>();
    mediatorMap.map<FriendsDockItemRenderer, FriendsDockItemRendererMediator>();
    mediatorMap.map<FriendsControllerComponent, FriendsControllerMediator>();
    // The invite popup belongs to the dock's group, while the send-gift popup is in mapGifts. A
    // context that shows both needs both functions.
    mediatorMap.map<InviteFriendsPopupComponent, InviteFriendsPopupComponentMediator>();
}

void mapGifts(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<GiftsSelectorComponent, GiftsSelectorComponentMediator>();
    mediatorMap.map<SendGiftPopupComponent, SendGiftPopupComponentMediator>();
}

}  // namespace caldmere::friends
