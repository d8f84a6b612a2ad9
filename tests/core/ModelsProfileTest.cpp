// The profile model: its token balance with locked tokens, its experience driving the level
// model, and its round trips through the user record.

#include "core/models/BoostsModel.h"
#include "core/models/LevelModel.h"
#include "core/models/PowerupModel.h"
#include "core/models/ProfileModel.h"
#include "core/records/FriendDTO.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/UserVO.h"
#include "framework/Context.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace caldmere;

// The fixture keeps two separate logs: notices holds the names of properties changed on the
// profile's own bindings, announced the model updates sent over the context's bus. A test can so
// tell a local property change from an update meant for the whole application.
class ModelsProfile : public ::testing::Test {
protected:
    // The mappings come before the first get, which needs them. As singletons they hand out one
    // shared object each, so the level model read by the tests is the one that the profile writes
    // to.
    ModelsProfile() {
        auto& injector = context.injector();
        injector.mapValue<Random>(std::make_shared<Random>(1));
        injector.mapSingleton<IPowerupModel, PowerupModel>();
        injector.mapSingleton<ILevelModel, LevelModel>();
        injector.mapSingleton<IBoostsModel, BoostsModel>();
        injector.mapSingleton<IProfileModel, ProfileModel>();
        profile = injector.get<IProfileModel>();
        level = injector.get<ILevelModel>();
        // The cast is unchecked and holds because IProfileModel is mapped to ProfileModel above.
        // Mapping another implementation would make it invalid.
        noticeLog = std::static_pointer_cast<ProfileModel>(profile)->bindings().on(
            PropertyChangeEvent::PROPERTY_CHANGE,
            [this](const EventPtr& e) { notices << std::static_pointer_cast<PropertyChangeEvent>(e)->property; });
        for (const QString& type : {ModelUpdateEvent::PROFILE_MODEL, ModelUpdateEvent::LEVEL_MODEL})
            updates.push_back(context.bus().on(type, [this](const EventPtr& e) { announced << e->type(); }));
    }

    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<IProfileModel> profile;
    std::shared_ptr<ILevelModel> level;
    QStringList notices;
    QStringList announced;
    Subscription noticeLog;
    std::vector<Subscription> updates;
};

TEST_F(ModelsProfile, AFreshProfile) {
    EXPECT_EQ(profile->level(), 1);
    EXPECT_EQ(profile->characterId(), 1);
    EXPECT_TRUE(profile->isFacebookUser());
    EXPECT_TRUE(profile->isFirstServiceCall());
    EXPECT_EQ(profile->coin() + profile->token() + profile->keys() + profile->bingos() + profile->xp(), 0);
    // NaN stands for a rank not known. It compares unequal even to itself, so an equality check
    // could not find it.
    EXPECT_TRUE(std::isnan(profile->achievementRank()));
    EXPECT_EQ(profile->updateEventConstant(), QStringLiteral("ModelUpdateEvent::profileModel"));
}

TEST_F(ModelsProfile, SpendingWhileTokensAreLockedKeepsTheLockedTokens) {
    // The lock is taken off when reading, not when storing. Stored 100 with 20 locked reads 80;
    // spending 10 must store 90, which reads 70. Storing the read balance less 10 would take the
    // lock off twice and lose 20 tokens on release.
    profile->setToken(100);
    profile->setLockedTokens(20);
    EXPECT_EQ(profile->token(), 80);
    profile->addTokens(-10);
    EXPECT_EQ(profile->token(), 70);
    profile->setLockedTokens(0);
    EXPECT_EQ(profile->token(), 90);

    // A write is compared with the stored balance, not with what a read gives.
    profile->setLockedTokens(20);
    notices.clear();
    profile->setToken(90);
    EXPECT_TRUE(notices.isEmpty());
    // The balance already reads 70 here, but 90 is stored, so this write is a change: it gives a
    // notice, and the new stored 70 reads 50.
    profile->setToken(70);
    EXPECT_EQ(notices, QStringList{"token"});
    EXPECT_EQ(profile->token(), 50);
    EXPECT_TRUE(announced.isEmpty());

    // Reset releases the lock, so the stored 70 can be read in full.
    profile->reset();
    EXPECT_EQ(profile->token(), 70);
}

