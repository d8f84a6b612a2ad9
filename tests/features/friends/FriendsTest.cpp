// Friends, gifts and the inbox on the running application and the dev server: who asks for
// friends, the lists a Facebook player gets, a gift that arrives live and is accepted and thanked,
// gifts sent in batches through the request dialog, what goes at logout, refusals taken as faults,
// the notice window, and the inbox's pictures.

#include "FriendsFixture.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/FriendsEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "core/models/FriendsCollection.h"
#include "core/models/GiftsCollection.h"
#include "core/models/InboxCollection.h"
#include "core/models/InvitableFriendsCollection.h"
#include "core/records/FriendDTO.h"
#include "devserver/lib/Reply.h"
#include "features/friends/views/InboxViews.h"

#include <algorithm>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

Json ids(int count, qint64 first = 900000000100000LL) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(QString::number(first + i).toStdString());
    return list;
}

QString joined(const Json& list) {
    QStringList texts;
    for (const Json& id : list) texts << QString::fromStdString(id.get<std::string>());
    return texts.join(u',');
}

InboxIconComponent* inboxIcon(Driver& driver) {
    return qobject_cast<InboxIconComponent*>(driver.find(QStringLiteral("inboxIconComponent")));
}

TEST(Friends, AGuestAsksForNoFriendsAndAFacebookPlayerGetsThemAroundThePlayer) {
    {
        FriendsJourney guest(false);
        EXPECT_EQ(guest.count(QStringLiteral("getFriends")), 0) << guest.calls.join(u' ').toStdString();
        EXPECT_EQ(guest.count(QStringLiteral("getOnlineFriendIds")), 0);
        EXPECT_FALSE(guest.get<IFriendsModel>()->isActive());
        EXPECT_TRUE(guest.get<IFriendsModel>()->friends().empty());
        // The catalogue of gifts still comes with the start-up data.
        EXPECT_GE(guest.get<IFriendsModel>()->giftsCollection()->length(), 3);
    }
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    EXPECT_EQ(robin.count(QStringLiteral("getFriends")), 1);
    EXPECT_TRUE(model->isActive());
    const auto friends = model->friends();
    ASSERT_EQ(friends.size(), 2u);
    int me = 0;
    for (const auto& entry : friends) me += entry->isMe ? 1 : 0;
    EXPECT_EQ(me, 1);
    EXPECT_TRUE(model->getFriendByFBID(MINA_FB));
    EXPECT_EQ(model->socialNetworkFriends().size(), 6u);
    EXPECT_EQ(model->invitableFriends()->length(), 6);
    // Mina and the six who do not play can all be gifted today; the player never.
    EXPECT_EQ(model->giftableFriends()->length(), 7);
    for (const auto& entry : model->giftableFriends()->friends()) EXPECT_FALSE(entry->isMe);
}

