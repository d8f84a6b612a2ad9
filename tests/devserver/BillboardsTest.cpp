// The dev server's billboards: each login list holds the bound billboards and the next showcase
// billboard, the catalogue reaches every action a billboard can have, and a giveaway pays once.

#include "ServerFixture.h"

#include <set>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Asks for a player's billboard list again and again, and claims a giveaway through the store.
// Each list is two billboards bound to client events followed by one showcase billboard, and each
// request moves the showcase on by one, so the tests depend on how many lists were fetched before.
// Giveaways are paid by StoreService as packages, and the balance is read back from the profile.
class DevServerBillboards : public ServerTest {
protected:
    // Turned on for the whole fixture; one test switches it off again on the running server.
    DevServerOptions options() override {
        DevServerOptions options;
        options.offerBillboards = true;
        return options;
    }
    // Fetching is not a plain read: the next call brings another showcase billboard.
    Json list(const Player& player) {
        return call(QStringLiteral("BillboardService"), QStringLiteral("getClientsideBillboards"),
                    {jsonText(player.id)}, player.session);
    }
};

TEST_F(DevServerBillboards, EachListHoldsTheBoundOnesAndTheNextShowcaseUntilEveryActionIsMet) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    std::set<std::string> actions;
    std::set<std::string> showcase;
    // One list for each showcase entry, so the loop goes through the showcase exactly once.
    const std::size_t rounds = server->data().showcase.size();
    // An empty showcase would leave the loop, and the checks in it, unrun.
    ASSERT_GT(rounds, 0u);
    for (std::size_t i = 0; i < rounds; ++i) {
        const Json reply = list(ann);
        ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
        const Json& billboards = reply["result"];
        ASSERT_EQ(billboards.size(), 3u);
        EXPECT_EQ(billboards[0]["clientEvent"]["eventName"], "IAP-reprompt");
        EXPECT_EQ(billboards[0]["action"]["type"], "purchase_retry");
        EXPECT_EQ(billboards[1]["clientEvent"]["eventName"], "Low-On-Coin-Billboard");
        EXPECT_EQ(billboards[2]["clientEvent"]["eventName"], "Enter-Classic-Slots-Lobby");
        showcase.insert(billboards[2]["name"].get<std::string>());
        for (const Json& billboard : billboards) {
            actions.insert(billboard["action"]["type"].get<std::string>());
            // Every picture is one the server serves.
            const QString url = qText(billboard["image"]["url"].get<std::string>());
            // What follows this prefix in the address is the name that the server's picture store
            // has to resolve.
            const QString prefix = server->pictureUrl(QString());
            ASSERT_TRUE(url.startsWith(prefix)) << url.toStdString();
            EXPECT_TRUE(server->pictures().resolve(url.mid(prefix.size()))) << url.toStdString();
            EXPECT_FALSE(billboard["action"]["buttonLabel"].get<std::string>().empty());
        }
    }
    // Names are gathered in a set, so a billboard shown twice would leave it smaller than the
    // number of lists.
    EXPECT_EQ(showcase.size(), rounds) << "one new showcase billboard per list";
    const std::set<std::string> every{
        "close",      "purchase",    "purchase_retry",     "purchase_retry_until_purchase",
        "open_url",   "play_city",   "open_shop",          "invite_friends",
        "gift",       "show_badges", "show_items",         "play_dpg",
        "link_email", "take_survey", "classicslots_lobby", "giveaway"};
    // Sets are compared whole, so an action that never appears fails the test, and so does one
    // that is not named above.
    EXPECT_EQ(actions, every);

    // The page a billboard opens is the server's own, over http.
    Json page;
    // The showcase starts over after its last entry, so at most one more pass must meet an
    // open_url billboard. The loop ends at the first one found.
    for (std::size_t i = 0; i < rounds && page.is_null(); ++i) {
        // Copied by value, because the reply it is taken from is gone at the end of the statement.
        const Json last = list(ann)["result"][2];
        if (last["action"]["type"] == "open_url") page = last["action"]["item"];
    }
    ASSERT_TRUE(page.is_object());
    EXPECT_TRUE(qText(page["value"].get<std::string>()).startsWith(QStringLiteral("http://")));
    // The item sent to the client holds the finished address under "value" and carries no "page"
    // key.
    EXPECT_FALSE(page.contains("page"));
}

TEST_F(DevServerBillboards, AListIsOnlyThePlayersOwnAndAServerThatOffersNoneSendsAnEmptyOne) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player bob = newGuest(QStringLiteral("Bob"), QStringLiteral("device-b"));
    const Json other = call(QStringLiteral("BillboardService"), QStringLiteral("getClientsideBillboards"),
                            {jsonText(bob.id)}, ann.session);
    // Ann's session may not ask for Bob's list.
    EXPECT_NE(other["_returnCode"], 0);
    server->setOfferBillboards(false);
    const Json none = list(ann);
    // Offering none is still a success with an empty list, so a client need not treat it as an
    // error.
    EXPECT_EQ(none["_returnCode"], 0);
    EXPECT_EQ(none["result"], Json::array());
}

TEST_F(DevServerBillboards, AGiveawayPaysItsPackageOncePerPlayer) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const int tokens = profile(ann)["tokens"].get<int>();
    // Taken as Json rather than int so that a number written as text can be sent too.
    const auto claim = [&](Json number) {
        return call(QStringLiteral("StoreService"), QStringLiteral("buyPackage"), {jsonText(ann.id), number},
                    ann.session);
    };
    const Json first = claim(501);
    ASSERT_EQ(first["_returnCode"], 0) << first.dump();
    // Package 501 adds 5 tokens, and the reply already holds the new balance.
    EXPECT_EQ(first["result"]["user"]["tokens"], tokens + 5);
    const Json again = claim(501);
    EXPECT_NE(again["error"]["code"], 0);
    // The refused second claim leaves the balance at 5 above the start, not 10.
    EXPECT_EQ(profile(ann)["tokens"], tokens + 5);
    EXPECT_NE(claim(999)["_returnCode"], 0);
    // Package 999 is unknown, and "501" as text is refused although the number 501 is a real
    // package.
    EXPECT_NE(claim("501")["_returnCode"], 0);
}

}  // namespace
