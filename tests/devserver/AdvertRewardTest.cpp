// The advert networks' reward callback: a watched video pays the player's rate once per event,
// whatever amount the network names.

#include "ServerFixture.h"

#include "devserver/lib/AdvertReward.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Passes query strings straight to the reward callback, with no HTTP request between, and compares
// the token balance in the store before and after. An event id is what makes a payment happen
// once: its first use credits the server's rate, a repeat credits nothing.
class AdvertReward : public ServerTest {
protected:
    facebook::Answer callback(const QString& query) { return adverts::reward(*server, QUrlQuery(query)); }
    int tokensOf(const Player& player) { return server->store().account(player.id.toLongLong())->tokens; }
};

TEST_F(AdvertReward, AWatchedVideoPaysThePlayersRateOncePerEvent) {
    const Player player = newGuest(QStringLiteral("Ada_1"), QStringLiteral("device-ada"));
    const int before = tokensOf(player);
    const int rate = server->data().tokensPerCompletedVideo;
    // With a rate of zero the balance checks below would pass without any payment.
    ASSERT_GT(rate, 0);
    EXPECT_EQ(player.login["result"]["user"]["tokensPerCompletedVideo"], rate);

    // The query names 500, but the amount credited is the rate from the server's data.
    const facebook::Answer paid = callback("user_id=" + player.id + "&event_id=v1&amount=500");
    EXPECT_EQ(paid.status, 200);
    EXPECT_EQ(paid.body["credited"], rate);
    EXPECT_EQ(tokensOf(player), before + rate);
    EXPECT_EQ(profile(player)["tokens"], before + rate) << "the profile shows it";

    const facebook::Answer repeat = callback("user_id=" + player.id + "&event_id=v1");
    EXPECT_EQ(repeat.body["repeat"], true);
    EXPECT_EQ(tokensOf(player), before + rate);
    // Event v2 is new, so after three callbacks the balance has grown by two rates.
    callback("user_id=" + player.id + "&event_id=v2");
    EXPECT_EQ(tokensOf(player), before + 2 * rate);

    // A query without a user or event id gets 400, a user id with no account gets 404.
    EXPECT_EQ(callback("event_id=v3").status, 400);
    EXPECT_EQ(callback("user_id=" + player.id).status, 400);
    EXPECT_EQ(callback("user_id=999999&event_id=v4").status, 404);
}

}  // namespace