TEST(Friends, AGiftArrivesLiveIsCountedOnTheIconAndIsAcceptedAndThanked) {
    FriendsJourney robin;
    auto profile = robin.get<IProfileModel>();
    ASSERT_NE(inboxIcon(robin.driver), nullptr);
    EXPECT_EQ(inboxIcon(robin.driver)->messageCount(), 0);

    robin.minaSends(QStringLiteral("gift-tokens"));
    // The notice rides in the next reply the client gets; any call will do.
    robin.request(ServiceEvent::GET_PROFILE, std::any());
    robin.driver.advance(1000);
    EXPECT_EQ(robin.count(QStringLiteral("getMessages")), 2) << robin.calls.join(u' ').toStdString();
    EXPECT_EQ(inboxIcon(robin.driver)->messageCount(), 1);
    EXPECT_TRUE(inboxIcon(robin.driver)->hasPendingMessages());

    robin.driver.tap(QStringLiteral("inboxButton"));
    robin.driver.advance(1000);
    InboxPopupComponent* popup = findView<InboxPopupComponent>(robin.driver);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->rows().size(), 1u);
    EXPECT_EQ(popup->rows()[0]->notificationMessage(), QStringLiteral("Mina Okafor sent you 5 Tokens!"));
    EXPECT_EQ(popup->rows()[0]->rewardAssetFrame(), 1);
    EXPECT_EQ(popup->rows()[0]->rewardAmount(), QStringLiteral("5"));
    EXPECT_TRUE(popup->rows()[0]->showBothButtons());

    const qint32 tokens = profile->token();
    robin.driver.tap(QStringLiteral("acceptAndSendBackButton"));
    robin.driver.advance(100);
    // The row goes at once; the thank-you dialog waits for the player.
    EXPECT_TRUE(popup->rows().empty());
    EXPECT_TRUE(popup->showSystemMessage());
    EXPECT_EQ(inboxIcon(robin.driver)->messageCount(), 0);
    const DesktopFacebook::Dialog* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.recipients, MINA_FB);
    EXPECT_EQ(dialog->request.objectId, QStringLiteral("810000000000101"));
    EXPECT_EQ(dialog->request.title, QStringLiteral("Send Gift?"));
    EXPECT_EQ(dialog->request.message, QStringLiteral("Thanks for the tokens! Here are some for you too."));
    EXPECT_EQ(robin.count(QStringLiteral("acceptAndThank")), 0);

    // The stand-in shows its dialog; the player sends it there.
    ASSERT_NE(robin.driver.find(QStringLiteral("dialogSendButton")), nullptr);
    robin.driver.shot(QStringLiteral("facebook-dialog"));
    robin.driver.tap(QStringLiteral("dialogSendButton"));
    robin.driver.advance(1000);
    EXPECT_EQ(robin.facebook().openDialog(), nullptr);
    EXPECT_EQ(robin.driver.find(QStringLiteral("dialogSendButton")), nullptr);
    EXPECT_EQ(robin.count(QStringLiteral("acceptAndThank")), 1);
    // The server's record says what the gift was worth.
    EXPECT_EQ(profile->token(), tokens + 5);
    const Json thanks = robin.serverCall(QStringLiteral("ProfileService"), QStringLiteral("getMessages"),
                                         {robin.mina.id.toStdString()}, robin.mina.session);
    ASSERT_EQ(thanks["result"].size(), 1u) << thanks.dump();
    EXPECT_EQ(thanks["result"][0]["type"], "received-thank-you-gift");
}

TEST(Friends, ClosingTheThankYouDialogLeavesTheGiftOnTheServer) {
    FriendsJourney robin;
    robin.minaSends(QStringLiteral("gift-keys"));
    robin.request(ServiceEvent::GET_MESSAGES, std::any());
    robin.driver.advance(1000);
    auto inbox = robin.get<IFriendsModel>()->inboxMessages();
    ASSERT_EQ(inbox->length(), 1);
    auto thanked = robin.request(ServiceEvent::ACCEPT_GIFT_AND_THANK, inbox->messages()[0]);
    robin.driver.advance(100);
    robin.facebook().cancelDialog();
    robin.driver.advance(1000);
    ASSERT_EQ(thanked->faults.size(), 1);
    EXPECT_EQ(thanked->faults[0].errorId, 4201);
    EXPECT_EQ(robin.count(QStringLiteral("acceptAndThank")), 0);
    // Plain accepting takes the message's gift id.
    auto accepted = robin.request(ServiceEvent::ACCEPT_GIFT, inbox->messages()[0]);
    robin.driver.advance(1000);
    EXPECT_EQ(accepted->results, 1);
    EXPECT_TRUE(accepted->faults.isEmpty());
}

TEST(Friends, OneHundredAndTwentyRecipientsGoInBatchesOfFiftyFiftyAndTwenty) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    // Mina and a friend who does not play lead the list; strangers fill it.
    Json recipients = Json::array({MINA_FB.toStdString(), "900000000000101"});
    for (const Json& id : ids(118)) recipients.push_back(id);
    auto sent = robin.request(ServiceEvent::SEND_GIFT, Json{{"recipientsFbIds", joined(recipients).toStdString()},
                                                            {"giftType", "tokens"},
                                                            {"recipientsInAppIds", ""},
                                                            {"userNames", ""}});
    robin.driver.advance(100);
    auto& facebook = robin.facebook();
    ASSERT_NE(facebook.openDialog(), nullptr);
    EXPECT_EQ(facebook.openDialog()->request.message,
              QStringLiteral("Here are some tokens for you. Come play bingo with me!"));
    facebook.acceptDialog();
    robin.driver.advance(100);
    // The player closes the second; the third opens all the same.
    facebook.cancelDialog();
    robin.driver.advance(100);
    facebook.acceptDialog();
    robin.driver.advance(2000);

    const auto& shown = facebook.dialogsShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].request.recipients.split(u',').size(), 50);
    EXPECT_EQ(shown[1].request.recipients.split(u',').size(), 50);
    EXPECT_EQ(shown[2].request.recipients.split(u',').size(), 20);
    EXPECT_EQ(shown[0].request.objectId, QStringLiteral("810000000000001"));
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 2);
    EXPECT_EQ(sent->results, 2);
    ASSERT_EQ(sent->faults.size(), 1);
    EXPECT_EQ(sent->faults[0].errorId, 4201);

    // The recipients of a sent batch can no longer be gifted, the friend who does not play too.
    for (const auto& entry : model->giftableFriends()->friends()) {
        EXPECT_NE(entry->facebookId, MINA_FB);
        EXPECT_NE(entry->id, QStringLiteral("900000000000101"));
    }
    EXPECT_EQ(model->giftableFriends()->length(), 5);
    EXPECT_FALSE(std::static_pointer_cast<FriendDTO>(model->getFriendByFBID(MINA_FB))->canGift);

    // A selector of no gift opens nothing.
    robin.request(ServiceEvent::SEND_GIFT, Json{{"recipientsFbIds", MINA_FB.toStdString()}, {"giftType", "1011"}});
    robin.driver.advance(100);
    EXPECT_EQ(facebook.openDialog(), nullptr);
}

