/*
 * Reads users, sessions, friends, gifts, inbox messages and posts from JSON and checks their
 * fields, their change notices and their text forms. Two results are worked out instead of copied:
 * isMe() compares a user's id with the signed-in id held by Model, and a gift's kind is derived
 * from its items. Model is shared by the whole process, so the test that sets the signed-in id
 * resets it at the end. The other tests touch only records of their own.
 */
#include "core/records/FacebookFeedpostDTO.h"
#include "core/records/InboxMessageDTO.h"
#include "core/records/InvitableFriendDTO.h"
#include "core/records/SessionDTO.h"
#include "core/records/StoryDTO.h"
#include "core/records/UserDTO.h"
#include "core/util/Model.h"

#include <gtest/gtest.h>

using namespace caldmere;

TEST(RecordsSocial, UserFromTheLoginResult) {
    auto user = makeDTO<UserDTO>(Json::parse(R"({
        "id": 1234567890123, "name": "Ann Lee", "facebookId": "10001", "token": 5, "tokens": "40",
        "coin": 7, "coins": 900, "xp": 1.9, "level": 3, "online": "false", "avatarId": "4",
        "displayName": "Ann", "isPlatinumSubscriber": 1, "qebId": null, "avatar": "unkept"})"));
    // The id is larger than 32 bits and is kept as text with all its digits.
    EXPECT_EQ(user->id, QStringLiteral("1234567890123"));
    EXPECT_EQ(user->facebookId, "10001");
    // qebId was sent as null and zurvoId not at all, and both read as JSON null, so the two cases
    // cannot be told apart here.
    EXPECT_TRUE(user->qebId.is_null());
    EXPECT_TRUE(user->zurvoId.is_null());
    // token and tokens are separate fields, as are coin and coins; neither fills in for the other
    // when both are sent.
    EXPECT_EQ(user->token, 5);
    EXPECT_EQ(user->tokens, 40);
    EXPECT_EQ(user->coin, 7);
    EXPECT_EQ(user->coins, 900);
    EXPECT_EQ(user->xp, 1);
    EXPECT_TRUE(user->online);  // any non-empty text is true
    EXPECT_EQ(user->avatarId, 4);
    EXPECT_TRUE(user->isPlatinumSubscriber);
    EXPECT_TRUE(user->splitKey.isNull());
}

TEST(RecordsSocial, IsMeComparesIdsAsText) {
    struct Case {
        Json id;
        QString signedIn;
        bool isMe;
    };
    // The first id is a floating-point number and must turn into text without a fraction or
    // exponent, or it would not match the signed-in one.
    const Case cases[] = {
        {1234567890123.0, QStringLiteral("1234567890123"), true},
        {"77", QStringLiteral("77"), true},
        {"77", QStringLiteral("78"), false},
        {nullptr, QString(), true},  // two absent ids
        {nullptr, QStringLiteral("77"), false},
        {"", QString(), false},
    };
    for (const auto& c : cases) {
        Model::setUserId(c.signedIn);
        // A null in the table stands for an absent id, so the source is built without the "id" key
        // instead of with a null value.
        const Json source = c.id.is_null() ? Json{{"name", "x"}} : Json{{"id", c.id}};
        EXPECT_EQ(makeDTO<UserDTO>(source)->isMe(), c.isMe) << c.id.dump();
    }
    // Without this the signed-in id of these cases would stay in Model for tests that run later in
    // the same process.
    Model::resetForTesting();
}

TEST(RecordsSocial, SessionTextFormLeavesOutTheSessionIdAndToken) {
    auto session = makeDTO<SessionDTO>(nullptr);
    // Fields that are not set are written as the word null.
    EXPECT_EQ(session->toString(), QStringLiteral("SessionDTO{userId=null,fbId=null,user=null}"));
    session->setSessionId(QStringLiteral("s3cr3t-session"));
    session->setFbSessionId(QStringLiteral("EAAGtoken"));
    session->setUserId(QStringLiteral("77"));
    session->setFbId(QStringLiteral("10001"));
    const QString text = session->toString();
    EXPECT_EQ(text, QStringLiteral("SessionDTO{userId=77,fbId=10001,user=null}"));
    // The text is searched for a part of each value, so even a shortened session id or token in it
    // would fail the test.
    EXPECT_FALSE(text.contains(QStringLiteral("s3cr3t")));
    EXPECT_FALSE(text.contains(QStringLiteral("EAAG")));

    // No key map: a user object from the server is skipped.
    auto fromServer = makeDTO<SessionDTO>(Json{{"sessionId", "abc"}, {"user", {{"id", "1"}}}});
    EXPECT_EQ(fromServer->sessionId, QStringLiteral("abc"));
    EXPECT_FALSE(fromServer->user);
}

