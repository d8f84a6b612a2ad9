// The city collections: eight souvenirs for every bingo city and none for the slot rooms, each
// marked with whether the player whose collections they are owns it; a friend reads them too.

#include "ServerFixture.h"

#include "devserver/lib/Collections.h"
#include "devserver/lib/Store.h"

#include <set>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Covers the souvenirs a player reads with getCityCollections and buys with buyCollection, and
// looks up their pictures directly. Where a test needs a starting state, it writes items or
// accounts straight to server->store() and then reads the outcome back through the server's calls,
// as a client would see it. The helpers keep owner, reader and buyer apart, because ownership
// follows the player asked about and not the session that asks. Item numbers start at 1 while the
// JSON arrays start at 0, so item 5 is items[4].
class DevServerCollections : public ServerTest {
protected:
    // The call names the owner but runs in the reader's session, so the same helper serves a
    // player's own list and a friend's.
    Json collectionsOf(const Player& owner, const Player& reader) {
        return profileCall(QStringLiteral("getCityCollections"), {jsonText(owner.id)}, reader.session);
    }
    // The parameters stay Json so that a test can pass another player's id or a null index; the
    // session is the buyer's whatever userId says.
    Json buy(const Player& buyer, const Json& userId, const Json& city, const Json& index) {
        return call(QStringLiteral("StoreService"), QStringLiteral("buyCollection"), {userId, city, index},
                    buyer.session);
    }
    // Item 3 is read from items[2]. An index of 0 must not be passed, as -1 turns into a huge
    // size_t. A city absent from the reply gives false too, so false alone does not prove that the
    // city was listed.
    bool owns(const Player& player, qint64 realCityId, int index) {
        const Json reply = collectionsOf(player, player);
        for (const Json& city : reply["result"])
            if (city["realCityId"] == realCityId) return city["items"][size_t(index - 1)]["own"].get<bool>();
        return false;
    }
};

TEST_F(DevServerCollections, EveryBingoCityHasEightItemsAndOwnershipFollowsTheStore) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    // Written to the store without a purchase, so no coins move; this is the single item that the
    // loop below expects to find owned.
    server->store().addCollectionItem(ada.id.toLongLong(), collections::realItemId(101, 3));

    const Json reply = collectionsOf(ada, ada);
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    int bingoCities = 0;
    for (const Json& lobby : server->data().lobbies)
        for (const Json& city : lobby["cities"]) {
            // A city without a type reads as an empty string and is not counted, so the expected
            // total comes from the server's own data and not from a fixed number.
            const std::string type = city.value("type", std::string());
            if (type == "normal" || type == "special-collection") ++bingoCities;
        }
    ASSERT_EQ(int(reply["result"].size()), bingoCities) << "the slot rooms have no collection";

    // Declared outside the city loop, so an id repeated in two different cities fails as well as
    // one repeated within a city.
    std::set<qint64> itemIds;
    for (const Json& city : reply["result"]) {
        ASSERT_EQ(city["items"].size(), std::size_t(collections::ItemsPerCity)) << city.dump();
        EXPECT_GT(city["dailyBonusTokens"].get<int>(), 0);
        int index = 0;
        for (const Json& item : city["items"]) {
            // The increment comes first, so the items must be numbered 1, 2, 3 and so on in array
            // order. From here on index is the number of the item at hand, which the ownership
            // check below relies on.
            EXPECT_EQ(item["index"], ++index);
            EXPECT_TRUE(itemIds.insert(item["realItemId"].get<qint64>()).second) << "item ids are unique";
            EXPECT_GT(item["coinsPrice"].get<int>(), 0);
            EXPECT_FALSE(item["name"].get<std::string>().empty());
            EXPECT_TRUE(item["imageUrl"].get<std::string>().find("pictures/collections/") != std::string::npos);
            const bool owned = city["realCityId"] == 101 && index == 3;
            EXPECT_EQ(item["own"].get<bool>(), owned) << item.dump();
        }
    }

    // The players read the city's name with its words apart.
    EXPECT_EQ(reply["result"][0]["items"][1]["name"], "San Francisco Stamp") << reply["result"][0].dump();

    // A friend reads Ada's; Bo's own are all missing.
    EXPECT_EQ(collectionsOf(ada, bo)["result"], reply["result"]);
    // Held: a loop over a member of the temporary reply would read it after it is gone.
    const Json bosOwn = collectionsOf(bo, bo);
    for (const Json& city : bosOwn["result"])
        for (const Json& item : city["items"]) EXPECT_FALSE(item["own"].get<bool>());
    EXPECT_FALSE(server->store().addCollectionItem(ada.id.toLongLong(), collections::realItemId(101, 3)))
        << "an item is owned once";
}

TEST_F(DevServerCollections, AnItemIsBoughtOnceForItsPriceAndTheAnswerCarriesThePlayer) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const int coins = profile(ada)["coins"].get<int>();
    // The city goes out as the text "101", while the replies carry realCityId as a number.
    const Json reply = buy(ada, jsonText(ada.id), "101", 2);
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    EXPECT_EQ(reply["result"]["user"]["coins"].get<int>(), coins - collections::priceOf(2));
    EXPECT_TRUE(owns(ada, 101, 2));
    // The neighbouring item shows that the purchase marks one item and not the whole city.
    EXPECT_FALSE(owns(ada, 101, 3));

    const Json again = buy(ada, jsonText(ada.id), "101", 2);
    EXPECT_NE(again["_returnCode"], 0) << "an owned item is not sold twice";
    // The balance is still down by one price only, so the repeated purchase took no coins.
    EXPECT_EQ(profile(ada)["coins"].get<int>(), coins - collections::priceOf(2));
}