TEST(Friends, FriendsAndRegisteredGiftsGoAtLogout) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    ASSERT_FALSE(model->friends().empty());
    ASSERT_GE(model->giftsCollection()->length(), 3);
    robin.bus().dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    robin.driver.advance(3000);
    EXPECT_FALSE(model->isActive());
    EXPECT_TRUE(model->friends().empty());
    EXPECT_EQ(model->giftableFriends()->length(), 0);
    EXPECT_EQ(model->invitableFriends()->length(), 0);
    EXPECT_EQ(model->giftsCollection()->length(), 0);
    EXPECT_EQ(model->giftsCollection()->requestablePowerUp(), nullptr);
}

// The friends' calls judge a reply's return code as every call does: a refusal is a fault and the
// lists stay; a code the call layer lets through reaches the requester as a result.
TEST(Friends, ARefusedListIsAFaultAndTheListsStay) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    robin.minaSends(QStringLiteral("gift-coins"));
    robin.request(ServiceEvent::GET_MESSAGES, std::any());
    robin.driver.advance(1000);
    ASSERT_EQ(model->inboxMessages()->length(), 1);

    // Refused at every attempt.
    const int attempts = 3;
    auto refusal = devserver::reply::failure(-109, QStringLiteral("No such session."));
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getFriends"), refusal,
                                          attempts);
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getMessages"), refusal,
                                          attempts);
    auto friends = robin.request(ServiceEvent::GET_FRIENDS, std::any());
    auto messages = robin.request(ServiceEvent::GET_MESSAGES, std::any());
    robin.driver.advance(3000);
    EXPECT_EQ(friends->results, 0);
    ASSERT_EQ(friends->faults.size(), 1);
    EXPECT_EQ(friends->faults[0].errorId, -109);
    EXPECT_EQ(messages->faults.size(), 1);
    EXPECT_EQ(model->friends().size(), 2u);
    EXPECT_EQ(model->inboxMessages()->length(), 1);

    robin.driver.server().faults().answer(QStringLiteral("GiftService"), QStringLiteral("sendByExternalIds"), refusal,
                                          attempts);
    auto sent =
        robin.request(ServiceEvent::SEND_GIFT, Json{{"recipientsFbIds", "900000000000103"}, {"giftType", "keys"}});
    robin.driver.advance(100);
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    EXPECT_EQ(sent->results, 0);
    EXPECT_EQ(sent->faults.size(), 1);

    // An unknown user is no fault to the call layer, nor to the friends.
    const auto unknown = devserver::reply::failure(-104, QStringLiteral("No such player."));
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getOnlineFriendIds"),
                                          unknown);
    auto online = robin.request(ServiceEvent::GET_ONLINE_FRIEND_IDS, std::any());
    robin.driver.advance(3000);
    EXPECT_EQ(online->results, 1);
    EXPECT_TRUE(online->faults.isEmpty());

    // Such a reply brings no list: the requester has its result and the lists stay as they were.
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getFriends"), unknown);
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getMessages"), unknown);
    friends = robin.request(ServiceEvent::GET_FRIENDS, std::any());
    messages = robin.request(ServiceEvent::GET_MESSAGES, std::any());
    robin.driver.advance(3000);
    EXPECT_EQ(friends->results, 1);
    EXPECT_EQ(messages->results, 1);
    EXPECT_EQ(model->friends().size(), 2u);
    EXPECT_EQ(model->inboxMessages()->length(), 1);
}

