// The lobby's friends dock: a Facebook player's friends around the player by level, the pages and
// their arrows, the taps on each kind of tile, the pop-over's gift through the dialog, the refill
// when the online ids fail, and a guest who asks for none. Its pictures on both layouts.

#include "FriendsFixture.h"

#include "core/events/BGameEvent.h"
#include "core/records/FriendDTO.h"
#include "features/friends/views/FriendsDockViews.h"
#include "features/startup/util/FBSupport.h"
#include "support/Finger.h"
#include "ui/buttons/UIButton.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString OTTO_FB = QStringLiteral("100004000000003");

void setXp(FriendsJourney& journey, const QString& id, int xp) {
    auto account = journey.driver.server().store().account(id.toLongLong());
    ASSERT_TRUE(account.has_value());
    account->xp = xp;
    ASSERT_TRUE(journey.driver.server().store().save(*account));
}

// Robin at level 3 between Mina at 8 and Otto at 1.
void threeLevels(FriendsJourney& journey) {
    setXp(journey, journey.serverLogin(ROBIN_FB, QStringLiteral("Robin Ashdown")).id, 300);
    setXp(journey, journey.mina.id, 1900);
    setXp(journey, journey.serverLogin(OTTO_FB, QStringLiteral("Otto Brandt")).id, 0);
}

QStringList namesOn(FriendsDockComponent& dock) {
    QStringList names;
    for (const auto& entry : dock.dataProvider()) names << (entry ? entry->name : QStringLiteral("(slot)"));
    return names;
}

bool arrowShown(FriendsDockComponent& dock, const char* name) {
    auto* arrow = dock.part<UIButton>(QString::fromLatin1(name));
    return arrow && arrow->parentItem()->isVisible();
}

TEST(FriendsDock, AFacebookPlayersFriendsStandAroundThePlayerByLevel) {
    FriendsJourney robin(true, FormFactor::Tablet, threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    // Three who play and one social-network friend fill the only page.
    EXPECT_EQ(namesOn(*dock), (QStringList{QStringLiteral("Mina Okafor"), QStringLiteral("Robin Ashdown"),
                                           QStringLiteral("Otto Brandt"), QStringLiteral("Amelie Laurent")}));
    const auto tiles = dock->tiles();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->level(), 8);
    EXPECT_EQ(tiles[1]->backgroundFrame(), 3);
    EXPECT_FALSE(tiles[1]->onlineVisible());
    EXPECT_TRUE(tiles[0]->onlineVisible());
    EXPECT_TRUE(tiles[3]->captionVisible());
    EXPECT_FALSE(arrowShown(*dock, "leftArrow"));
    EXPECT_FALSE(arrowShown(*dock, "rightArrow"));

    // The player's own tile opens the profile, not the pop-over.
    int profileOpenings = 0;
    auto heard = robin.bus().on(BGameEvent::DISPLAY_PROFILE_POPUP, [&](const EventPtr&) { ++profileOpenings; });
    robin.driver.tapAt(tiles[1]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(100);
    EXPECT_EQ(profileOpenings, 1);
    EXPECT_FALSE(dock->friendsController()->isVisible());

    // Mina's tile opens the pop-over; its gift goes through the dialog and to the server.
    robin.driver.tapAt(tiles[0]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(100);
    auto* popover = dock->friendsController();
    ASSERT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->friendName(), QStringLiteral("Mina Okafor"));
    ASSERT_TRUE(popover->canGift());
    robin.driver.tap(QStringLiteral("sendGiftButton"));
    robin.driver.advance(100);
    const auto* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.recipients, MINA_FB);
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 1);
    EXPECT_FALSE(popover->canGift());
    EXPECT_TRUE(popover->isVisible()) << "sending leaves the pop-over open";

    // A press beside it closes it.
    robin.driver.tapAt(QPointF(700, 200));
    robin.driver.advance(100);
    EXPECT_FALSE(popover->isVisible());
}

