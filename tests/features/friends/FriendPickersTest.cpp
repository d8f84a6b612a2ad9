// The invite and send-gift popups: each opens on a fresh friends list after the permission check,
// counts and searches its ticks, and hands the choice to the dialogs, which the server confirms.
// The invite flow's batches of 50, one dialog at a time; a refused registration is a fault.
// Their pictures on both layouts.

#include "FriendsFixture.h"

#include "core/events/FriendsEvent.h"
#include "core/models/InvitableFriendsCollection.h"
#include "features/friends/views/FriendPickerViews.h"
#include "support/Finger.h"
#include "support/LiveObjects.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Robin with Mina and Otto, who play; the six Facebook friends of the dev server's data do not.
void robinAndFriends(FriendsJourney& journey) {
    // Mina is not logged in here, as the journey brings her along itself, with her id and session
    // in its mina member.
    journey.serverLogin(ROBIN_FB, QStringLiteral("Robin Ashdown"));
    journey.serverLogin(QStringLiteral("100004000000003"), QStringLiteral("Otto Brandt"));
}

// Raises the event that asks for a popup and gives it two seconds for the permission check, the
// fetch and the opening. The result is null when no popup of that type is on the scene, so callers
// check it first. The pointer must not be used once the popup has closed.
template <class P>
P* openPopup(FriendsJourney& journey, const QString& type) {
    journey.bus().dispatch(std::make_shared<FriendsEvent>(type));
    journey.driver.advance(2000);
    return findView<P>(journey.driver);
}

// The names come in the order of the tiles, and a search shortens the list, because the popup then
// returns only the tiles that match.
QStringList namesShown(FriendPickerPopup& popup) {
    QStringList names;
    for (auto* tile : popup.tiles()) names << tile->friendName();
    return names;
}

TEST(InviteFriends, ChosenFriendsGoThroughTheDialogAndAreConfirmed) {
    FriendsJourney robin(true, FormFactor::Tablet, robinAndFriends);
    // Counted as a difference, since the journey may have fetched friends before any popup opened.
    const qsizetype fetchesBefore = robin.count(QStringLiteral("getFriends"));
    auto* popup = openPopup<InviteFriendsPopupComponent>(robin, FriendsEvent::SHOW_INVITE_FRIENDS_POPUP);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(robin.count(QStringLiteral("getFriends")), fetchesBefore + 1) << "every opening fetches the friends";
    ASSERT_EQ(popup->totalCount(), 6);
    EXPECT_EQ(popup->selectedCount(), 0);
    // This is the full list in its first order, kept because the popup's own list shrinks with
    // each search below.
    const auto tiles = popup->tiles();
    // Amelie, Chiara and Bruno are ticked; a search hides two, the count stays whole.
    robin.driver.tapAt(tiles[0]->mapToScene(QPointF(80, 30)));
    robin.driver.tapAt(tiles[1]->mapToScene(QPointF(80, 30)));
    robin.driver.tapAt(tiles[2]->mapToScene(QPointF(80, 30)));
    robin.driver.advance(100);
    EXPECT_EQ(popup->selectedCount(), 3);
    EXPECT_EQ(tiles[0]->checkFrame(), 1);
    // Capitals find Chiara as well as small letters do: the search ignores case.
    popup->onSearchInputChange(QStringLiteral("CHI"));
    EXPECT_EQ(namesShown(*popup), QStringList{QStringLiteral("Chiara Ricci")});
    EXPECT_EQ(popup->selectedCount(), 3);
    popup->onSearchInputChange(QStringLiteral("zzz"));
    EXPECT_TRUE(popup->tiles().empty());
    // An empty text ends the search and brings all six tiles back.
    popup->onSearchInputChange(QString());
    EXPECT_EQ(popup->tiles().size(), 6u);
    // The search is left standing on purpose: only Chiara is visible when the button is pressed,
    // yet the dialog must carry all three ticked friends.
    popup->onSearchInputChange(QStringLiteral("chi"));

    robin.driver.tap(QStringLiteral("inviteButton"));
    robin.driver.advance(500);
    EXPECT_EQ(findView<InviteFriendsPopupComponent>(robin.driver), nullptr) << "the popup closes at once";
    const auto* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    // The ids are joined by commas without spaces, in the order of the tiles.
    EXPECT_EQ(dialog->request.recipients, QStringLiteral("900000000000101,900000000000102,900000000000103"));
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    EXPECT_EQ(robin.count(QStringLiteral("registerFriendInvites")), 1);
    // Of six invitable friends three were invited and confirmed, so three remain in the model
    // without a new fetch by the popup.
    EXPECT_EQ(robin.get<IFriendsModel>()->invitableFriends()->length(), 3);

    // The next opening starts from the server's list, without those invited.
    popup = openPopup<InviteFriendsPopupComponent>(robin, FriendsEvent::SEND_INVITATION);
    // Another event than the first time, but it opens the same popup. The old pointer is replaced,
    // as its popup is gone.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalCount(), 3);
    EXPECT_EQ(popup->selectedCount(), 0);
    // Select-all takes everyone, whatever the search hid; the second press clears them.
    popup->onSearchInputChange(QStringLiteral("zzz"));
    // The search showed no tile at this point. Pressing the button ticks all three friends and
    // also brings their tiles back, so the search no longer applies.
    robin.driver.tap(QStringLiteral("selectMaxButton"));
    EXPECT_EQ(popup->selectedCount(), 3);
    EXPECT_EQ(popup->tiles().size(), 3u);
    robin.driver.tap(QStringLiteral("selectMaxButton"));
    EXPECT_EQ(popup->selectedCount(), 0);
    // With none ticked the invite does nothing and the popup stays.
    robin.driver.tap(QStringLiteral("inviteButton"));
    robin.driver.advance(200);
    // The popup would have closed within this time, as it did after the invite with ticked
    // friends.
    EXPECT_NE(findView<InviteFriendsPopupComponent>(robin.driver), nullptr);
    EXPECT_EQ(robin.facebook().openDialog(), nullptr);
}

