#pragma once
// The award shown for an achievement, wherever it shows: the one-time award when its tokens or
// coins are not 0, else the daily award; the amount is the tokens when above 0, else the coins.

#include "core/records/AchievementDTO.h"
#include "core/records/JsonRead.h"

namespace caldmere {

struct AchievementAward {
    bool shown = false;  // the achievement has an award at all
    bool isDailyBonus = false;
    bool isTokensAwarded = false;
    qint32 awardWeight = 0;

    static AchievementAward of(const AchievementDTO& achievement) {
        AchievementAward award;
        const auto pays = [](const Json& part) {
            return part.is_object() &&
                   (jsonread::wholeNumber(part, "tokens") != 0 || jsonread::wholeNumber(part, "coins") != 0);
        };
        const Json* used = nullptr;
        if (pays(achievement.oneTimeAward)) {
            used = &achievement.oneTimeAward;
        } else if (pays(achievement.dailyAward)) {
            used = &achievement.dailyAward;
            award.isDailyBonus = true;
        }
        if (!used) return award;
        award.shown = true;
        const qint32 tokens = jsonread::wholeNumber(*used, "tokens");
        award.isTokensAwarded = tokens > 0;
        award.awardWeight = award.isTokensAwarded ? tokens : jsonread::wholeNumber(*used, "coins");
        return award;
    }
};

}  // namespace caldmere
