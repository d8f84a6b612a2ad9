// The social side of the dev server: friends (every Facebook player and the Facebook friends who do
// not play), gifts sent through the request dialog and their arrival in the recipient's inbox, with
// the notice riding in the recipient's next reply, accepting with and without thanks, requests, and
// what a guest or another player's session is refused.

#include "ServerFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class FriendsServer : public ServerTest {
protected:
    Player facebookPlayer(const QString& facebookId, const QString& name) {
        const QString token = server->issueFacebookToken(facebookId, name);
        Json login = call("LoginService", "loginAsFacebookUser", {jsonText(token)});
        EXPECT_EQ(login["_returnCode"], 0) << login.dump();
        return {qText(login["result"]["sessionId"].get<std::string>()),
                qText(login["result"]["user"]["id"].get<std::string>()), login};
    }
    Json gifts(const QString& method, Json parameters, const Player& player) {
        return call("GiftService", method, std::move(parameters), player.session);
    }
    Json messages(const Player& player) { return profileCall("getMessages", {jsonText(player.id)}, player.session); }
    // Robin sends Mina the gift of that id through one dialog.
    Json send(const QString& giftId, const Json& recipients) {
        return gifts("sendByExternalIds", {jsonText(giftId), recipients, "1000000000001", jsonText(robin.id)}, robin);
    }

    void SetUp() override {
        ServerTest::SetUp();
        robin = facebookPlayer("100004000000001", "Robin Ashdown");
        mina = facebookPlayer("100004000000002", "Mina Okafor");
    }

    Player robin, mina;
};

TEST_F(FriendsServer, FacebookPlayersAreFriendsAndTheOthersCanBeInvitedOnce) {
    const Json friends = profileCall("getFriends", {jsonText(robin.id)}, robin.session);
    ASSERT_EQ(friends["_returnCode"], 0) << friends.dump();
    const Json& inApp = friends["result"]["inAppFriends"];
    ASSERT_EQ(inApp.size(), 1u);
    EXPECT_EQ(inApp[0]["id"], mina.id.toStdString());
    EXPECT_EQ(inApp[0]["facebookId"], "100004000000002");
    EXPECT_EQ(inApp[0]["canGift"], true);
    const Json& social = friends["result"]["socialNetworkFriends"];
    ASSERT_EQ(social.size(), 6u);
    EXPECT_EQ(social[0]["invited"], false);

    EXPECT_EQ(profileCall("registerFriendInvites", {Json::array({"900000000000101", "123"}), "77"},
                          robin.session)["result"]["registered"],
              1);
    const Json after = profileCall("getFriends", {jsonText(robin.id), 10}, robin.session);
    EXPECT_EQ(after["result"]["socialNetworkFriends"][0]["invited"], true);
    EXPECT_EQ(after["result"]["socialNetworkFriends"][1]["invited"], false);

    // A guest has no Facebook friends; nobody reads another player's list.
    const Player guest = newGuest("Gus_1", "device-guest");
    const Json lonely = profileCall("getFriends", {jsonText(guest.id)}, guest.session);
    EXPECT_TRUE(lonely["result"]["inAppFriends"].empty());
    EXPECT_TRUE(lonely["result"]["socialNetworkFriends"].empty());
    EXPECT_NE(profileCall("getFriends", {jsonText(mina.id)}, robin.session)["_returnCode"], 0);
}

// A gift sent while Mina is away waits in her inbox, which her start-up loads anyway: a new login
// drops the notice queued for her, so it cannot make her client load the inbox once more.
TEST_F(FriendsServer, ALoginDropsTheNoticesQueuedWhileThePlayerWasAway) {
    ASSERT_EQ(send("gift-tokens", {"100004000000002"})["_returnCode"], 0);
    mina = facebookPlayer("100004000000002", "Mina Okafor");
    const Json first = messages(mina);
    EXPECT_FALSE(first.contains("notifications")) << first.dump();
    EXPECT_EQ(first["result"].size(), 1u);

    // A gift that arrives after the login still brings its notice.
    const Json back =
        gifts("sendByExternalIds",
              {"gift-tokens", Json::array({"100004000000001"}), "1000000000003", jsonText(mina.id)}, mina);
    ASSERT_EQ(back["_returnCode"], 0) << back.dump();
    EXPECT_EQ(messages(robin)["notifications"][0]["type"], "new-inbox-message");
}

