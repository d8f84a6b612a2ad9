// The Facebook bridge and the Open Graph poster on the running application: the actions and posts
// it sends and their fields, a guest who posts nothing, the answers that reach the callbacks (a
// reply that is not JSON among the faults), and the access token kept out of the log.

#include "FriendsFixture.h"

#include "core/contracts/IFacebookService.h"
#include "core/contracts/IOpenGraphService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/ServiceResultEvent.h"
#include "core/models/GiftsCollection.h"
#include "core/records/GiftDTO.h"
#include "core/util/Model.h"
#include "support/LogCapture.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Each bridge call is followed from the Graph request it sends to the fields of its body. The
// paths and bodies are read by position, so the order of the calls matters: the city visit fills
// places 0 and 1, the collection item place 2.
TEST(FacebookBridge, ActionsAndPostsGoToTheGraphWithTheirObjectsAndTheTokenOnlyOnTheWire) {
    FriendsJourney robin;
    auto bridge = robin.get<IFacebookService>();
    // Whatever the start of the journey sent to the Graph is dropped here, since the checks below
    // count from zero.
    robin.graphPaths.clear();
    robin.graphBodies.clear();
    LogCapture log;
    // One call sends two actions, a visit and an unlock, which with the earned item makes the
    // three paths expected below.
    bridge->visitUnlockCityOG(5);
    bridge->earnCollectionItemOG(3, 17, QStringLiteral("Cable car"), QStringLiteral("Any text"));
    robin.driver.advance(500);
    ASSERT_EQ(robin.graphPaths.size(), 3) << robin.graphPaths.join(u' ').toStdString();
    EXPECT_TRUE(robin.graphPaths[0].endsWith(QLatin1String(":visit")));
    EXPECT_TRUE(robin.graphPaths[1].endsWith(QLatin1String(":unlock")));
    EXPECT_TRUE(robin.graphPaths[2].endsWith(QLatin1String(":earn")));
    const QString token = Model::fbSessionId();
    ASSERT_FALSE(token.isEmpty());
    // Two fields and no more: the object's address and the token. The item's name and text given
    // to the bridge therefore do not travel as fields of their own.
    for (const QString& body : robin.graphBodies) {
        EXPECT_EQ(body.split(u'&').size(), 2) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("access_token=") + token));
    }
    EXPECT_TRUE(robin.graphBodies[0].contains(QLatin1String("bingocity=")));
    // The order of the fields is left open, so the address may end the body or be followed by an
    // ampersand. Either way the id must stop after the 5: an address ending in id/55 matches
    // neither form.
    EXPECT_TRUE(robin.graphBodies[0].endsWith(QLatin1String("opengraph/bingocity/id/5")) ||
                robin.graphBodies[0].contains(QLatin1String("opengraph/bingocity/id/5&")));
    // The object is named by the second argument, 17, and not by the 3 before it.
    EXPECT_TRUE(robin.graphBodies[2].contains(QLatin1String("opengraph/collection/item_id/17")));
    for (const QString& line : log.lines) EXPECT_FALSE(line.contains(token)) << line.toStdString();
    // This keeps the token check above from passing on an empty log: the parameters of a call must
    // have been written, only without the token.
    bool listed = false;
    for (const QString& line : log.lines) listed |= line.contains(QLatin1String("FacebookOpenGraphCall Parameters: "));
    EXPECT_TRUE(listed);

    robin.graphPaths.clear();
    robin.graphBodies.clear();
    bridge->postLevelup(12);
    bridge->winnerFeedPost(2);
    robin.driver.advance(1000);
    // The level makes one post and the win two requests, three in all. Two of them go to the
    // player's feed; the path of the third is not looked at.
    ASSERT_EQ(robin.graphPaths.size(), 3) << robin.graphPaths.join(u' ').toStdString();
    EXPECT_EQ(robin.graphPaths.count(QStringLiteral("/graph/me/feed")), 2);
    EXPECT_TRUE(robin.graphBodies.join(u'\n').contains(QLatin1String("I just reached level 12!")));
    // With the Graph record of the stand-in's user (which names no gender) the post names her; without one
    // it speaks for itself.
    const Json& me = robin.get<IProfileModel>()->facebookUser();
    // A null or an empty object both mean that no Graph record was loaded, and the posts then use
    // the first person.
    const bool known = me.is_object() && !me.empty();
    const QString posts = robin.graphBodies.join(u'\n');
    EXPECT_TRUE(posts.contains(known ? QLatin1String("Robin just won 2nd BINGO in Caldmere!")
                                     : QLatin1String("I just won 2nd BINGO in Caldmere!")))
        << posts.toStdString();
    EXPECT_TRUE(posts.contains(known ? QLatin1String("Robin daubed a BINGO on her card and won 2nd BINGO!")
                                     : QLatin1String("I daubed a BINGO on my card and won 2nd BINGO!")));

    // No recipients, no dialog and no answer; the friends list is only ever empty and at once.
    int answers = 0;
    // The sum tells the cases apart: an answer to the invite adds 1, an empty friends list 10 and
    // a filled one 100. Exactly 10 thus means one empty list and nothing else. No time passes
    // before the check, so the list must answer inside the call.
    bridge->inviteFriends(QString(), [&](const Json&) { ++answers; });
    bridge->getFriendsList([&](const Json& answer) { answers += answer.empty() ? 10 : 100; });
    EXPECT_EQ(answers, 10);
    EXPECT_EQ(robin.facebook().openDialog(), nullptr);
}

