/*
 * Tests the collections of prizes, billboards, gifts, inbox messages and friends on top of records
 * made by makeDTO. The records are shared pointers, so most checks compare identity, and a change
 * made through one pointer shows in the collection. The lists handed out differ in age: prizes()
 * and billboards() stay as first read, while gifts() reflects later additions. Behaviour common to
 * both friend collections is written once as typed tests, and their differing removal calls have
 * tests of their own.
 */
#include "core/models/BillboardCollection.h"
#include "core/models/DailyPrizeCollection.h"
#include "core/models/FriendsCollection.h"
#include "core/models/GiftsCollection.h"
#include "core/models/InboxCollection.h"
#include "core/models/InvitableFriendsCollection.h"
#include "core/records/BillboardDisplayDTO.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// The id goes in through the JSON the record is built from, while the name is assigned afterwards.
// A null name skips the assignment, which gives the search test a friend without one.
template <class Friend>
std::shared_ptr<Friend> friendNamed(const char* name, const char* id = "", bool selected = false) {
    auto entry = makeDTO<Friend>(Json{{"id", id}});
    if (name) entry->name = QString::fromUtf8(name);
    entry->setSelected(selected);
    return entry;
}

// Keeps the list order, so comparing the result checks the order as well as the membership.
template <class Friends>
QStringList namesOf(const Friends& friends) {
    QStringList names;
    for (const auto& entry : friends) names << entry->name;
    return names;
}

template <class Friends>
class FriendCollections : public testing::Test {};
using FriendCollectionTypes = testing::Types<FriendsCollection, InvitableFriendsCollection>;
// Registers the two types before the typed tests below; each TYPED_TEST then runs once per type,
// with TypeParam naming the collection.
TYPED_TEST_SUITE(FriendCollections, FriendCollectionTypes);
}  // namespace

TEST(DailyPrizeCollection, EachPrizeLearnsItsPositionAndThePrizeListIsKeptFromItsFirstReading) {
    DailyPrizeCollection prizes;
    // The index 7 given here is overwritten on adding: the first prize ends up with 0.
    const auto first = makeDTO<DailyPrizeDTO>(Json{{"id", 11}, {"index", 7}});
    prizes.addItem(first);
    // This reading fixes the list prizes() returns at one entry, although items() goes on to hold
    // three. Moving it below the other additions would change the count expected later.
    EXPECT_EQ(prizes.prizes().size(), 1u);
    prizes.addItem(makeDTO<DailyPrizeDTO>(Json{{"id", "12"}}));
    prizes.addItem(makeDTO<DailyPrizeDTO>(Json{{"id", 13}}));

    std::vector<qint32> indexes;
    for (const auto& prize : *prizes.items()) indexes.push_back(prize->index);
    EXPECT_EQ(indexes, (std::vector<qint32>{0, 1, 2}));
    EXPECT_EQ(prizes.prizes().size(), 1u);

    // The prize ids arrive as numbers or as texts; the lookup takes either.
    EXPECT_EQ(prizes.getItemByKey("id", "11"), first);
    EXPECT_EQ(prizes.getItemByKey("id", 12), prizes.getItemAt(1));
    EXPECT_EQ(prizes.getItemByKey("id", 14), nullptr);
}

TEST(BillboardCollection, TheBillboardListIsKeptFromItsFirstReading) {
    BillboardCollection billboards;
    // Reading an empty collection counts as the first reading too, so the billboard added next
    // shows in length() but not in billboards().
    EXPECT_TRUE(billboards.billboards().empty());
    billboards.addItem(makeDTO<BillboardDisplayDTO>(Json{{"name", "welcome"}}));
    EXPECT_TRUE(billboards.billboards().empty());
    EXPECT_EQ(billboards.length(), 1);

    // Given its list at construction, a collection has the billboard in place before the first
    // reading.
    BillboardCollection loaded(BillboardCollection::List{makeDTO<BillboardDisplayDTO>(Json{{"name", "coins"}})});
    ASSERT_EQ(loaded.billboards().size(), 1u);
    EXPECT_EQ(loaded.billboards().front()->name, "coins");
}

TEST(GiftsCollection, FindsTheFirstGiftOfAKindAndHandsOutANewListEachTime) {
    auto keys = makeDTO<GiftDTO>(Json{{"id", "k1"}});
    keys->giftType = GiftDTO::KEY_GIFT;
    auto moreKeys = makeDTO<GiftDTO>(Json{{"id", "k2"}});
    moreKeys->giftType = GiftDTO::KEY_GIFT;
    auto tokens = makeDTO<GiftDTO>(Json{{"id", "t1"}});
    tokens->giftType = GiftDTO::TOKEN_GIFT;

    GiftsCollection gifts(GiftsCollection::List{tokens});
    // Holds the list as it was with one gift; the two gifts added next appear only in a later
    // call.
    const auto before = gifts.gifts();
    gifts.addGift(keys);
    gifts.addGift(moreKeys);
    EXPECT_EQ(before.size(), 1u);
    EXPECT_EQ(gifts.gifts().size(), 3u);
    // Both key gifts match, and the one added earlier wins.
    EXPECT_EQ(gifts.getGiftByType(GiftDTO::KEY_GIFT), keys);
    EXPECT_EQ(gifts.getGiftByType(GiftDTO::TOKEN_GIFT), tokens);
    EXPECT_EQ(gifts.getGiftByType(GiftDTO::COIN_GIFT), nullptr);

    // The requestable key is set separately: it stays null although two key gifts are already in
    // the list.
    EXPECT_EQ(gifts.requestableKey(), nullptr);
    gifts.setRequestableKey(moreKeys);
    EXPECT_EQ(gifts.requestableKey(), moreKeys);
}

