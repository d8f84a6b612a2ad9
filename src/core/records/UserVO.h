#pragma once
// A user record as the server sends it (login, profile, round results, purchases). The profile
// models copy it into themselves and build it back. Keys it does not declare, such as "token",
// "coin" and "avatarId", are not kept.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>

namespace caldmere {

class PowerUpsDTO;

class UserVO : public AbstractVO, public Bindable {
public:
    // A write that views bound to the record hear of.
    using Bindable::writeBindable;

    QString id;
    QString name;
    QString displayName;  // the short name shown in rooms and lists
    qint32 tokens = 0;
    qint32 coins = 0;
    qint32 xp = 0;
    qint32 level = 0;
    qint32 keys = 0;
    qint32 bingos = 0;
    QString avatar;
    qint32 avatarTemplateId = 0;
    QString avatarUrl;
    QString facebookId;
    QString tavloId;
    QString qebId;
    QString zurvoId;
    QString splitKey;
    bool isNew = false;
    bool online = false;
    bool premium = false;
    bool canGift = false;
    bool canRequestGifts = false;
    bool completedTutorial = false;
    bool completedSlotsTutorial = false;
    bool isPlatinumSubscriber = false;
    bool hasEmail = false;
    qint32 dailyTokenBonusRate = 0;
    qint32 dailyCoinBonus = 0;
    quint32 tokensPerCompletedVideo = 0;
    qint32 slotGamesPlayed = 0;
    qint32 slotGamesWon = 0;
    qint32 classicSlotGamesPlayed = 0;
    qint32 classicSlotBigWins = 0;
    double achievementRank = std::numeric_limits<double>::quiet_NaN();
    Json boosts;  // as sent; the boosts model reads it
    // Built from the key "powerUps"; a plain object under "powerups" does not fit and is skipped.
    std::shared_ptr<PowerUpsDTO> powerups;

    CALDMERE_FIELDS(UserVO, AbstractVO, CALDMERE_FIELD(UserVO, id), CALDMERE_FIELD(UserVO, name),
                    CALDMERE_FIELD(UserVO, displayName), CALDMERE_FIELD(UserVO, tokens), CALDMERE_FIELD(UserVO, coins),
                    CALDMERE_FIELD(UserVO, xp), CALDMERE_FIELD(UserVO, level), CALDMERE_FIELD(UserVO, keys),
                    CALDMERE_FIELD(UserVO, bingos), CALDMERE_FIELD(UserVO, avatar),
                    CALDMERE_FIELD(UserVO, avatarTemplateId), CALDMERE_FIELD(UserVO, avatarUrl),
                    CALDMERE_FIELD(UserVO, facebookId), CALDMERE_FIELD(UserVO, tavloId), CALDMERE_FIELD(UserVO, qebId),
                    CALDMERE_FIELD(UserVO, zurvoId), CALDMERE_FIELD(UserVO, splitKey), CALDMERE_FIELD(UserVO, isNew),
                    CALDMERE_FIELD(UserVO, online), CALDMERE_FIELD(UserVO, premium), CALDMERE_FIELD(UserVO, canGift),
                    CALDMERE_FIELD(UserVO, canRequestGifts), CALDMERE_FIELD(UserVO, completedTutorial),
                    CALDMERE_FIELD(UserVO, completedSlotsTutorial), CALDMERE_FIELD(UserVO, isPlatinumSubscriber),
                    CALDMERE_FIELD(UserVO, hasEmail), CALDMERE_FIELD(UserVO, dailyTokenBonusRate),
                    CALDMERE_FIELD(UserVO, dailyCoinBonus), CALDMERE_FIELD(UserVO, tokensPerCompletedVideo),
                    CALDMERE_FIELD(UserVO, slotGamesPlayed), CALDMERE_FIELD(UserVO, slotGamesWon),
                    CALDMERE_FIELD(UserVO, classicSlotGamesPlayed), CALDMERE_FIELD(UserVO, classicSlotBigWins),
                    CALDMERE_FIELD(UserVO, achievementRank), CALDMERE_FIELD(UserVO, boosts),
                    CALDMERE_FIELD(UserVO, powerups))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