// The same calls that post for a logged-in player are made by a guest, and after a full second no
// request may have left for the Graph.
TEST(FacebookBridge, AGuestPostsNothingUnderThePreviousPlayersToken) {
    FriendsJourney guest(false);
    auto bridge = guest.get<IFacebookService>();
    guest.graphPaths.clear();
    bridge->visitUnlockCityOG(5);
    bridge->earnCollectionItemOG(3, 17, QString(), QString());
    bridge->postLevelup(4);
    bridge->reportScore(300);
    // It starts as a JSON null, which is not an object, so the last check passes only if the
    // callback ran. The gift request must still answer a guest, with an object that has no post
    // id.
    Json answer = nullptr;
    bridge->requestGift(nullptr, [&](const Json& reply) { answer = reply; });
    guest.driver.advance(1000);
    EXPECT_TRUE(guest.graphPaths.isEmpty()) << guest.graphPaths.join(u' ').toStdString();
    EXPECT_TRUE(answer.is_object() && !answer.contains("id"));
}

TEST(FacebookBridge, AnActionsAnswerThatIsNotJsonOrAFailureReachesTheFaultCallbackOnce) {
    FriendsJourney robin;
    auto poster = robin.get<IOpenGraphService>();
    int results = 0, faults = 0;
    // The counters run on across all sends, so each pair of checks also shows that the earlier
    // answers were not delivered a second time.
    const auto send = [&] {
        poster->sendMessage(
            QStringLiteral("http://127.0.0.1:8470/graph/me/caldmere:reach"), Json{{"level", "x"}},
            [&](const Json&) { ++results; }, [&](const Json&) { ++faults; });
        robin.driver.advance(500);
    };
    send();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(faults, 0);
    // The transport reports success with status 200 here; only the body, which cannot be parsed,
    // makes it a fault.
    robin.graphAnswer = HttpReply{HttpReply::Error::None, 200, QByteArray("<html>busy</html>"), {}};
    send();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(faults, 1);
    // The reverse case: the body is valid JSON, but the failed status alone decides.
    robin.graphAnswer = HttpReply{HttpReply::Error::Status, 500, QByteArray("{}"), QStringLiteral("HTTP 500")};
    send();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(faults, 2);
    // Parameters left out send the token alone.
    robin.graphBodies.clear();
    // Without an answer of its own the journey's Graph replies as it did to the first send.
    robin.graphAnswer.reset();
    poster->sendMessage(
        QStringLiteral("http://127.0.0.1:8470/graph/me/caldmere:reach"), nullptr, [](const Json&) {},
        [](const Json&) {});
    robin.driver.advance(500);
    ASSERT_EQ(robin.graphBodies.size(), 1);
    // The token opens the body, with no empty field or ampersand before it.
    EXPECT_TRUE(robin.graphBodies[0].startsWith(QLatin1String("access_token=")));
}

