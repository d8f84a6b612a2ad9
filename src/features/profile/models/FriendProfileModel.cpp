/*
 * Holds the profile of the friend being viewed, filled from a user record and handed out again as
 * a map, a user record or a friend entry. The user id has a second role: isMe() is derived from
 * it, so writing the id also decides whose profile this is taken to be. The achievement model
 * below keeps the friend's list with its two counts, which are recomputed together whenever a list
 * is set.
 */
#include "features/profile/models/FriendProfileModel.h"

#include "core/records/FriendDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/UserVO.h"

namespace caldmere {

std::optional<QVariantMap> FriendProfileModel::toObject() const {
    // The key facebookUser is present but holds an invalid variant, and isQEBUser is fixed to
    // false for a friend.
    return QVariantMap{{QStringLiteral("userId"), userId_},
                       {QStringLiteral("isFacebookUser"), isFacebookUser()},
                       {QStringLiteral("isQEBUser"), false},
                       {QStringLiteral("facebookUser"), QVariant()},
                       {QStringLiteral("bingos"), bingos_},
                       {QStringLiteral("coin"), coin_},
                       {QStringLiteral("dailyTokenBonusRate"), dailyTokenBonusRate_},
                       {QStringLiteral("keys"), keys_},
                       {QStringLiteral("token"), token_},
                       {QStringLiteral("name"), name_},
                       {QStringLiteral("xp"), xp_},
                       {QStringLiteral("level"), level_}};
}

// Computed at each call, so it follows both the id here and the player's own. It is true while no
// friend is set as well as when the friend is the player.
bool FriendProfileModel::isMe() const {
    return userId_ == NO_FRIEND || (profileModel && userId_ == profileModel->userId());
}

// No flag is stored: true writes the player's id, or NO_FRIEND without a profile model, and isMe()
// reads the answer back from the id.
void FriendProfileModel::setIsMe(bool me) {
    setUserId(me ? (profileModel ? profileModel->userId() : NO_FRIEND) : QString());
}

void FriendProfileModel::parseUserVO(const UserVO& user) {
    // The id goes first, so a listener to the notices of the fields below already finds the new
    // friend's id. Fields not yet written still hold the previous friend's values at that moment.
    setUserId(user.id);
    writeBindable(name_, user.name, QStringLiteral("name"));
    writeBindable(avatarUrl_, user.avatarUrl, QStringLiteral("avatarUrl"));
    setLevel(user.level);
    setXp(user.xp);
    writeBindable(coin_, user.coins, QStringLiteral("coin"));
    writeBindable(token_, user.tokens, QStringLiteral("token"));
    writeBindable(keys_, user.keys, QStringLiteral("keys"));
    writeBindable(bingos_, user.bingos, QStringLiteral("bingos"));
    writeBindable(dailyTokenBonusRate_, user.dailyTokenBonusRate, QStringLiteral("dailyTokenBonusRate"));
    writeBindable(facebookId_, user.facebookId, QStringLiteral("facebookId"));
    writeBindable(isPlatinumSubscriber_, user.isPlatinumSubscriber, QStringLiteral("isPlatinumSubscriber"));
    // Plain assignments from here on: a change of these five raises no binding notice, so bound
    // views are not told of it.
    online_ = user.online;
    dailyCoinBonus_ = user.dailyCoinBonus;
    slotGamesPlayed_ = user.slotGamesPlayed;
    slotGamesWon_ = user.slotGamesWon;
    powerups_ = user.powerups;
}

std::shared_ptr<UserVO> FriendProfileModel::toUserVO() const {
    auto user = std::make_shared<UserVO>();
    user->id = userId_;
    user->name = name_;
    user->avatarUrl = avatarUrl_;
    user->bingos = bingos_;
    user->coins = coin_;
    user->keys = keys_;
    user->xp = xp_;
    user->level = level_;
    user->dailyTokenBonusRate = dailyTokenBonusRate_;
    user->tokens = token_;
    user->powerups = powerups_;
    user->facebookId = facebookId_;
    user->isPlatinumSubscriber = isPlatinumSubscriber_;
    user->dailyCoinBonus = dailyCoinBonus_;
    user->slotGamesPlayed = slotGamesPlayed_;
    user->slotGamesWon = slotGamesWon_;
    return user;
}

std::shared_ptr<FriendDTO> FriendProfileModel::toFriendDTO() const {
    auto friendEntry = std::make_shared<FriendDTO>();
    friendEntry->id = userId_;
    friendEntry->name = name_;
    friendEntry->avatarUrl = avatarUrl_;
    friendEntry->level = level_;
    // Fixed to false, whatever the friend's record said.
    friendEntry->canGift = false;
    friendEntry->online = online_;
    // Derived from the id, so an entry made while no friend is set is marked as the player.
    friendEntry->isMe = isMe();
    return friendEntry;
}

void FriendProfileModel::clear() {
    // The user id is left alone: it says whose collections the views read.
    writeBindable(name_, QString(), QStringLiteral("name"));
    writeBindable(avatarUrl_, QString(), QStringLiteral("avatarUrl"));
    // Level goes back to 1, while the other numbers go to 0.
    setLevel(1);
    setXp(0);
    writeBindable(coin_, 0, QStringLiteral("coin"));
    writeBindable(token_, 0, QStringLiteral("token"));
    writeBindable(keys_, 0, QStringLiteral("keys"));
    writeBindable(bingos_, 0, QStringLiteral("bingos"));
    writeBindable(dailyTokenBonusRate_, 0, QStringLiteral("dailyTokenBonusRate"));
    writeBindable(facebookId_, QString(), QStringLiteral("facebookId"));
    writeBindable(isPlatinumSubscriber_, false, QStringLiteral("isPlatinumSubscriber"));
    online_ = false;
    dailyCoinBonus_ = 0;
    slotGamesPlayed_ = 0;
    slotGamesWon_ = 0;
    powerups_.reset();
}

// Replaces the list and counts from zero, so nothing of the previous friend is added in. Four
// entries of which two are owned give count 4 and owned 2; anything but an array gives an empty
// list and 0 for both.
void FriendAchievementModel::setAllAchievements(const Json& list) {
    list_ = Json::array();
    owned_ = 0;
    if (list.is_array()) {
        for (const Json& entry : list) {
            list_.push_back(entry);
            const Json* own = jsonread::present(entry, "own");
            if (own && loose::toBoolean(*own)) ++owned_;
        }
    }
    count_ = qint32(list_.size());
}

// Leaves a null value, not the empty array that setAllAchievements() stores for a friend without
// achievements.
void FriendAchievementModel::clear() {
    list_ = Json();
    owned_ = 0;
    count_ = 0;
}

}  // namespace caldmere
