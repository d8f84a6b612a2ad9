#pragma once
// The signed-in player as the client knows it: identity, login kind, balances, experience and
// level, premium and subscription flags and the flags that steer the current login.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <memory>

namespace caldmere {

class FriendDTO;
class UserVO;

class IProfileModel : public virtual IBingoModel {
public:
    virtual qint32 playedGamesAmount() const = 0;
    virtual void setPlayedGamesAmount(qint32 value) = 0;
    // A fraction; NaN while unknown.
    virtual double achievementRank() const = 0;
    virtual void setAchievementRank(double value) = 0;
    virtual qint32 xp() const = 0;
    // Also moves the level model: its percentage, then its total, then its announcement.
    virtual void setXp(qint32 value) = 0;
    virtual QString userId() const = 0;
    virtual void setUserId(const QString& value) = 0;
    virtual bool isFacebookUser() const = 0;
    virtual void setIsFacebookUser(bool value) = 0;
    virtual bool isQEBUser() const = 0;
    virtual void setIsQEBUser(bool value) = 0;
    virtual bool isZurvoUser() const = 0;
    virtual void setIsZurvoUser(bool value) = 0;
    virtual bool isTavloUser() const = 0;
    virtual void setIsTavloUser(bool value) = 0;
    virtual bool hasThirdPartyProfile() const = 0;
    virtual void setHasThirdPartyProfile(bool value) = 0;
    // The player's own Facebook record; null when none was loaded.
    virtual const Json& facebookUser() const = 0;
    virtual void setFacebookUser(const Json& value) = 0;
    virtual qint32 bingos() const = 0;
    virtual void setBingos(qint32 value) = 0;
    virtual qint32 coin() const = 0;
    virtual void setCoin(qint32 value) = 0;
    virtual qint32 dailyTokenBonusRate() const = 0;
    virtual void setDailyTokenBonusRate(qint32 value) = 0;
    virtual qint32 keys() const = 0;
    virtual void setKeys(qint32 value) = 0;
    // The balance net of the locked tokens.
    virtual qint32 token() const = 0;
    // Sets the stored balance, as the server reports it; the locked tokens are not part of it.
    virtual void setToken(qint32 value) = 0;
    // Spends (negative) or adds tokens to the stored balance, so that tokens locked meanwhile
    // are not lost. Use this, not a write of token() plus an amount.
    virtual void addTokens(qint32 amount) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& value) = 0;
    virtual qint32 level() const = 0;
    virtual void setLevel(qint32 value) = 0;
    virtual bool canRequestGifts() const = 0;
    virtual void setCanRequestGifts(bool value) = 0;
    // The race-mode avatar, counted from 1.
    virtual qint32 characterId() const = 0;
    virtual void setCharacterId(qint32 value) = 0;
    virtual bool premium() const = 0;
    virtual void setPremium(bool value) = 0;
    virtual bool isPlatinumSubscriber() const = 0;
    virtual void setIsPlatinumSubscriber(bool value) = 0;
    virtual QString avatarUrl() const = 0;
    virtual bool isFirstServiceCall() const = 0;
    virtual void setIsFirstServiceCall(bool value) = 0;
    // While true, requests to reload the profile are dropped.
    virtual bool isModelUpdateFrozen() const = 0;
    virtual void setIsModelUpdateFrozen(bool value) = 0;
    virtual bool hasEmail() const = 0;
    virtual void setHasEmail(bool value) = 0;
    virtual bool hasPurchasedDuringSession() const = 0;
    virtual void setHasPurchasedDuringSession(bool value) = 0;
    virtual bool isInitialized() const = 0;
    virtual void setIsInitialized(bool value) = 0;
    // Tokens the server granted that the player has not been shown yet.
    virtual void setLockedTokens(qint32 value) = 0;

    // Copies the record's profile fields; the caller announces.
    virtual void parseUserVO(const UserVO& user) = 0;
    // The player as an entry of the friends list: online, the player, not giftable.
    virtual std::shared_ptr<FriendDTO> toFriendDTO() const = 0;
    // A fresh record from the model and its collaborators.
    virtual std::shared_ptr<UserVO> toUserVO() const = 0;
    // Clears the login kind and the per-login flags at logout.
    virtual void reset() = 0;
};

}  // namespace caldmere
