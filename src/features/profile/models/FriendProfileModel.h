/*
 * Keeps what is known of one friend in two announcing models: one for identity, level and
 * balances, one for the achievement list with its counts. User id, level and xp can be written
 * singly through writeBindable, while name, picture and balances have no setter here and
 * parseUserVO takes a whole record. The id asked for is held apart from the id shown, so the two
 * can differ.
 */
#pragma once
// The friend's profile and achievements, filled by the friend's batch each time a friend's profile
// opens. They keep the last friend's data until the next opening empties them.

#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

class FriendProfileModel : public AbstractModel, public IFriendProfileModel {
public:
    // The id userId_ starts with. It is the text "-1", not an empty string, so isEmpty() does not
    // tell that no friend is held.
    static inline const QString NO_FRIEND = QStringLiteral("-1");

    QString updateEventConstant() const override { return ModelUpdateEvent::FRIEND_PROFILE_MODEL; }
    std::optional<QVariantMap> toObject() const override;

    QString userId() const override { return userId_; }
    void setUserId(const QString& id) override { writeBindable(userId_, id, QStringLiteral("userId")); }
    QString name() const override { return name_; }
    QString avatarUrl() const override { return avatarUrl_; }
    qint32 level() const override { return level_; }
    void setLevel(qint32 level) override { writeBindable(level_, level, QStringLiteral("level")); }
    qint32 xp() const override { return xp_; }
    void setXp(qint32 xp) override { writeBindable(xp_, xp, QStringLiteral("xp")); }
    qint32 coin() const override { return coin_; }
    qint32 token() const override { return token_; }
    qint32 keys() const override { return keys_; }
    qint32 bingos() const override { return bingos_; }
    qint32 dailyTokenBonusRate() const override { return dailyTokenBonusRate_; }
    QString facebookId() const override { return facebookId_; }
    bool isPlatinumSubscriber() const override { return isPlatinumSubscriber_; }
    // True whatever facebookId_ holds, so it does not tell whether an id is present.
    bool isFacebookUser() const override { return true; }
    qint32 lockedTokens() const override { return 0; }

    bool isMe() const override;
    void setIsMe(bool me) override;

    void parseUserVO(const UserVO& user) override;
    std::shared_ptr<UserVO> toUserVO() const override;
    std::shared_ptr<FriendDTO> toFriendDTO() const override;
    void clear() override;

    QString requestedUserId() const override { return requested_; }
    // A plain store: unlike setUserId it goes through no writeBindable and leaves userId_ as it
    // is.
    void setRequestedUserId(const QString& id) override { requested_ = id; }

private:
    // This may be absent, so test it before use.
    InjectOptional<IProfileModel> profileModel;

    QString userId_ = NO_FRIEND;
    QString name_;
    QString avatarUrl_;
    qint32 level_ = 1;
    qint32 xp_ = 0;
    qint32 coin_ = 0;
    qint32 token_ = 0;
    qint32 keys_ = 0;
    qint32 bingos_ = 0;
    qint32 dailyTokenBonusRate_ = 0;
    QString facebookId_;
    bool isPlatinumSubscriber_ = false;
    bool online_ = false;
    qint32 dailyCoinBonus_ = 0;
    qint32 slotGamesPlayed_ = 0;
    qint32 slotGamesWon_ = 0;
    std::shared_ptr<PowerUpsDTO> powerups_;
    QString requested_;
};

class FriendAchievementModel : public AbstractModel, public IFriendAchievementModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::FRIEND_ACHIEVEMENT_MODEL; }

    // Hands out the member itself, not a copy. A caller that needs the list after the next
    // setAllAchievements or clear must copy it.
    const Json& allAchievements() const override { return list_; }
    void setAllAchievements(const Json& list) override;
    qint32 achievementOwnedCount() const override { return owned_; }
    qint32 achievementCount() const override { return count_; }
    void clear() override;

private:
    Json list_;
    // Both counts are stored beside list_ and read without walking it, so whatever changes the
    // list must renew them too.
    qint32 owned_ = 0;
    qint32 count_ = 0;
};

}  // namespace caldmere