// A balance at an end of 32 bits stays there: an amount from outside or a lock never wraps it round
// to the other sign.
TEST_F(ModelsProfile, TokensHoldAtTheEndsOfTheirRange) {
    const qint32 top = std::numeric_limits<qint32>::max(), bottom = std::numeric_limits<qint32>::min();
    // Taking 20 off the lowest value, or a lock of -20 off the highest, would leave the 32-bit
    // range; the read is held at the end instead.
    profile->setToken(bottom);
    profile->setLockedTokens(20);
    EXPECT_EQ(profile->token(), bottom);
    profile->setLockedTokens(-20);
    profile->setToken(top);
    EXPECT_EQ(profile->token(), top);
    // With no lock, the reads below show the stored balance itself, so they check that the
    // addition is held too.
    profile->setLockedTokens(0);
    profile->addTokens(top);
    EXPECT_EQ(profile->token(), top);
    profile->setToken(-10);
    profile->addTokens(bottom);
    EXPECT_EQ(profile->token(), bottom);
}

TEST_F(ModelsProfile, ExperienceMovesTheLevelModelOnlyWhenItChanges) {
    // A total of 150 lies in level 2, between the thresholds 100 and 250.
    level->setXpLevel(QList<qint32>{0, 100, 250});
    level->setTotalXP(150);
    level->updateLevel();
    profile->setXp(0);  // equal: the level model is not touched
    EXPECT_EQ(level->totalXP(), 150);
    EXPECT_TRUE(announced.isEmpty());

    // The percentage comes from the total the level model held before the write.
    profile->setXp(200);
    EXPECT_EQ(level->totalXP(), 200);
    // The old total gives (150 - 100) / (250 - 100), cut to 33. Had the new total been written
    // first, 200 would give 66.
    EXPECT_EQ(level->nextLevelPercent(), 33);
    EXPECT_EQ(announced, QStringList{ModelUpdateEvent::LEVEL_MODEL});
}

