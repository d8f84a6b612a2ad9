/*
 * The doubles record calls in public fields that a test reads afterwards, and they answer the rest
 * of their interfaces with empty values or do nothing. The builder functions turn a few short
 * arguments into message-shaped JSON, which makeDTO, AchievementReceivedDTO::fromMessage or the
 * lobby's own parseResult then reads, so a test goes through the same parsing as a message of that
 * shape. The builders are inline because they are defined in a header that several test sources
 * may include.
 */
#pragma once
// What the level-up and achievement tests add to the end-of-game fixture: the rooms of a lobby,
// level-up and achievement records as the channel brings them, a catalogue that counts what it is
// told, and a Facebook service that counts level-up posts.

#include "EndOfGameFixture.h"

#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/ILobbyModel.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/LevelUpDTO.h"

namespace caldmere::testing {

// It reports itself valid from the start although it holds no achievement data, so a caller that
// checks isValid first still goes on to addAchievement.
class CountingCatalogue : public IAchievementModel {
public:
    // Achievement numbers in order of arrival, repeats kept: adding 3, 1 and 3 leaves {3, 1, 3}.
    std::vector<qint32> recorded;
    // Counts dispatchModelUpdated calls alone; addAchievement leaves it as it is, so a test can
    // tell recording from announcing.
    int announced = 0;

    QString updateEventConstant() const override { return QString(); }
    bool isValid() const override { return true; }
    void dispatchModelUpdated() override { ++announced; }
    QString toString() const override { return QString(); }
    std::optional<QVariantMap> toObject() const override { return std::nullopt; }
    qint32 achievementCount() const override { return 0; }
    void setAchievementCount(qint32) override {}
    // Follows what was recorded, not the setter, which drops its value. Repeats count too, so {3,
    // 1, 3} gives 3.
    qint32 achievementOwnedCount() const override { return qint32(recorded.size()); }
    void setAchievementOwnedCount(qint32) override {}
    Json totalAchievements() const override { return nullptr; }
    void setTotalAchievements(const Json&) override {}
    QImage getAssetFor(const QString&) const override { return {}; }
    QImage getAssetForAchievementNumber(qint32) const override { return {}; }
    // The pointer is read at once, so it must not be null. The answer is true for a repeat as
    // well.
    bool addAchievement(const std::shared_ptr<AchievementDTO>& achievement) override {
        recorded.push_back(achievement->number);
        return true;
    }
    // Null even for a number that was added; only recorded shows what arrived.
    std::shared_ptr<AchievementDTO> getAchievementByNumber(qint32) const override { return nullptr; }
};

class CountingFacebook : public IFacebookService {
public:
    // One entry for each post in calling order, so posting the same level twice shows as two
    // entries.
    std::vector<qint32> levelPosts;

    void postLevelup(qint32 level) override { levelPosts.push_back(level); }
    void opengraphBingo(const std::vector<qint32>&) override {}
    // The handler is dropped without being called, as in the other methods here that take one, so
    // nothing that waits for its answer will go on.
    void getFriendsList(ResultHandler) override {}
    void onOpengraphBingo(const Json&) override {}
    void onFeedpostLevelup(const Json&) override {}
    void onOpengraphLevelup(const Json&) override {}
    void reportCollectedDailyBonus() override {}
    void onReportCollectedDailyBonus(const Json&) override {}
    void visitUnlockCityOG(qint32) override {}
    void onVisitUnlockCityOG(const Json&) override {}
    void earnCollectionItemOG(qint32, qint32, const QString&, const QString&) override {}
    void earnCollectionItem(qint32) override {}
    void onEarnCollectionItemOG(const Json&) override {}
    void reportScore(qint32) override {}
    void onReportScore(const Json&) override {}
    void reportAchievements(const Json&) override {}
    void onReportAchievements(const Json&) override {}
    void winnerOpenGraph(qint32) override {}
    void winnerFeedPost(qint32) override {}
    void inviteFriends(const QString&, ResultHandler) override {}
    void sendGift(const QString&, const QString&, const QString&, ResultHandler) override {}
    void requestGift(const std::shared_ptr<FacebookFeedpostDTO>&, ResultHandler) override {}
    void shareVerse(const std::shared_ptr<StoryDTO>&, ResultHandler) override {}
    void dpgOpenGraph(const QString&) override {}
    void triggerVideoAd() override {}
    void triggerInterstitial() override {}
    void fireVelkaEvent(const QString&, const Json&) override {}
    void getPermissions(ResultHandler) override {}
    void askFriendsPermissions(GrantHandler) override {}
};

// A level-up message's record: the level, its award and the player after it.
inline std::shared_ptr<LevelUpDTO> levelUp(qint32 level, qint32 coins = 500, qint32 tokens = 6) {
    // The xp follows from the level: levelUp(6) gives xp 600, an award of 500 coins and 6 tokens,
    // and a user at level 6. The user's 4321 coins are fixed and do not add up with the award.
    return makeDTO<LevelUpDTO>(Json{{"level", {{"number", level}, {"xp", level * 100}}},
                                    {"award", {{"coins", coins}, {"tokens", tokens}}},
                                    {"user", {{"coins", 4321}, {"level", level}}}});
}

// An achievement message's record.
inline std::shared_ptr<AchievementReceivedDTO> achievement(qint32 number, Json oneTime, Json daily = Json::object(),
                                                           double rank = 0.5) {
    // The rank belongs to the user part, beside the achievement and not inside it. Both awards are
    // taken by value and moved in.
    return AchievementReceivedDTO::fromMessage(Json{{"achievement",
                                                     {{"number", number},
                                                      {"name", "Achievement " + std::to_string(number)},
                                                      {"description", "What was done"},
                                                      {"oneTimeAward", std::move(oneTime)},
                                                      {"dailyAward", std::move(daily)}}},
                                                    {"user", {{"achievementRank", rank}}}});
}

// One normal lobby of rooms: each {realId, level} plus options.
inline void rooms(ILobbyModel& lobby, const Json& cities) {
    Json list = Json::array();
    for (const Json& city : cities) {
        // Defaults come first so that update can overwrite them with the city's own values. Each
        // city must have a realId, since it is read here without a check. {realId 101, level 1,
        // unlocked true} ends as id 101, unlocked, named "Room101", with the key "paris".
        Json room = {{"id", city["realId"]}, {"type", "normal"}, {"unlocked", false}, {"isComingSoon", false}};
        room.update(city);
        if (!room.contains("name")) room["name"] = "Room" + std::to_string(city["realId"].get<int>());
        if (!room.contains("key")) room["key"] = "paris";
        list.push_back(room);
    }
    // The outer Json::array keeps the single lobby inside a list.
    lobby.parseResult(Json::array({Json{{"key", "bingo-normal"}, {"cities", std::move(list)}}}));
}

}  // namespace caldmere::testing