TEST(Friends, AStartUpBatchWhoseListsCarryNothingLeavesTheListsAsTheyWere) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    robin.minaSends(QStringLiteral("gift-coins"));
    robin.request(ServiceEvent::GET_MESSAGES, std::any());
    robin.driver.advance(1000);
    ASSERT_EQ(model->inboxMessages()->length(), 1);
    ASSERT_EQ(model->friends().size(), 2u);

    // Accepted sub-replies that bring no list at all, inside the batch of the start-up.
    const Json empty{{"_returnCode", 0}};
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getMessages"), empty);
    robin.driver.server().faults().answer(QStringLiteral("ProfileService"), QStringLiteral("getFriends"), empty);
    auto batch = robin.request(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA, std::any());
    robin.driver.advance(3000);
    EXPECT_EQ(batch->results, 1);
    EXPECT_EQ(model->inboxMessages()->length(), 1);
    EXPECT_EQ(model->friends().size(), 2u);
}

// A server may keep thousands of messages: the popup makes rows for those in sight only, however
// long the inbox, and the list still scrolls through all of them to the last.
TEST(Friends, ALongInboxMakesRowsForTheMessagesInSightAndScrollsToTheLast) {
    FriendsJourney robin;
    robin.driver.tap(QStringLiteral("inboxButton"));
    robin.driver.advance(1000);
    InboxPopupComponent* popup = findView<InboxPopupComponent>(robin.driver);
    ASSERT_NE(popup, nullptr);
    const int count = 2000;
    Json messages = Json::array();
    for (int i = 0; i < count; ++i)
        messages.push_back({{"id", std::to_string(i)},
                            {"giftId", std::to_string(i)},
                            {"type", "received-gift"},
                            {"text", "Friend " + std::to_string(i) + " sent you 5 Tokens!"},
                            {"gift", {{"id", "gift-tokens"}, {"items", {{"tokens", 5}}}, {"canGiftBack", true}}},
                            {"sender", {{"id", "9000"}, {"name", "Friend"}}}});
    robin.driver.app().context().bus().dispatch(
        std::make_shared<ServiceResultEvent>(ServiceResultEvent::MESSAGES_LOADED, messages));
    robin.driver.advance(100);
    EXPECT_EQ(popup->messageCount(), count);
    EXPECT_EQ(inboxIcon(robin.driver)->messageCount(), count);

    QQuickItem* list = popup->part(QStringLiteral("messageList"));
    QQuickItem* scroller = popup->part(QStringLiteral("messageScroller"));
    ASSERT_TRUE(list && scroller);
    // Rows made, shown or not.
    auto made = [&] {
        int rows = 0;
        for (QQuickItem* child : list->childItems()) rows += qobject_cast<InboxItemRenderer*>(child) ? 1 : 0;
        return rows;
    };
    const auto inSight = [&](InboxItemRenderer* row) {
        const QRectF box = row->mapRectToItem(scroller, QRectF(QPointF(), row->size()));
        return row->isVisible() && box.bottom() > 0 && box.top() < scroller->height();
    };
    const auto outOfSight = [&] {
        const auto shown = popup->rows();
        return std::count_if(shown.begin(), shown.end(), [&](InboxItemRenderer* row) { return !inSight(row); });
    };
    // The window shows four rows and a part of a fifth.
    EXPECT_LE(made(), 8) << "rows made for " << count << " messages";
    ASSERT_FALSE(popup->rows().empty());
    EXPECT_EQ(popup->rows().front()->notificationMessage(), QStringLiteral("Friend 0 sent you 5 Tokens!"));
    EXPECT_EQ(outOfSight(), 0);
    // The list is as tall as every row, so the scroller and its bar measure the whole inbox.
    const qreal rowHeight = popup->rows().front()->height();
    EXPECT_DOUBLE_EQ(list->height(), count * (rowHeight + 10) - 10);

    scroller->setProperty("contentY", list->height() - scroller->height());
    robin.driver.advance(100);
    EXPECT_LE(made(), 8);
    ASSERT_FALSE(popup->rows().empty());
    InboxItemRenderer* last = popup->rows().back();
    EXPECT_EQ(last->notificationMessage(), QStringLiteral("Friend 1999 sent you 5 Tokens!"));
    EXPECT_TRUE(inSight(last));
    EXPECT_NEAR(last->mapRectToItem(scroller, QRectF(QPointF(), last->size())).bottom(), scroller->height(), 0.5);
    EXPECT_EQ(outOfSight(), 0);

    // Accepting the last row takes its own message out; the one before it is the last now.
    last->acceptClick();
    robin.driver.advance(100);
    EXPECT_EQ(popup->messageCount(), count - 1);
    const auto left = robin.get<IFriendsModel>()->inboxMessages()->messages();
    ASSERT_EQ(left.size(), size_t(count - 1));
    EXPECT_EQ(left.back()->text, QStringLiteral("Friend 1998 sent you 5 Tokens!"));
    EXPECT_EQ(popup->rows().back()->notificationMessage(), QStringLiteral("Friend 1998 sent you 5 Tokens!"));

    robin.driver.tap(QStringLiteral("closeButton"));
    robin.driver.advance(1000);
    EXPECT_EQ(findView<InboxPopupComponent>(robin.driver), nullptr);
}