TEST_F(DevServerCollections, APurchaseThatCannotBeMadeChangesNothing) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    const int coins = profile(ada)["coins"].get<int>();
    // The three parameters are Json so that a case can hold a value of the wrong kind, such as the
    // null index.
    struct Case {
        const char* what;
        Json userId, city, index;
    };
    // The requests all go out in Ada's session. With eight items per city, the two index cases try
    // 9 and 0, the values just outside the range 1 to 8.
    const std::vector<Case> cases = {
        {"someone else's purchase", jsonText(bo.id), "101", 1},
        {"an index past the eight", jsonText(ada.id), "101", collections::ItemsPerCity + 1},
        {"index 0", jsonText(ada.id), "101", 0},
        {"a city that has no collection", jsonText(ada.id), "999999", 1},
        {"no index", jsonText(ada.id), "101", nullptr},
    };
    for (const Case& each : cases) {
        const Json reply = buy(ada, each.userId, each.city, each.index);
        EXPECT_NE(reply["_returnCode"], 0) << each.what << ": " << reply.dump();
    }
    // Checked once after the loop: a single case that took coins or gave one of city 101's items
    // would show here.
    EXPECT_EQ(profile(ada)["coins"].get<int>(), coins);
    for (int index = 1; index <= collections::ItemsPerCity; ++index) EXPECT_FALSE(owns(ada, 101, index));

    // Too few coins: refused, nothing owned.
    Account poor = *server->store().account(ada.id.toLongLong());
    // One coin short of the price, the closest balance that must still be refused. The account is
    // a local copy, so the change counts only once it is saved.
    poor.coins = collections::priceOf(8) - 1;
    ASSERT_TRUE(server->store().save(poor));
    const Json refused = buy(ada, jsonText(ada.id), "101", 8);
    // Unlike the malformed requests above, a short balance returns code 0 and carries the refusal
    // in `error`, so a caller that checks the return code alone would take it for a purchase.
    EXPECT_EQ(refused["_returnCode"], 0) << "a refusal is an answer";
    EXPECT_TRUE(refused.contains("error")) << refused.dump();
    EXPECT_FALSE(owns(ada, 101, 8));
    EXPECT_EQ(profile(ada)["coins"].get<int>(), collections::priceOf(8) - 1);
}

TEST_F(DevServerCollections, AFriendsBatchAnswersTheFriendsAchievementsCollectionsAndProfile) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    // Only Bo gets an item, so finding it in the batch proves that the collections were read for
    // the id in the parameters and not for Ada's session.
    server->store().addCollectionItem(bo.id.toLongLong(), collections::realItemId(101, 5));
    const Json id = jsonText(bo.id);
    // One request carries three calls, and each answer is found in the result under the id its
    // call was given, not by position.
    const Json reply = call(QStringLiteral("BatchService"), QStringLiteral("request"),
                            {{{"serviceName", "ProfileService"},
                              {"methodName", "getAchievements"},
                              {"parameters", {id}},
                              {"id", "getFriendAchievements"}},
                             {{"serviceName", "ProfileService"},
                              {"methodName", "getCityCollections"},
                              {"parameters", {id}},
                              {"id", "getFriendCityCollections"}},
                             {{"serviceName", "ProfileService"},
                              {"methodName", "getProfile"},
                              {"parameters", {id}},
                              {"id", "getFriendProfile"}}},
                            ada.session);
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    const Json& results = reply["result"];
    EXPECT_EQ(results["getFriendProfile"]["result"]["user"]["name"], "Bo");
    EXPECT_TRUE(results["getFriendAchievements"]["result"].is_array());
    // Stays false if city 101 is not in the answer, so a missing city fails the test as an unowned
    // item does.
    bool found = false;
    for (const Json& city : results["getFriendCityCollections"]["result"])
        if (city["realCityId"] == 101) found = city["items"][4]["own"].get<bool>();
    EXPECT_TRUE(found) << "the collections are Bo's";
    EXPECT_EQ(profile(ada)["name"], "Ada") << "the reader's record is untouched";
}

TEST_F(DevServerCollections, EveryItemsPictureIsServed) {
    // Built by calling the library directly, without a player's session; the first city's items
    // stand for the rest.
    const Json cities = collections::citiesFor(*server, server->data(), {});
    for (const Json& item : cities[0]["items"]) {
        const QString address = qText(item["imageUrl"].get<std::string>());
        // "/pictures/" is 10 characters long, so the path starts just after it:
        // "/pictures/collections/a.png" gives "collections/a.png", the form that resolve is asked
        // for.
        const QString path = address.mid(address.indexOf(QStringLiteral("/pictures/")) + 10);
        EXPECT_TRUE(server->pictures().resolve(path).has_value()) << address.toStdString();
    }
}

}  // namespace
