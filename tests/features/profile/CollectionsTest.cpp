// The city collections: the player's result at login fills the player's model and the flat
// catalogue with the same records, so a bought or won item counts everywhere; a friend's result
// fills the friend's model alone; a result before the lobbies waits for them.

#include "ProfileFixture.h"

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/ServiceResultEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "features/profile/models/CollectionModel.h"
#include "framework/Injector.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Builds server-shaped JSON for cities and their items, then checks which model each record ends
// up in. The first test feeds records straight into a CollectionModel. The others sign in a guest,
// whose login has already filled the player's model and the catalogue, and two of them dispatch
// FRIEND_COLLECTIONS_LOADED on the bus to reach the friend's model. Lookups go by city id and
// index, joined in the dictionary as "12_4".
Json item(int index, bool own = false, qint64 realItemId = 0) {
    return {{"itemId", index + 40},
            {"index", index},
            {"imageUrl", "http://pictures/item.png"},
            {"realItemId", realItemId ? realItemId : 1200 + index},
            {"coinsPrice", 100 * index},
            {"name", "Item " + std::to_string(index)},
            {"description", "A souvenir"},
            {"inShop", true},
            {"own", own}};
}
// The two city ids differ by 1000 on purpose: city(101, ...) carries cityId 1101, so a lookup
// under "101" succeeds only when records are keyed by realCityId.
Json city(qint64 realCityId, Json items, int bonus = 3) {
    return {{"cityId", realCityId + 1000},
            {"realCityId", realCityId},
            {"dailyBonusTokens", bonus},
            {"items", std::move(items)}};
}

TEST(ProfileCollections, KeysCountsAndGapsOfOneCity) {
    Injector injector;
    injector.mapValue<Bus>(std::make_shared<Bus>());
    Injector::Scope scope(injector);
    CollectionModel model;
    // Indexes 1, 2 and 4 leave a hole at 3, and only 2 is owned. The total is therefore 2, with 1
    // owned and 1 missing, while item 4 can still be reached by its key.
    for (int index : {1, 2, 4}) {
        auto record = makeDTO<CollectionItemDTO>(item(index, index == 2));
        // The item's JSON names no city, so the id is set by hand before the record is added; the
        // key "12_4" is made from it.
        record->realCityId = QStringLiteral("12");
        model.addCollectionItem(record);
    }
    ASSERT_TRUE(model.getCollectionItem(QStringLiteral("12"), 4));
    EXPECT_EQ(model.collectionDict().count(QStringLiteral("12_4")), 1u);
    EXPECT_EQ(model.totalCollectionAmount(QStringLiteral("12")), 2) << "the count stops at the first gap";
    EXPECT_EQ(model.ownedCollectionCount(QStringLiteral("12")), 1);
    EXPECT_EQ(model.missingCollectionCount(QStringLiteral("12")), 1);
    EXPECT_FALSE(model.isCollectionCompete(QStringLiteral("12")));
    // The lookup goes by realItemId, which item() sets to 1200 + 2 here, not by itemId, which is
    // 42 for the same record. An unknown id gives null.
    EXPECT_EQ(model.getCollectionItemById(1202)->index, 2);
    EXPECT_EQ(model.getCollectionItemById(999), nullptr);
    model.reset();
    EXPECT_EQ(model.ownedCollectionCount(QStringLiteral("12")), 0);
    EXPECT_EQ(model.collectionDict().size(), 3u) << "reset keeps the records";

    FriendCollectionModel friends;
    // The friend's model takes the call but keeps nothing, so bonuses() stays without a value.
    friends.setBonuses({{QStringLiteral("12"), 4}});
    EXPECT_FALSE(friends.bonuses().has_value());
}