TEST(InviteFriends, AHundredAndTwentyGoInThreeDialogsAndACancelledOneStillOpensTheNext) {
    FriendsJourney robin(true, FormFactor::Tablet, robinAndFriends);
    QStringList ids;
    // The number is padded to five digits, so 7 gives 910000000000007. Every id is distinct and
    // has the same length, which lets the first id of a batch show where that batch began.
    for (int i = 0; i < 120; ++i) ids << QStringLiteral("9100000000%1").arg(i, 5, 10, QLatin1Char('0'));
    const auto outcome = robin.request(ServiceEvent::INVITE_FRIENDS, ids.join(u','));
    robin.driver.advance(100);
    std::vector<int> sizes;
    for (int dialog = 0; dialog < 3; ++dialog) {
        const auto* open = robin.facebook().openDialog();
        ASSERT_NE(open, nullptr) << dialog;
        sizes.push_back(int(open->request.recipients.split(u',').size()));
        // The batches must follow each other without gap or overlap: the three dialogs begin with
        // ids 0, 50 and 100.
        EXPECT_EQ(open->request.recipients.section(u',', 0, 0), ids[dialog * 50]);
        // The first is cancelled, the others sent.
        if (dialog == 0)
            robin.facebook().cancelDialog();
        else
            robin.facebook().acceptDialog();
        // The next dialog opens only after this one was answered, so the time must pass before the
        // loop looks again.
        robin.driver.advance(2000);
    }
    // 120 splits into two full batches and a rest of 20.
    EXPECT_EQ(sizes, (std::vector<int>{50, 50, 20}));
    EXPECT_EQ(robin.facebook().openDialog(), nullptr);
    // Only the two accepted dialogs are registered, and the request reports a result for each of
    // them; the cancelled one adds none.
    EXPECT_EQ(robin.count(QStringLiteral("registerFriendInvites")), 2);
    EXPECT_EQ(outcome->results, 2);
}