TEST(FacebookBridge, GiftSelectorsFindTheirGiftAndTheirText) {
    FriendsJourney robin;
    auto& facebook = robin.facebook();
    // The request leaves its dialog open, so each use is followed by a cancel before the next
    // selector is sent.
    const auto sendTo = [&](const char* selector) {
        robin.request(ServiceEvent::SEND_GIFT, Json{{"recipientsFbIds", "900000000000104"}, {"giftType", selector}});
        robin.driver.advance(100);
    };
    // A power-up by its kind: the giftable power-up of that effect, with the power-up text.
    sendTo("1013");
    ASSERT_NE(facebook.openDialog(), nullptr);
    EXPECT_EQ(facebook.openDialog()->request.objectId, QStringLiteral("810000000000013"));
    EXPECT_EQ(facebook.openDialog()->request.message, QStringLiteral("Here is a power-up for your next round!"));
    facebook.cancelDialog();
    robin.driver.advance(100);
    sendTo("keys");
    EXPECT_EQ(facebook.openDialog()->request.message, QStringLiteral("Here is a key to open a treasure chest!"));
    EXPECT_EQ(facebook.openDialog()->request.actionType, QStringLiteral("send"));
    facebook.cancelDialog();
    robin.driver.advance(100);

    // The last requestable power-up of a load is the one asked for; a load without any keeps it.
    auto gifts = robin.get<IFriendsModel>()->giftsCollection();
    robin.bus().dispatchNew<ServiceResultEvent>(
        ServiceResultEvent::POWER_UPS_LOADED,
        Json::array({{{"id", "a"}, {"effect", 1010}, {"isRequestable", true}, {"items", {{"powerUps", 1}}}},
                     {{"id", "b"}, {"effect", 1014}, {"isRequestable", true}, {"items", {{"powerUps", 1}}}}}));
    // Both entries are requestable, and the later one, 1014, wins over 1010.
    ASSERT_NE(gifts->requestablePowerUp(), nullptr);
    EXPECT_EQ(gifts->requestablePowerUp()->effect, 1014);
    robin.bus().dispatchNew<ServiceResultEvent>(ServiceResultEvent::POWER_UPS_LOADED,
                                                Json::array({{{"id", "c"}, {"effect", 1011}}}));
    // Entry c is not marked requestable, so 1014 outlives this load.
    EXPECT_EQ(gifts->requestablePowerUp()->effect, 1014);
    // The list of gifts, unlike the requestable one, is replaced by each load: one entry from the
    // last, not three added up.
    EXPECT_EQ(robin.get<IPowerupModel>()->gifts().size(), 1);
    // Sent by its number, a kind without a text opens its dialog with none.
    sendTo("1011");
    ASSERT_NE(facebook.openDialog(), nullptr);
    EXPECT_TRUE(facebook.openDialog()->request.message.isEmpty());
    facebook.cancelDialog();
    robin.driver.advance(100);
}

TEST(FacebookBridge, AGiftRequestIsPostedOnceAndOnlyAPostedOneCounts) {
    FriendsJourney robin;
    auto model = robin.get<IFriendsModel>();
    auto profile = robin.get<IProfileModel>();
    auto posted = robin.request(ServiceEvent::REQUEST_GIFT, QStringLiteral("REQUEST_KEY"));
    // The clock has not moved since the request, so the profile blocks further requests at once
    // and does not wait for the post to be answered.
    EXPECT_FALSE(profile->canRequestGifts());
    robin.driver.advance(1000);
    EXPECT_EQ(robin.count(QStringLiteral("registerFeedpost")), 1);
    ASSERT_EQ(posted->results, 1) << posted->lastReply.dump();
    // This flag is the friends model's own and is read after the post was answered and registered
    // with the server.
    EXPECT_FALSE(model->isRequestGiftEnabled());
    EXPECT_TRUE(robin.graphBodies.last().contains(QLatin1String("Send a Key")));

    // A post that Facebook refuses is a fault; the flag keeps its value.
    model->setIsRequestGiftEnabled(true);
    // The status is 200 and the JSON is valid; the empty id is the only sign of the refusal.
    robin.graphAnswer = HttpReply{HttpReply::Error::None, 200, QByteArray(R"({"id": ""})"), {}};
    auto refused = robin.request(ServiceEvent::REQUEST_GIFT, QStringLiteral("REQUEST_KEY"));
    robin.driver.advance(1000);
    EXPECT_EQ(refused->results, 0);
    EXPECT_EQ(refused->faults.size(), 1);
    EXPECT_TRUE(model->isRequestGiftEnabled());
}

}  // namespace