TEST(ProfileCollections, ThePlayersResultAtLoginFillsModelCatalogueAndBonuses) {
    SignedIn f;
    auto collections = f.get<ICollectionModel>();
    auto configuration = f.get<IConfigurationModel>();
    ASSERT_FALSE(collections->collectionDict().empty()) << "the dev server sent the player's collections";
    // The count stops at the first missing index, so 8 also says that indexes 1 to 8 of this city
    // are all there.
    EXPECT_EQ(collections->totalCollectionAmount(QStringLiteral("101")), 8);
    EXPECT_EQ(collections->ownedCollectionCount(QStringLiteral("101")), 0);
    EXPECT_EQ(int(configuration->cityCollection().size()), int(collections->collectionDict().size()));
    ASSERT_TRUE(collections->bonuses().has_value());
    EXPECT_GT(collections->bonuses()->at(QStringLiteral("101")), 0);

    // An item won or bought changes the one record the catalogue and the model share.
    auto won = collections->getCollectionItem(QStringLiteral("101"), 3);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->price, 1000);
    EXPECT_EQ(won->cityId, QStringLiteral("101"));
    won->setOwned(true);
    // The guest starts with nothing owned, so the 1 expected below can come only from the
    // setOwned() call. If the catalogue held copies, the count would stay 0.
    int ownedInCatalogue = 0;
    for (const auto& entry : configuration->cityCollection()) ownedInCatalogue += entry->owned ? 1 : 0;
    EXPECT_EQ(ownedInCatalogue, 1);
    f.expectNoProblems();
}

TEST(ProfileCollections, AFriendsResultFillsOnlyTheFriendsModel) {
    SignedIn f;
    auto collections = f.get<ICollectionModel>();
    auto friends = f.get<IFriendCollectionModel>();
    auto configuration = f.get<IConfigurationModel>();
    // The catalogue and the bonuses are copied here, so later changes in the models cannot reach
    // them. The catalogue's entries are pointers, so comparing it afterwards tells whether the
    // same records are still there; their contents are not compared.
    const auto catalogueBefore = configuration->cityCollection();
    const auto bonusesBefore = *collections->bonuses();
    const auto mine = collections->getCollectionItem(QStringLiteral("101"), 1);
    ASSERT_TRUE(mine);

    // The first friend owns 101_1, 101_2 and 102_1; the second sends only 101_1, not owned. The
    // results merge by key, so just that one changes. The bonus of 99 would show up in the
    // player's bonuses if a friend's result reached them.
    const Json first = Json::array({city(101, {item(1, true), item(2, true)}, 99), city(102, {item(1, true)})});
    f.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED, first));
    const Json second = Json::array({city(101, {item(1, false)})});
    f.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED, second));

    EXPECT_FALSE(friends->getCollectionItem(QStringLiteral("101"), 1)->owned) << "the second friend's record";
    EXPECT_TRUE(friends->getCollectionItem(QStringLiteral("101"), 2)->owned) << "a key the second lacked stays";
    EXPECT_TRUE(friends->getCollectionItem(QStringLiteral("102"), 1)->owned);
    // The friend's record has the same key, 101_1, as the player's. Getting the same pointer back
    // shows that the player's record was not replaced.
    EXPECT_EQ(collections->getCollectionItem(QStringLiteral("101"), 1), mine);
    EXPECT_FALSE(mine->owned);
    EXPECT_EQ(configuration->cityCollection(), catalogueBefore);
    EXPECT_EQ(*collections->bonuses(), bonusesBefore);
    f.expectNoProblems();
}

TEST(ProfileCollections, AResultBeforeTheLobbiesWaitsForThemAndItemsOfUnknownCitiesAreNotStored) {
    SignedIn f;
    auto lobbies = f.get<ILobbyModel>();
    auto friends = f.get<IFriendCollectionModel>();
    // No lobbies known: the friend's result is held.
    auto rooms = lobbies->allCities();
    // allCities() hands out the model's own container, so this empties the model, while the copy
    // in rooms survives for the restore below.
    lobbies->allCities().clear();
    // City 777 has no room. Its item gets a real id of its own because item(1) would otherwise
    // give both cities the same 1201.
    const Json result = Json::array({city(103, {item(1, true)}), city(777, {item(1, true, 77701)})});
    f.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::FRIEND_COLLECTIONS_LOADED, result));
    EXPECT_EQ(friends->getCollectionItem(QStringLiteral("103"), 1), nullptr);

    // The lobbies come: the result is processed; a city without a room keeps no item.
    lobbies->allCities() = rooms;
    // This event releases the held result. The rooms must be back first, since they decide that
    // the item of 103 is stored and that of 777 is dropped.
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS, qint32(1)));
    ASSERT_TRUE(friends->getCollectionItem(QStringLiteral("103"), 1));
    EXPECT_TRUE(friends->getCollectionItem(QStringLiteral("103"), 1)->owned);
    EXPECT_EQ(friends->getCollectionItem(QStringLiteral("777"), 1), nullptr);
    f.expectNoProblems();
}

}  // namespace