TEST(InviteFriends, ARefusedRegistrationIsAFaultAndTheFriendsStayInvitable) {
    FriendsJourney robin(true, FormFactor::Tablet, robinAndFriends);
    auto invitable = robin.get<IFriendsModel>()->invitableFriends();
    const qint32 before = invitable->length();
    // Without at least one friend the call to front() below would have nothing to read, so the
    // test stops here.
    ASSERT_GT(before, 0);
    // A real invitable friend is named, which leaves the empty request id as the reason for the
    // refusal.
    const std::string first = invitable->friends().front()->id.toStdString();
    // The server refuses a request without its Facebook request id.
    const auto outcome = robin.request(ServiceEvent::REGISTER_FRIENDS_INVITE,
                                       Json{{"friendFbIds", Json::array({first})}, {"fbRequestId", ""}});
    robin.driver.advance(3000);
    EXPECT_EQ(outcome->results, 0);
    ASSERT_EQ(outcome->faults.size(), 1);
    EXPECT_NE(outcome->faults[0].errorId, 0);
    // A friend leaves the invitable list only when the server has confirmed the invite.
    EXPECT_EQ(invitable->length(), before);
}

TEST(SendGift, AGiftGoesToTheChosenFriendsThroughTheDialogAndIsConfirmed) {
    FriendsJourney robin(true, FormFactor::Tablet, robinAndFriends);
    auto* popup = openPopup<SendGiftPopupComponent>(robin, FriendsEvent::SHOW_SEND_GIFT_POPUP);
    ASSERT_NE(popup, nullptr);
    auto* selector = popup->giftsSelector();
    ASSERT_NE(selector, nullptr);
    // Tokens are chosen from the start, so a player who never touches the selector sends those.
    EXPECT_EQ(selector->selectedType(), QStringLiteral("tokens"));
    EXPECT_GT(selector->tokensAmount(), 0);
    EXPECT_GT(selector->keysAmount(), 0);
    const QStringList shown = namesShown(*popup);
    // Both friends must be there before the loop below looks for them by name; a missing one would
    // otherwise only show later as a wrong count.
    ASSERT_TRUE(shown.contains(QStringLiteral("Mina Okafor"))) << shown.join(u',').toStdString();
    ASSERT_TRUE(shown.contains(QStringLiteral("Otto Brandt")));
    // The two who play; the Facebook friends who do not could be gifted too.
    for (auto* tile : popup->tiles())
        if (tile->friendName() == QLatin1String("Mina Okafor") || tile->friendName() == QLatin1String("Otto Brandt"))
            robin.driver.tapAt(tile->mapToScene(QPointF(80, 30)));
    robin.driver.advance(100);
    EXPECT_EQ(popup->selectedCount(), 2);
    // The search counts only the ticked friends it shows; sending still sends to all.
    popup->onSearchInputChange(QStringLiteral("mina"));
    // Here the popups differ: under a search the invite popup went on counting all its ticks,
    // while this one goes down from 2 to 1. The ticks themselves stay, as the dialog's recipients
    // show.
    EXPECT_EQ(popup->selectedCount(), 1);

    robin.driver.tap(QStringLiteral("keysGiftButton"));
    EXPECT_EQ(selector->selectedType(), QStringLiteral("keys"));
    // The chosen tile is no longer a button; the others are.
    EXPECT_EQ(robin.driver.find(QStringLiteral("keysGiftButton")), nullptr);
    EXPECT_NE(robin.driver.find(QStringLiteral("tokensGiftButton")), nullptr);

    robin.driver.tap(QStringLiteral("inviteButton"));
    robin.driver.advance(500);
    EXPECT_EQ(findView<SendGiftPopupComponent>(robin.driver), nullptr);
    const auto* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList recipients = dialog->request.recipients.split(u',');
    // The order of the tiles is not part of this test, so the recipients are sorted before they
    // are compared with a list in ascending order.
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList{MINA_FB, QStringLiteral("100004000000003")}));
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    // One call to the server covers both recipients.
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 1);
    // Mina finds the keys in her inbox.
    const Json inbox = robin.serverCall(QStringLiteral("ProfileService"), QStringLiteral("getMessages"),
                                        {robin.mina.id.toStdString()}, robin.mina.session);
    // The size is asserted first because the next line reads element 0. A gift without an id then
    // yields a null there and fails the comparison.
    ASSERT_EQ(inbox["result"].size(), 1u) << inbox.dump();
    EXPECT_EQ(inbox["result"][0]["gift"].value("id", Json()), "gift-keys") << inbox.dump();
}

