#pragma once
// One achievement of the catalogue, as the player or a friend owns it.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class AchievementDTO : public AbstractDTO, public Bindable {
public:
    qint32 number = 0;
    qint32 openfeintId = 0;
    QString name;
    QString description;
    QString image;
    QString afterDescription;
    bool own = false;
    bool ownByMe = false;
    Json oneTimeAward;  // tokens, coins
    Json dailyAward;    // tokens, coins

    CALDMERE_FIELDS(AchievementDTO, AbstractDTO, CALDMERE_FIELD(AchievementDTO, number),
                    CALDMERE_FIELD(AchievementDTO, openfeintId), CALDMERE_FIELD(AchievementDTO, name),
                    CALDMERE_FIELD(AchievementDTO, description), CALDMERE_FIELD(AchievementDTO, image),
                    CALDMERE_FIELD(AchievementDTO, afterDescription), CALDMERE_FIELD(AchievementDTO, own),
                    CALDMERE_FIELD(AchievementDTO, ownByMe), CALDMERE_FIELD(AchievementDTO, oneTimeAward),
                    CALDMERE_FIELD(AchievementDTO, dailyAward))

    // Earned in play, or owned by the player as well as the friend whose profile shows.
    void setOwn(bool value) { writeBindable(own, value, QStringLiteral("own")); }
    void setOwnByMe(bool value) { writeBindable(ownByMe, value, QStringLiteral("ownByMe")); }
};

}  // namespace caldmere