TEST_F(FriendsServer, AGiftArrivesWithANoticeAndIsAcceptedAndThanked) {
    const Json sent = send("gift-tokens", {"100004000000002", "900000000000102"});
    ASSERT_EQ(sent["_returnCode"], 0) << sent.dump();
    EXPECT_EQ(sent["result"]["sent"].size(), 2u);

    // The notice rides in Mina's next reply, once.
    const Json first = messages(mina);
    ASSERT_TRUE(first.contains("notifications")) << first.dump();
    EXPECT_EQ(first["notifications"][0]["type"], "new-inbox-message");
    EXPECT_FALSE(messages(mina).contains("notifications"));
    const Json& inbox = first["result"];
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0]["type"], "received-gift");
    EXPECT_EQ(inbox[0]["gift"]["items"]["tokens"], 5);
    EXPECT_EQ(inbox[0]["gift"]["canGiftBack"], true);
    EXPECT_EQ(inbox[0]["sender"]["facebookId"], "100004000000001");
    EXPECT_EQ(inbox[0]["text"], "Robin Ashdown sent you 5 Tokens!");

    // Each friend is gifted once a day, the one who does not play too.
    const Json friends = profileCall("getFriends", {jsonText(robin.id)}, robin.session)["result"];
    EXPECT_EQ(friends["inAppFriends"][0]["canGift"], false);
    EXPECT_EQ(friends["socialNetworkFriends"][1]["canGift"], false);
    EXPECT_TRUE(send("gift-tokens", {"100004000000002"})["result"]["sent"].empty());

    const qint64 tokens = profile(mina)["tokens"].get<qint64>();
    const QString giftId = qText(inbox[0]["giftId"].get<std::string>());
    const Json accepted = gifts("acceptAndThank", {jsonText(giftId), "1000000000002"}, mina);
    ASSERT_EQ(accepted["_returnCode"], 0) << accepted.dump();
    EXPECT_EQ(accepted["result"]["user"]["tokens"].get<qint64>(), tokens + 5);
    EXPECT_TRUE(messages(mina)["result"].empty());
    // Taken once: a second accept finds nothing.
    EXPECT_NE(gifts("accept", {jsonText(giftId)}, mina)["_returnCode"], 0);

    const Json thanks = messages(robin);
    EXPECT_EQ(thanks["notifications"][0]["type"], "new-inbox-message");
    ASSERT_EQ(thanks["result"].size(), 1u);
    EXPECT_EQ(thanks["result"][0]["type"], "received-thank-you-gift");
    EXPECT_EQ(thanks["result"][0]["gift"]["canGiftBack"], false);
    const qint64 robinTokens = profile(robin)["tokens"].get<qint64>();
    const Json taken = gifts("accept", {thanks["result"][0]["giftId"]}, robin);
    EXPECT_EQ(taken["result"]["user"]["tokens"].get<qint64>(), robinTokens + 2);
}

TEST_F(FriendsServer, SendingIsRefusedForOthersStrangersAndTooManyAtOnce) {
    // Robin's session cannot send in Mina's name, nor a gift that is not registered.
    EXPECT_NE(gifts("sendByExternalIds", {"gift-tokens", Json::array({"100004000000002"}), "1", jsonText(mina.id)},
                    robin)["_returnCode"],
              0);
    EXPECT_NE(send("thanks-tokens", {"100004000000002"})["_returnCode"], 0);
    Json many = Json::array();
    for (int i = 0; i < 51; ++i) many.push_back(QString::number(900000000001000LL + i).toStdString());
    EXPECT_NE(send("gift-tokens", many)["_returnCode"], 0);
    // Someone who is nobody's friend gets nothing.
    EXPECT_TRUE(send("gift-keys", {"555"})["result"]["sent"].empty());
    EXPECT_TRUE(messages(mina)["result"].empty());

    const Player guest = newGuest("Gus_2", "device-guest-2");
    EXPECT_NE(gifts("sendByExternalIds", {"gift-tokens", Json::array({"100004000000002"}), "1", jsonText(guest.id)},
                    guest)["_returnCode"],
              0);
    // Another player's message cannot be taken.
    send("gift-coins", {"100004000000002"});
    const Json giftId = messages(mina)["result"][0]["giftId"];
    EXPECT_NE(gifts("accept", {giftId}, robin)["_returnCode"], 0);
    EXPECT_EQ(gifts("accept", {giftId}, mina)["_returnCode"], 0);
}

TEST_F(FriendsServer, TheCatalogueTheGiftablePowerUpsAndTheRequestPost) {
    const Json catalogue = gifts("getGifts", Json::array(), robin)["result"];
    ASSERT_GE(catalogue.size(), 3u);
    for (const char* kind : {"tokens", "keys", "powerUps"}) {
        bool found = false;
        for (const Json& gift : catalogue)
            if (gift["items"].contains(kind)) {
                found = true;
                if (gift.value("canGiftBack", false)) {
                    EXPECT_TRUE(gift.contains("thankYouGift")) << gift.dump();
                }
            }
        EXPECT_TRUE(found) << kind;
    }
    const Json powerUps = profileCall("getPowerups", {jsonText(robin.id)}, robin.session)["result"];
    ASSERT_FALSE(powerUps.empty());
    EXPECT_EQ(powerUps[0]["effect"], 1010);

    const Json post = call("FeedpostService", "registerFeedpost", {"REQUEST_KEY", jsonText(robin.id)}, robin.session);
    ASSERT_EQ(post["_returnCode"], 0) << post.dump();
    EXPECT_EQ(post["result"]["button_text"], "Send a Key");
    EXPECT_FALSE(post["result"]["image_url"].get<std::string>().empty());
    EXPECT_NE(call("FeedpostService", "registerFeedpost", {"NOPE", jsonText(robin.id)}, robin.session)["_returnCode"],
              0);
}

}  // namespace