TEST(SendGift, WithNoFriendToGiftThePopupIsEmptyAndSendDoesNothing) {
    // Otto is left out, as he would be one more friend to gift and the popup would not be empty.
    FriendsJourney robin(true, FormFactor::Tablet, [](FriendsJourney& journey) {
        journey.serverLogin(ROBIN_FB, QStringLiteral("Robin Ashdown"));
    });
    // Mina and the six Facebook friends were gifted today: no one is left to gift.
    QStringList everyone{MINA_FB};
    // The pattern gives 900000000000101 to 900000000000106, the Facebook friends of the dev
    // server's data.
    for (int i = 1; i <= 6; ++i) everyone << QStringLiteral("90000000000010%1").arg(i);
    // The gift is requested directly, without the popup; accepting the dialog lets the server
    // record who was gifted.
    robin.request(ServiceEvent::SEND_GIFT,
                  Json{{"recipientsFbIds", everyone.join(u',').toStdString()}, {"giftType", "tokens"}});
    robin.driver.advance(200);
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    auto* popup = openPopup<SendGiftPopupComponent>(robin, FriendsEvent::SHOW_SEND_GIFT_POPUP);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->tiles().empty());
    // Select-all has nothing to take, so the count stays at 0 and the send button finds no
    // recipients.
    robin.driver.tap(QStringLiteral("selectMaxButton"));
    EXPECT_EQ(popup->selectedCount(), 0);
    robin.driver.tap(QStringLiteral("inviteButton"));
    robin.driver.advance(200);
    EXPECT_NE(findView<SendGiftPopupComponent>(robin.driver), nullptr);
    EXPECT_EQ(robin.facebook().openDialog(), nullptr);
}

TEST(SendGift, AGuestOpensNoPopup) {
    FriendsJourney gus(false);
    auto* popup = openPopup<SendGiftPopupComponent>(gus, FriendsEvent::SHOW_SEND_GIFT_POPUP);
    EXPECT_EQ(popup, nullptr);
    // No fetch was made either: the guest is stopped before the friends list is asked for, not by
    // an empty answer to it.
    EXPECT_EQ(gus.count(QStringLiteral("getFriends")), 0);
}

// The tiles go with the popup's list: opened and closed again and again, none is left behind.
TEST(InviteFriends, ThePopupOpenedAndClosedAgainAndAgainLeavesNoTileBehind) {
    // Counting begins before the journey is built, so that all the tiles made in this test are
    // seen.
    LiveObjects::start();
    FriendsJourney robin(true, FormFactor::Tablet, robinAndFriends);
    // The count is taken anew at each call, by the full class name with its namespace. A class
    // with no live object reads as 0.
    const auto tilesAlive = [] { return LiveObjects::byClass()["caldmere::InviteFriendItemRenderer"]; };
    for (int round = 0; round < 3; ++round) {
        auto* popup = openPopup<InviteFriendsPopupComponent>(robin, FriendsEvent::SHOW_INVITE_FRIENDS_POPUP);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->tiles().size(), 6u);
        robin.driver.tap(QStringLiteral("closeButton"));
        // The popup needs this second to close and to let go of its tiles; counted right after the
        // tap, they could still be alive.
        robin.driver.advance(1000);
        ASSERT_EQ(findView<InviteFriendsPopupComponent>(robin.driver), nullptr);
        EXPECT_EQ(tilesAlive(), 0) << "round " << round;
    }
}