TEST_F(ModelsProfile, ResetClearsTheLoginAndKeepsTheBalances) {
    // The two balances must survive the reset. The login and session flags all start from the
    // opposite of what reset leaves, so each check shows a real change.
    profile->setCoin(500);
    profile->setKeys(4);
    profile->setHasPurchasedDuringSession(true);
    profile->setIsModelUpdateFrozen(true);
    profile->setIsFirstServiceCall(false);
    notices.clear();
    profile->setIsFacebookUser(true);  // its current value: no notice
    EXPECT_TRUE(notices.isEmpty());
    profile->reset();
    EXPECT_FALSE(profile->isFacebookUser());
    EXPECT_FALSE(profile->hasPurchasedDuringSession() || profile->isModelUpdateFrozen());
    EXPECT_TRUE(profile->isFirstServiceCall());
    EXPECT_EQ(profile->coin(), 500);
    EXPECT_EQ(profile->keys(), 4);
    EXPECT_TRUE(notices.contains(QStringLiteral("isFacebookUser")));
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(ModelsProfile, ParsesAUserRecordAndBuildsOneBack) {
    profile->setCharacterId(3);
    profile->setLockedTokens(5);
    // The id is 2^53 + 1, the first whole number a double cannot hold, so its exact text shows
    // that it did not pass through one. The record carries both "coins" and "coin" to show which
    // key counts, and gives some flags as 1 or "yes" to show that they are read loosely.
    auto user = makeVO<UserVO>(Json::parse(R"({
        "id": "9007199254740993", "name": "Ada", "avatarUrl": "http://127.0.0.1/a.png", "bingos": 7,
        "coins": 1200, "coin": 1, "keys": 3, "xp": 40, "level": 2, "dailyTokenBonusRate": 15, "tokens": 60,
        "canRequestGifts": true, "premium": 1, "isPlatinumSubscriber": false, "hasEmail": "yes",
        "slotGamesWon": 4, "powerUps": {"1010": 2}})"));
    profile->parseUserVO(*user);
    EXPECT_EQ(profile->userId(), QStringLiteral("9007199254740993"));
    EXPECT_EQ(profile->coin(), 1200);
    EXPECT_EQ(profile->token(), 55);
    EXPECT_EQ(profile->level(), 2);
    EXPECT_TRUE(profile->premium() && profile->hasEmail() && profile->canRequestGifts());
    EXPECT_TRUE(std::isnan(profile->achievementRank()));
    // The record has no character, so the one chosen before stays.
    EXPECT_EQ(profile->characterId(), 3);
    EXPECT_TRUE(profile->isFacebookUser());
    EXPECT_EQ(announced, QStringList{ModelUpdateEvent::LEVEL_MODEL});  // from the xp write alone

    context.injector().get<IPowerupModel>()->setSingleDaubCount(2);
    auto back = profile->toUserVO();
    // The built record carries the readable balance, while parsing stores what it is given.
    // Parsing this one back under the same lock of 5 would store 55 and read 50, so the round trip
    // is not neutral while tokens are locked.
    EXPECT_EQ(back->tokens, 55);  // what the player may spend
    EXPECT_EQ(back->coins, 1200);
    EXPECT_EQ(back->slotGamesWon, 4);
    EXPECT_TRUE(back->boosts.is_null());
    ASSERT_TRUE(back->powerups);
    EXPECT_EQ(back->powerups->singleDaubCount, 2);
    EXPECT_EQ(back->canGift, false);

    // The object form shows the readable balance of 55, while the text form below shows the stored
    // 60 under "_token".
    const QVariantMap object = *profile->toObject();
    EXPECT_EQ(object.value(QStringLiteral("token")).toInt(), 55);
    EXPECT_FALSE(object.value(QStringLiteral("facebookUser")).isValid());
    EXPECT_TRUE(profile->toString().contains(QStringLiteral(",\n_token=60,\n")));
}

// A record of the player that names no one (its id missing, null or empty) keeps the signed-in
// player: a profile reload with an ill-typed id left the id empty, and every later call, a
// purchase among them, went out for no player.
TEST_F(ModelsProfile, ARecordWithoutAnIdKeepsThePlayer) {
    profile->parseUserVO(*makeVO<UserVO>(Json{{"id", "100001"}, {"tokens", 5}}));
    // The first of these records moves the balance from 5 to 7, which shows that the rest of a
    // record is taken even when its id is passed over.
    for (const Json& record :
         {Json{{"tokens", 7}}, Json{{"id", nullptr}, {"tokens", 7}}, Json{{"id", ""}, {"tokens", 7}}}) {
        SCOPED_TRACE(record.dump());
        profile->parseUserVO(*makeVO<UserVO>(record));
        EXPECT_EQ(profile->userId(), QStringLiteral("100001"));
        EXPECT_EQ(profile->token(), 7);
    }
    // A numeric id does name a player: it is taken as text and replaces the current one.
    profile->parseUserVO(*makeVO<UserVO>(Json{{"id", 4711}}));
    EXPECT_EQ(profile->userId(), QStringLiteral("4711"));
}

TEST_F(ModelsProfile, ThePlayerAsAFriendsListEntry) {
    profile->setUserId(QStringLiteral("9007199254740993"));
    profile->setName(QStringLiteral("Ada"));
    std::static_pointer_cast<ProfileModel>(profile)->setAvatarUrl(QStringLiteral("http://127.0.0.1/a.png"));
    profile->setLevel(12);
    auto me = profile->toFriendDTO();
    ASSERT_TRUE(me);
    EXPECT_EQ(me->id, QStringLiteral("9007199254740993"));
    EXPECT_EQ(me->name, QStringLiteral("Ada"));
    EXPECT_EQ(me->avatarUrl, QStringLiteral("http://127.0.0.1/a.png"));
    EXPECT_EQ(me->level, 12);
    // No setter was called for this flag or the three after it; the entry supplies them itself for
    // the player's own row.
    EXPECT_TRUE(me->online);
    EXPECT_TRUE(me->isMe);
    EXPECT_FALSE(me->canGift);
    EXPECT_TRUE(me->inAppFriend);
}
