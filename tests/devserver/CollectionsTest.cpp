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

class DevServerCollections : public ServerTest {
protected:
    Json collectionsOf(const Player& owner, const Player& reader) {
        return profileCall(QStringLiteral("getCityCollections"), {jsonText(owner.id)}, reader.session);
    }
};

TEST_F(DevServerCollections, EveryBingoCityHasEightItemsAndOwnershipFollowsTheStore) {
    const Player ada = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player bo = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    server->store().addCollectionItem(ada.id.toLongLong(), collections::realItemId(101, 3));

    const Json reply = collectionsOf(ada, ada);
    ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
    int bingoCities = 0;
    for (const Json& lobby : server->data().lobbies)
        for (const Json& city : lobby["cities"]) {
            const std::string type = city.value("type", std::string());
            if (type == "normal" || type == "special-collection") ++bingoCities;
        }
    ASSERT_EQ(int(reply["result"].size()), bingoCities) << "the slot rooms have no collection";

    std::set<qint64> itemIds;
    for (const Json& city : reply["result"]) {
        ASSERT_EQ(city["items"].size(), std::size_t(collections::ItemsPerCity)) << city.dump();
        EXPECT_GT(city["dailyBonusTokens"].get<int>(), 0);
        int index = 0;
        for (const Json& item : city["items"]) {
            EXPECT_EQ(item["index"], ++index);
            EXPECT_TRUE(itemIds.insert(item["realItemId"].get<qint64>()).second) << "item ids are unique";
            EXPECT_GT(item["coinsPrice"].get<int>(), 0);
            EXPECT_FALSE(item["name"].get<std::string>().empty());
            EXPECT_TRUE(item["imageUrl"].get<std::string>().find("pictures/collections/") != std::string::npos);
            const bool owned = city["realCityId"] == 101 && index == 3;
            EXPECT_EQ(item["own"].get<bool>(), owned) << item.dump();
        }
    }

    // A friend reads Ada's; Bo's own are all missing.
    EXPECT_EQ(collectionsOf(ada, bo)["result"], reply["result"]);
    for (const Json& city : collectionsOf(bo, bo)["result"])
        for (const Json& item : city["items"]) EXPECT_FALSE(item["own"].get<bool>());
    EXPECT_FALSE(server->store().addCollectionItem(ada.id.toLongLong(), collections::realItemId(101, 3)))
        << "an item is owned once";
}

TEST_F(DevServerCollections, EveryItemsPictureIsServed) {
    const Json cities = collections::citiesFor(*server, server->data(), {});
    for (const Json& item : cities[0]["items"]) {
        const QString address = qText(item["imageUrl"].get<std::string>());
        const QString path = address.mid(address.indexOf(QStringLiteral("/pictures/")) + 10);
        EXPECT_TRUE(server->pictures().resolve(path).has_value()) << address.toStdString();
    }
}

}  // namespace
