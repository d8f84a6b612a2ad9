/*
 * Holds the player's state in private fields that the inline getters return as they stand, except
 * the token count, which is worked out on each read. Single values come in through the setters; a
 * whole user record comes in through parseUserVO, and toUserVO and toFriendDTO hand records out.
 * Token reads depend on two fields, the stored balance and the locked amount, so a change to
 * either alters what readers see.
 */
#pragma once
// The signed-in player's profile. Every writer changes what it needs and then announces the
// model once; no write announces by itself.

#include "core/contracts/IBoostsModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/records/Json.h"

#include <limits>

namespace caldmere {

// The AbstractModel base is what lets an instance be passed to writeProperty, which calls
// dispatchModelUpdated() and bindings() on it.
class ProfileModel : public AbstractModel, public IProfileModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::PROFILE_MODEL; }
    QString toString() const override;
    std::optional<QVariantMap> toObject() const override;

    qint32 playedGamesAmount() const override { return playedGamesAmount_; }
    void setPlayedGamesAmount(qint32 value) override;
    double achievementRank() const override { return achievementRank_; }
    void setAchievementRank(double value) override;
    qint32 xp() const override { return xp_; }
    void setXp(qint32 value) override;
    QString userId() const override { return userId_; }
    void setUserId(const QString& value) override;
    bool isFacebookUser() const override { return isFacebookUser_; }
    void setIsFacebookUser(bool value) override;
    bool isQEBUser() const override { return isQEBUser_; }
    void setIsQEBUser(bool value) override;
    bool isZurvoUser() const override { return isZurvoUser_; }
    void setIsZurvoUser(bool value) override;
    bool isTavloUser() const override { return isTavloUser_; }
    void setIsTavloUser(bool value) override;
    bool hasThirdPartyProfile() const override { return hasThirdPartyProfile_; }
    void setHasThirdPartyProfile(bool value) override;
    // Returns a reference to the member, not a copy: a caller that keeps it sees later writes and
    // must not outlive the model.
    const Json& facebookUser() const override { return facebookUser_; }
    void setFacebookUser(const Json& value) override;
    qint32 bingos() const override { return bingos_; }
    void setBingos(qint32 value) override;
    qint32 coin() const override { return coin_; }
    void setCoin(qint32 value) override;
    qint32 dailyTokenBonusRate() const override { return dailyTokenBonusRate_; }
    void setDailyTokenBonusRate(qint32 value) override;
    qint32 keys() const override { return keys_; }
    void setKeys(qint32 value) override;
    // The subtraction runs in 64 bits because two 32-bit operands of opposite sign could overflow;
    // the result is then brought back to 32 bits. A stored 500 with 120 locked reads as 380. There
    // is no floor at zero: 500 with 600 locked reads as -100.
    qint32 token() const override { return loose::clampToInt32(qint64(storedToken_) - lockedTokens_); }
    void setToken(qint32 value) override;
    void addTokens(qint32 amount) override;
    QString name() const override { return name_; }
    void setName(const QString& value) override;
    qint32 level() const override { return level_; }
    void setLevel(qint32 value) override;
    bool canRequestGifts() const override { return canRequestGifts_; }
    void setCanRequestGifts(bool value) override;
    qint32 characterId() const override { return characterId_; }
    void setCharacterId(qint32 value) override;
    bool premium() const override { return premium_; }
    void setPremium(bool value) override;
    bool isPlatinumSubscriber() const override { return isPlatinumSubscriber_; }
    void setIsPlatinumSubscriber(bool value) override;
    QString avatarUrl() const override { return avatarUrl_; }
    void setAvatarUrl(const QString& value);
    bool isFirstServiceCall() const override { return isFirstServiceCall_; }
    void setIsFirstServiceCall(bool value) override;
    bool isModelUpdateFrozen() const override { return isModelUpdateFrozen_; }
    void setIsModelUpdateFrozen(bool value) override;
    bool hasEmail() const override { return hasEmail_; }
    void setHasEmail(bool value) override;
    bool hasPurchasedDuringSession() const override { return hasPurchasedDuringSession_; }
    void setHasPurchasedDuringSession(bool value) override;
    bool isInitialized() const override { return isInitialized_; }
    void setIsInitialized(bool value) override;
    // No getter for the locked amount is declared here; its effect shows in token().
    void setLockedTokens(qint32 value) override;

    void parseUserVO(const UserVO& user) override;
    std::shared_ptr<FriendDTO> toFriendDTO() const override;
    std::shared_ptr<UserVO> toUserVO() const override;
    void reset() override;

private:
    Inject<IPowerupModel> powerUpsModel;
    Inject<ILevelModel> levelModel;
    Inject<IBoostsModel> boostsModel;

    qint32 playedGamesAmount_ = 0;
    // NaN means no rank yet, so test it with std::isnan: NaN equals nothing, not even itself. For
    // the same reason an equality check such as the one in writeProperty takes NaN written over
    // NaN as a change.
    double achievementRank_ = std::numeric_limits<double>::quiet_NaN();
    qint32 xp_ = 0;
    QString userId_;
    // Starts true, unlike the other account flags, so a model not yet filled reports a Facebook
    // user.
    bool isFacebookUser_ = true;
    bool isQEBUser_ = false;
    bool isZurvoUser_ = false;
    bool isTavloUser_ = false;
    bool hasThirdPartyProfile_ = false;
    // Starts as JSON null, not as an empty object, so check the type before looking up members.
    Json facebookUser_;
    qint32 bingos_ = 0;
    qint32 coin_ = 0;
    qint32 dailyTokenBonusRate_ = 0;
    qint32 keys_ = 0;
    // The balance the server reported; reads subtract the locked tokens from it.
    qint32 storedToken_ = 0;
    // Kept apart from the stored balance so that locking and unlocking need not alter the figure
    // from the server.
    qint32 lockedTokens_ = 0;
    QString name_;
    // Starts at 1, as characterId_ does, so this field alone cannot tell an unfilled model from a
    // real level 1 player.
    qint32 level_ = 1;
    bool canRequestGifts_ = false;
    qint32 characterId_ = 1;
    bool premium_ = false;
    bool isPlatinumSubscriber_ = false;
    QString avatarUrl_;
    bool isFirstServiceCall_ = true;
    bool isModelUpdateFrozen_ = false;
    bool hasEmail_ = false;
    bool hasPurchasedDuringSession_ = false;
    bool isInitialized_ = false;
    // Kept only to be handed back to the profile screens.
    qint32 dailyCoinBonus_ = 0;
    qint32 slotGamesPlayed_ = 0;
    qint32 slotGamesWon_ = 0;
    qint32 classicSlotBigWins_ = 0;
    qint32 classicSlotGamesPlayed_ = 0;
};

}  // namespace caldmere