TEST(Friends, NoticesLoadTheInboxAtMostOnceIn500Milliseconds) {
    FriendsJourney robin;
    const qsizetype before = robin.count(QStringLiteral("getMessages"));
    for (int step = 0; step < 4; ++step) {
        robin.bus().dispatchNew<AMQPEvent>(AMQPEvent::NEW_INBOX_MESSAGE);
        robin.driver.advance(step == 1 ? 200 : 300);
    }
    // At 0, 300, 500 and 800 ms: the first and the last load, 500 ms after the first is too soon.
    robin.driver.advance(1000);
    EXPECT_EQ(robin.count(QStringLiteral("getMessages")) - before, 2);
}

TEST(Friends, ARefusedPermissionShowsThePopupThatAsksAgainOrGivesUp) {
    FriendsJourney robin;
    auto& facebook = robin.facebook();
    int granted = 0, refused = 0;
    const auto check = [&] {
        robin.bus().dispatchNew<BGameEvent>(BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION,
                                            BGameEvent::FriendsPermissionCheck{[&] { ++granted; }, [&] { ++refused; }});
        robin.driver.advance(500);
    };
    const auto askedForFriends = [&] {
        return facebook.openDialog() && facebook.openDialog()->kind == QLatin1String("permission") &&
               facebook.openDialog()->permission == QLatin1String("user_friends");
    };
    // Granted at login: no dialog and no popup.
    check();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(facebook.openDialog(), nullptr);
    EXPECT_EQ(robin.driver.find(QStringLiteral("okButton")), nullptr);

    facebook.revokePermission(QStringLiteral("user_friends"));
    check();
    ASSERT_TRUE(askedForFriends());
    facebook.cancelDialog();
    robin.driver.advance(500);
    ASSERT_NE(robin.driver.find(QStringLiteral("okButton")), nullptr);
    robin.driver.shot(QStringLiteral("friends-permission"));
    // Refused again: the popup stays and nobody hears.
    robin.driver.tap(QStringLiteral("okButton"));
    robin.driver.advance(500);
    ASSERT_TRUE(askedForFriends());
    facebook.cancelDialog();
    robin.driver.advance(500);
    EXPECT_NE(robin.driver.find(QStringLiteral("okButton")), nullptr);
    EXPECT_EQ(granted + refused, 1);
    // Allowed on the stand-in's own sheet: one success, and the popup goes.
    robin.driver.tap(QStringLiteral("okButton"));
    robin.driver.advance(500);
    ASSERT_TRUE(askedForFriends());
    robin.driver.tap(QStringLiteral("dialogSendButton"));
    robin.driver.advance(500);
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(robin.driver.find(QStringLiteral("okButton")), nullptr);

    facebook.revokePermission(QStringLiteral("user_friends"));
    check();
    facebook.cancelDialog();
    robin.driver.advance(500);
    robin.driver.tap(QStringLiteral("noThanksButton"));
    robin.driver.advance(500);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(granted, 2);
}

// A permission check that has answered lets go of what it was given: the service held its answered
// callback, and through it the check's command and the command held the service, for good.
TEST(Friends, AnAnsweredPermissionCheckLetsGoOfWhatItWasGiven) {
    FriendsJourney robin;
    auto& facebook = robin.facebook();
    int granted = 0;
    std::weak_ptr<int> given;
    const auto check = [&] {
        auto token = std::make_shared<int>(0);
        given = token;
        robin.bus().dispatchNew<BGameEvent>(
            BGameEvent::CHECK_IF_HAVE_FRIENDS_PERMISSION,
            BGameEvent::FriendsPermissionCheck{[token, &granted] { ++granted; }, [token] {}});
        robin.driver.advance(500);
    };
    check();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(given.expired()) << "granted at login";

    facebook.revokePermission(QStringLiteral("user_friends"));
    check();
    ASSERT_NE(facebook.openDialog(), nullptr);
    robin.driver.tap(QStringLiteral("dialogSendButton"));
    robin.driver.advance(500);
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(given.expired()) << "granted on Facebook's own sheet";
}

}  // namespace