TEST(RecordsSocial, SessionFieldsAnnounceTheirChanges) {
    auto session = makeDTO<SessionDTO>(nullptr);
    std::vector<std::pair<QString, QVariant>> notices;
    auto listening =
        session->onPropertyChange([&](const PropertyChangeEvent& e) { notices.emplace_back(e.property, e.newValue); });
    session->setUserId(QStringLiteral("77"));
    session->setUserId(QStringLiteral("77"));
    session->setFbId(QStringLiteral("9"));
    // Three calls but two notices, since the second setUserId repeats the value. ASSERT is needed
    // because the lines below index into the list.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].first, QStringLiteral("userId"));
    EXPECT_EQ(notices[0].second.toString(), QStringLiteral("77"));
    EXPECT_EQ(notices[1].first, QStringLiteral("fbId"));
}

TEST(RecordsSocial, FriendRecordsOfBothIdentities) {
    auto inApp = makeDTO<FriendDTO>(Json::parse(R"({
        "id": "u5", "facebookId": "10005", "name": "Bo", "displayName": "B.", "avatarUrl": "https://pic/5",
        "level": "12", "online": true, "inAppFriend": false, "canGift": true})"));
    // The source says false, but a FriendDTO is an in-app friend whatever the message claims; only
    // setInAppFriend, used further down, changes it.
    EXPECT_TRUE(inApp->inAppFriend);
    EXPECT_EQ(inApp->level, 12);
    EXPECT_EQ(inApp->pic_square(), QStringLiteral("https://pic/5"));
    EXPECT_TRUE(inApp->canGift);
    EXPECT_TRUE(makeDTO<FriendDTO>(nullptr)->inAppFriend);

    const Json social = Json::parse(R"({"id": "10006", "name": "Cy", "avatarUrl": "https://pic/6", "canGift": 1})");
    // One source read as three types: the type decides how the friend is treated, not the data. As
    // FriendDTO the "id" is not taken for a facebookId, which stays null.
    auto asSocial = makeDTO<SocialNetworkFriendDTO>(social);
    auto asInvitable = makeDTO<InvitableFriendDTO>(social);
    auto asFriend = makeDTO<FriendDTO>(social);
    EXPECT_FALSE(asSocial->inAppFriend);
    EXPECT_EQ(asInvitable->pic_square(), QStringLiteral("https://pic/6"));
    EXPECT_FALSE(asInvitable->invited);
    EXPECT_TRUE(asFriend->facebookId.isNull());
    asFriend->setInAppFriend(false);
    EXPECT_FALSE(asFriend->inAppFriend);

    // Both serve the invitation and gift list entries, whose taps tick them.
    int notices = 0;
    auto listening = asInvitable->onPropertyChange([&](const PropertyChangeEvent&) { ++notices; });
    // The list holds plain pointers to the interface; the records above still own the objects and
    // outlive the loop.
    for (IFriendIR* entry : std::initializer_list<IFriendIR*>{asInvitable.get(), inApp.get()}) {
        entry->setSelected(true);
        entry->setSelected(true);
        EXPECT_TRUE(entry->isSelected());
    }
    // Only asInvitable has a listener, and of its two identical calls just the first is a change.
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(inApp->selected);
    EXPECT_EQ(static_cast<IFriendIR&>(*asInvitable).friendName(), QStringLiteral("Cy"));
}

TEST(RecordsSocial, GiftKindsComeFromItems) {
    // The presence of a key decides, not its amount: tokens win over coins even at 0, and powerUps
    // win over keys. A "giftType" that was sent counts only when there are no "items"; next to
    // items of an unknown kind it is ignored and the kind stays empty.
    const std::pair<const char*, QString> cases[] = {
        {R"({"items": {"coins": 5, "tokens": 0}})", GiftDTO::TOKEN_GIFT},
        {R"({"items": {"coins": 5}})", GiftDTO::COIN_GIFT},
        {R"({"items": {"keys": 1, "powerUps": 2}})", GiftDTO::POWERUP_GIFT},
        {R"({"items": {}})", QStringLiteral("")},
        {R"({"items": {"gems": 3}, "giftType": "tokens"})", QStringLiteral("")},
        {R"({"giftType": "keys"})", GiftDTO::KEY_GIFT},
        {R"({"name": "x"})", QStringLiteral("")},
    };
    for (const auto& [source, kind] : cases) {
        auto gift = makeDTO<GiftDTO>(Json::parse(source));
        EXPECT_EQ(gift->giftType, kind) << source;
        // QString treats null and empty as equal in a comparison, so the check above cannot tell
        // them apart and this one is needed.
        EXPECT_FALSE(gift->giftType.isNull()) << source;
    }
    auto coins = makeDTO<GiftDTO>(Json::parse(R"({"items": {"coins": 250}})"));
    EXPECT_EQ(coins->amount(), 250);
}

TEST(RecordsSocial, InboxMessageNestsItsGiftThankYouGiftAndSender) {
    auto message = makeDTO<InboxMessageDTO>(Json::parse(R"({
        "id": "m1", "type": "received-gift", "text": "A gift!", "giftId": 88, "canGift": true,
        "sender": {"id": "u5", "facebookId": "10005", "name": "Bo"},
        "gift": {"id": "g1", "items": {"tokens": 5}, "canGiftBack": true, "effect": "1012",
                 "thankYouGift": {"id": "g2", "items": {"coins": 100},
                                  "thankYouGift": {"id": "g3", "items": {"keys": 1}}}}})"));
    EXPECT_EQ(message->type, InboxMessageDTO::TYPE_RECEIVED_GIFT);
    EXPECT_EQ(message->giftId, QStringLiteral("88"));
    ASSERT_TRUE(message->senderDTO);
    EXPECT_EQ(message->senderDTO->facebookId, QStringLiteral("10005"));
    // The sender is built as a FriendDTO, which makes it an in-app friend without the message
    // saying so.
    EXPECT_TRUE(message->senderDTO->inAppFriend);
    const auto& gift = message->giftDTO;
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->giftType, GiftDTO::TOKEN_GIFT);
    EXPECT_EQ(gift->effect, 1012);
    // A thank-you gift is a gift record of its own, so the nesting goes as deep as the message
    // does, and each level derives its kind from its own items: tokens, then coins, then keys.
    ASSERT_TRUE(gift->thankYouGiftDTO);
    EXPECT_EQ(gift->thankYouGiftDTO->giftType, GiftDTO::COIN_GIFT);
    ASSERT_TRUE(gift->thankYouGiftDTO->thankYouGiftDTO);
    EXPECT_EQ(gift->thankYouGiftDTO->thankYouGiftDTO->giftType, GiftDTO::KEY_GIFT);

    // A null gift and a missing sender both leave empty pointers, so code that shows a message has
    // to check them.
    auto bare = makeDTO<InboxMessageDTO>(Json{{"id", "m2"}, {"gift", nullptr}});
    EXPECT_FALSE(bare->giftDTO);
    EXPECT_FALSE(bare->senderDTO);
}

TEST(RecordsSocial, FeedpostAndStoryTexts) {
    auto post = makeDTO<FacebookFeedpostDTO>(
        Json{{"name", "Help!"}, {"link", "https://x"}, {"button_text", "Send"}, {"recipient_rewards_left", 3}});
    EXPECT_EQ(post->name, QStringLiteral("Help!"));
    EXPECT_EQ(post->button_text, QStringLiteral("Send"));
    // A count sent as a number is kept as text in this record.
    EXPECT_EQ(post->recipient_rewards_left, QStringLiteral("3"));
    EXPECT_TRUE(post->caption.isNull());
    auto story = makeDTO<StoryDTO>(nullptr);
    // A story's title starts out empty but not null, while its id starts out null, so a test for
    // null gives different answers for the two.
    EXPECT_FALSE(story->title.isNull());
    EXPECT_TRUE(story->title.isEmpty());
    EXPECT_TRUE(story->id.isNull());
}