TEST(InboxCollection, RemovesTheVeryMessageGiven) {
    auto first = makeDTO<InboxMessageDTO>(Json{{"id", "m"}});
    // Both messages have the same id, so a removal that went by id would take the first one
    // instead of the twin.
    auto twin = makeDTO<InboxMessageDTO>(Json{{"id", "m"}});
    InboxCollection inbox;
    inbox.addMessage(first);
    inbox.addMessage(twin);
    inbox.removeMessage(twin);
    ASSERT_EQ(inbox.messages().size(), 1u);
    EXPECT_EQ(inbox.messages().front(), first);
}

TYPED_TEST(FriendCollections, SearchesNamesAsPlainTextIgnoringCase) {
    using Friend = typename TypeParam::FriendPtr::element_type;
    TypeParam friends;
    friends.addFriend(friendNamed<Friend>("anna smith"));
    friends.addFriend(friendNamed<Friend>("J. Doe"));
    friends.addFriend(friendNamed<Friend>("Jo Doe"));
    friends.addFriend(friendNamed<Friend>(nullptr));

    // Read as a pattern, "." would match any character and find "anna smith" as well. The expected
    // names also fix the order, which is that of the list.
    const std::pair<const char*, QStringList> cases[] = {
        {"SMITH", {"anna smith"}},
        {"j.", {"J. Doe"}},  // the full stop stands for itself
        {".", {"J. Doe"}},
        {"doe", {"J. Doe", "Jo Doe"}},
        {"zed", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(namesOf(friends.search(text)), expected) << text;
    // An empty text returns everyone, including the friend without a name.
    EXPECT_EQ(friends.search("").size(), 4u);
}

TYPED_TEST(FriendCollections, GathersTheTickedFriendsInOrder) {
    using Friend = typename TypeParam::FriendPtr::element_type;
    TypeParam friends;
    friends.addFriend(friendNamed<Friend>("a", "1", true));
    friends.addFriend(friendNamed<Friend>("b", "2", false));
    friends.addFriend(friendNamed<Friend>("c", "3", true));
    EXPECT_EQ(namesOf(friends.selectedFriends()), (QStringList{"a", "c"}));
    // getItemAt gives the shared record itself, and selectedFriends reads the ticks anew on each
    // call, so "b" now appears between the others.
    friends.getItemAt(1)->setSelected(true);
    EXPECT_EQ(namesOf(friends.selectedFriends()), (QStringList{"a", "b", "c"}));
}

TEST(FriendsCollection, RemovesByInGameIdOrByFacebookId) {
    // Ann carries "fb1" as her facebookId and Bob carries it as his id, so each removal call must
    // look at its own member to take the right friend.
    auto ann = friendNamed<FriendDTO>("ann", "u1");
    ann->facebookId = "fb1";
    auto bob = friendNamed<FriendDTO>("bob", "fb1");  // a social-network friend: its id is the Facebook id
    FriendsCollection friends(FriendsCollection::List{ann, bob});

    friends.removeFriendByFBId("fb1");
    EXPECT_EQ(namesOf(friends.friends()), (QStringList{"bob"}));
    // Ann is gone and Bob's facebookId was not set, so this finds nobody and leaves the list
    // alone.
    friends.removeFriendByFBId("fb1");
    friends.removeFriendById("nobody");
    EXPECT_EQ(friends.length(), 1);
    friends.removeFriendById("fb1");
    EXPECT_EQ(friends.length(), 0);
}

TEST(InvitableFriendsCollection, RemovesTheFirstFriendWithThatFacebookId) {
    InvitableFriendsCollection friends;
    friends.addFriend(friendNamed<InvitableFriendDTO>("a", "fb1"));
    // Shares its id with "a"; one call removes a single match, so "b" stays.
    friends.addFriend(friendNamed<InvitableFriendDTO>("b", "fb1"));
    friends.addFriend(friendNamed<InvitableFriendDTO>("c", "fb2"));
    friends.removeFriendBuFBId("fb1");
    EXPECT_EQ(namesOf(friends.friends()), (QStringList{"b", "c"}));
    friends.removeFriendBuFBId("none");
    EXPECT_EQ(friends.length(), 2);
}