// The parameter is the form factor, so each test of this class runs once per layout.
class ShotsFriendPickers : public ::testing::TestWithParam<FormFactor> {};

// The popup's title ribbon stands whole on the screen, above the popup's top edge as it is drawn.
void expectTheTitleOnScreen(Driver& driver, QQuickItem* popup, const char* where) {
    // The search goes down the tree depth first, looking at a child before what lies below it. A
    // ribbon that is not visible is passed over and the search continues. The type is spelled out
    // as std::function because the lambda calls itself by name.
    std::function<QQuickItem*(QQuickItem*)> ribbonIn = [&](QQuickItem* item) -> QQuickItem* {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == QStringLiteral("titleRibbon") && child->isVisible()) return child;
            if (QQuickItem* below = ribbonIn(child)) return below;
        }
        return nullptr;
    };
    QQuickItem* ribbon = ribbonIn(popup);
    // In this helper a failed assertion leaves only the helper; the calling test goes on with its
    // next line.
    ASSERT_NE(ribbon, nullptr) << where;
    const QRectF screen = driver.window()->contentItem()->boundingRect();
    // The mapping takes in the position and scale of the items above the ribbon, so this is the
    // rectangle as drawn.
    const QRectF shown = ribbon->mapRectToScene(ribbon->boundingRect());
    // The whole rectangle must lie inside the window; a ribbon cut off at an edge by a pixel
    // fails, and its top and bottom are printed.
    EXPECT_TRUE(screen.contains(shown)) << where << ": the title's ribbon stands at " << shown.top() << " to "
                                        << shown.bottom();
}

TEST_P(ShotsFriendPickers, TheInviteAndSendGiftPopups) {
    FriendsJourney robin(true, GetParam(), robinAndFriends);
    auto* invite = openPopup<InviteFriendsPopupComponent>(robin, FriendsEvent::SHOW_INVITE_FRIENDS_POPUP);
    ASSERT_NE(invite, nullptr);
    robin.driver.tapAt(invite->tiles()[1]->mapToScene(QPointF(80, 30)));
    robin.driver.tapAt(invite->tiles()[4]->mapToScene(QPointF(80, 30)));
    robin.driver.advance(300);
    robin.driver.shot(QStringLiteral("invite"));
    expectTheTitleOnScreen(robin.driver, invite, "invite");
    // The check of the texts in the other languages runs on the phone layout alone. It is given a
    // function that finds the popup, not the pointer held here.
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            robin.driver, [&robin] { return findView<InviteFriendsPopupComponent>(robin.driver); }, "invite",
            QStringLiteral("invite"));
    // The invite popup is closed first, so the second picture shows the gift popup by itself.
    robin.driver.tap(QStringLiteral("closeButton"));
    robin.driver.advance(1000);

    auto* gift = openPopup<SendGiftPopupComponent>(robin, FriendsEvent::SHOW_SEND_GIFT_POPUP);
    ASSERT_NE(gift, nullptr);
    robin.driver.tapAt(gift->tiles()[0]->mapToScene(QPointF(80, 30)));
    // A power-up is picked so that the picture shows a choice other than the tokens set at the
    // start.
    robin.driver.tap(QStringLiteral("powerUpsGiftButton"));
    robin.driver.advance(300);
    robin.driver.shot(QStringLiteral("send-gift"));
    expectTheTitleOnScreen(robin.driver, gift, "send a gift");
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            robin.driver, [&robin] { return findView<SendGiftPopupComponent>(robin.driver); }, "send a gift",
            QStringLiteral("send-gift"));
}

// The last argument names the two runs, so a result ends in phone or tablet and not in a bare
// index.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsFriendPickers, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