TEST(FriendsDock, AClosedGiftDialogLeavesTheGiftToSendAgain) {
    FriendsJourney robin(true, FormFactor::Tablet, threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    robin.driver.tapAt(dock->tiles()[0]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(100);
    robin.driver.tap(QStringLiteral("sendGiftButton"));
    robin.driver.advance(100);
    robin.facebook().cancelDialog();
    robin.driver.advance(500);
    EXPECT_TRUE(dock->friendsController()->canGift());
    robin.driver.tap(QStringLiteral("sendGiftButton"));
    robin.driver.advance(100);
    robin.facebook().failDialog(190, QStringLiteral("session expired"));
    robin.driver.advance(500);
    EXPECT_FALSE(dock->friendsController()->canGift());
    EXPECT_EQ(robin.count(QStringLiteral("sendByExternalIds")), 0);
}

// Pages by the number of entries, with the arrows each page shows.
TEST(FriendsDock, PagesEndWithInviteTilesAndTheArrowsFollow) {
    FriendsJourney robin(true, FormFactor::Tablet, threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    auto model = robin.get<IFriendsModel>();
    const auto friendsOf = [](int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", std::to_string(500 + i)}, {"name", "F" + std::to_string(i)}, {"level", 40 - i}});
        return list;
    };
    const auto socialOf = [](int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", std::to_string(900 + i)}, {"name", "S" + std::to_string(i)}});
        return list;
    };
    struct Case {
        int inApp, social, pages;
        QStringList lastPage;
    };
    const std::vector<Case> cases = {
        // Only the player: three invite slots.
        {0, 0, 1, {QStringLiteral("Robin Ashdown"), "(slot)", "(slot)", "(slot)"}},
        // Four entries: a whole page more, of two social-network friends and two slots.
        {3, 2, 2, {"S0", "S1", "(slot)", "(slot)"}},
        // Eight entries make three pages.
        {7, 5, 3, {"S0", "S1", "S2", "S3"}},
        // Six entries: the second page is topped up to four.
        {5, 1, 2, {"F4", QStringLiteral("Robin Ashdown"), "S0", "(slot)"}},
    };
    for (const Case& c : cases) {
        model->parse({{"inAppFriends", friendsOf(c.inApp)}, {"socialNetworkFriends", socialOf(c.social)}});
        model->dispatchModelUpdated();
        robin.driver.advance(200);
        EXPECT_EQ(dock->pageNumber(), 1);
        EXPECT_EQ(dock->pageCount(), c.pages) << c.inApp;
        EXPECT_FALSE(arrowShown(*dock, "leftArrow"));
        EXPECT_EQ(arrowShown(*dock, "rightArrow"), c.pages > 1);
        for (int page = 1; page < c.pages; ++page) {
            robin.driver.tap(QStringLiteral("rightArrow"));
            robin.driver.advance(200);
        }
        EXPECT_EQ(namesOn(*dock), c.lastPage) << c.inApp;
        EXPECT_FALSE(arrowShown(*dock, "rightArrow"));
        EXPECT_EQ(arrowShown(*dock, "leftArrow"), c.pages > 1);
    }
    // A refill while the last page shows returns to the first.
    model->dispatchModelUpdated();
    robin.driver.advance(200);
    EXPECT_EQ(dock->pageNumber(), 1);

    // Joining a room empties the page and hides both arrows.
    robin.bus().dispatch(std::make_shared<AbstractEvent>(QStringLiteral("connectingState")));
    robin.driver.advance(200);
    EXPECT_TRUE(dock->dataProvider().empty());
    EXPECT_FALSE(arrowShown(*dock, "leftArrow"));
    EXPECT_FALSE(arrowShown(*dock, "rightArrow"));
}

TEST(FriendsDock, ASocialNetworkFriendIsInvitedAloneAndASlotOpensTheInvitePopup) {
    FriendsJourney robin(true, FormFactor::Tablet, threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    int inviteOpenings = 0;
    auto heard =
        robin.bus().on(QStringLiteral("FriendsEvent::showInviteFriends"), [&](const EventPtr&) { ++inviteOpenings; });
    // Amelie's tile: one dialog for her alone, after the permission check.
    robin.driver.tapAt(dock->tiles()[3]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(500);
    const auto* dialog = robin.facebook().openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.recipients, QStringLiteral("900000000000101"));
    robin.facebook().acceptDialog();
    robin.driver.advance(2000);
    EXPECT_EQ(robin.count(QStringLiteral("registerFriendInvites")), 1);

    // With only the player, the slots open the invite popup.
    auto model = robin.get<IFriendsModel>();
    model->parse({{"inAppFriends", Json::array()}});
    model->dispatchModelUpdated();
    robin.driver.advance(200);
    robin.driver.tapAt(dock->tiles()[2]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(200);
    EXPECT_EQ(inviteOpenings, 1);
}

// The online ids failing still fills the dock from what the model knows.
TEST(FriendsDock, TheDockRefillsWhenTheOnlineIdsFail) {
    FriendsJourney robin(true, FormFactor::Tablet, threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    auto& server = robin.driver.server();
    int asked = 0;
    robin.driver.http().setHandler([&server, &asked](const HttpRequest& request) {
        if (request.body.contains("getOnlineFriendIds")) {
            ++asked;
            return HttpReply{HttpReply::Error::Status, 500, {}, {}};
        }
        return answerFromServer(server, request);
    });
    robin.get<IFriendsModel>()->parse(
        {{"inAppFriends", Json::array({{{"id", "77"}, {"name", "Zed"}, {"level", 30}}})}});
    QQuickItem* parent = dock->parentItem();
    dock->setParentItem(nullptr);
    robin.driver.advance(100);
    dock->setParentItem(parent);
    robin.driver.advance(10000);
    EXPECT_GE(asked, 1) << "back on the screen, the dock asks who is online";
    ASSERT_FALSE(dock->dataProvider().empty());
    EXPECT_EQ(dock->dataProvider()[0]->name, QStringLiteral("Zed"));
}

TEST(FriendsDock, AGuestAsksForNoFriendsAndSeesNoDock) {
    FriendsJourney gus(false);
    EXPECT_EQ(gus.count(QStringLiteral("getFriends")), 0);
    EXPECT_EQ(gus.count(QStringLiteral("getOnlineFriendIds")), 0);
    auto* dock = findView<FriendsDockComponent>(gus.driver);
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
}

TEST(FriendsDock, AGraphPictureIsAskedFor55By55) {
    // The Graph API's address is a setting, read as the application starts.
    Driver driver;
    driver.start();
    const QString graph = FBSupport::FACEBOOK_API_URL();
    EXPECT_EQ(FriendsDockItemRenderer::pictureAddress(graph + QStringLiteral("42/picture?type=square&width=10")),
              graph + QStringLiteral("42/picture?type=square&width=55&height=55"));
    const QString other = QStringLiteral("http://127.0.0.1:8080/pictures/avatar-3.png?width=10");
    EXPECT_EQ(FriendsDockItemRenderer::pictureAddress(other), other);
}

class ShotsFriendsDock : public ::testing::TestWithParam<FormFactor> {};

// Where an item and everything shown inside it draw on the screen, turned parts by their turned box.
QRectF drawnArea(QQuickItem* item) {
    QRectF area = onScreen(item);
    for (QQuickItem* child : item->childItems())
        if (child->isVisible()) area |= drawnArea(child);
    return area;
}

TEST_P(ShotsFriendsDock, TheDockWithTheFriendsPopover) {
    FriendsJourney robin(true, GetParam(), threeLevels);
    auto* dock = findView<FriendsDockComponent>(robin.driver);
    ASSERT_NE(dock, nullptr);
    if (GetParam() == FormFactor::Phone) {
        EXPECT_TRUE(PhoneFriendsDockComponent::isActive(dock));
        robin.driver.shot(QStringLiteral("friends-dock-closed"));
        robin.driver.tap(QStringLiteral("activateButton"));
        robin.driver.advance(300);
    }
    robin.driver.tapAt(dock->tiles()[0]->mapToScene(QPointF(38, 46)));
    robin.driver.advance(300);
    EXPECT_TRUE(dock->friendsController()->isVisible());
    // The pop-over, its point too, stands clear of the dock's name above the tiles.
    QQuickItem* status = dock->part(QStringLiteral("statusLabel"));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->isVisible());
    const QRectF popover = drawnArea(dock->friendsController());
    EXPECT_FALSE(popover.intersects(onScreen(status)))
        << "the pop-over ends at " << popover.bottom() << ", the dock's name starts at " << onScreen(status).top();
    // And whole on the screen.
    EXPECT_GE(popover.top(), 0);
    robin.driver.shot(QStringLiteral("friends-dock"));
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsFriendsDock, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