namespace {

TEST(Friends, TheModelOrdersByLevelAroundThePlayerAndMarksWhoIsOnline) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    const qint32 inboxBefore = model->inboxMessages()->length();
    const qint32 giftsBefore = model->giftsCollection()->length();
    const qint32 me = robin.get<IProfileModel>()->level();
    model->parse(Json{{"inAppFriends",
                       {{{"id", "7"}, {"name", "Low"}, {"level", me - 1}, {"canGift", false}, {"isMe", false}},
                        {{"id", "8"}, {"name", "High"}, {"level", me + 10}, {"canGift", true}, {"facebookId", "fb8"}}}},
                      {"socialNetworkFriends",
                       {{{"id", "sn1"}, {"name", "Invited"}, {"invited", true}, {"canGift", true}},
                        {{"id", "sn2"}, {"name", "Fresh"}, {"invited", false}, {"canGift", false}}}}});
    const auto friends = model->friends();
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_EQ(friends[0]->name, QStringLiteral("High"));
    EXPECT_TRUE(friends[1]->isMe);
    EXPECT_EQ(friends[2]->name, QStringLiteral("Low"));
    // Only High among the players, then the invited friend who can still be gifted.
    ASSERT_EQ(model->giftableFriends()->length(), 2);
    EXPECT_EQ(model->giftableFriends()->friends()[0].get(), friends[0].get());
    EXPECT_FALSE(model->giftableFriends()->friends()[1]->inAppFriend);
    ASSERT_EQ(model->invitableFriends()->length(), 1);
    EXPECT_EQ(model->invitableFriends()->friends()[0]->id, QStringLiteral("sn2"));
    EXPECT_EQ(model->socialNetworkFriends().size(), 2u);
    EXPECT_EQ(model->getFriendByFBID(QStringLiteral("fb8")).get(), friends[0].get());
    EXPECT_EQ(model->getFriendByFBID(QStringLiteral("7")).get(), friends[2].get());
    EXPECT_EQ(model->getFriendByName(QStringLiteral("High")), nullptr);
    // A friends answer leaves the inbox and the gifts alone.
    EXPECT_EQ(model->inboxMessages()->length(), inboxBefore);
    EXPECT_EQ(model->giftsCollection()->length(), giftsBefore);

    model->updateOnlineStatuses({QStringLiteral("8"), QStringLiteral("nobody")});
    EXPECT_TRUE(friends[0]->online);
    EXPECT_FALSE(friends[1]->online);
    EXPECT_FALSE(friends[2]->online);

    // An answer of empty lists keeps only the player.
    model->parse(Json{{"inAppFriends", Json::array()}, {"socialNetworkFriends", Json::array()}});
    ASSERT_EQ(model->friends().size(), 1u);
    EXPECT_TRUE(model->friends()[0]->isMe);
    EXPECT_EQ(model->giftableFriends()->length(), 0);
    EXPECT_EQ(model->invitableFriends()->length(), 0);
}

TEST(Friends, AFullListIsAskedWithoutALimitAndAShortOneWithTen) {
    FriendsJourney robin;
    QList<QByteArray> bodies;
    robin.driver.http().setHandler([&](const HttpRequest& request) {
        if (request.body.contains("\"getFriends\"")) bodies.append(request.body);
        return answerFromServer(robin.driver.server(), request);
    });
    robin.request(ServiceEvent::GET_FRIENDS, std::any());
    robin.request(ServiceEvent::GET_FRIENDS, Json{{"isShortened", true}});
    robin.driver.advance(1000);
    ASSERT_EQ(bodies.size(), 2);
    const QString id = robin.get<IProfileModel>()->userId();
    EXPECT_TRUE(bodies[0].contains(("\"parameters\":[\"" + id + "\"]").toUtf8())) << bodies[0].toStdString();
    EXPECT_TRUE(bodies[1].contains(("\"parameters\":[\"" + id + "\",10]").toUtf8())) << bodies[1].toStdString();
}

}  // namespace
