#pragma once
// An achievement the player has just earned. The record is the message's "achievement"; the
// message's award and user come with it, and a daily award with tokens replaces the award.

#include "core/records/AchievementDTO.h"
#include "core/records/AwardDTO.h"

namespace caldmere {

class UserVO;

class AchievementReceivedDTO : public AchievementDTO {
public:
    AchievementReceivedDTO();
    ~AchievementReceivedDTO() override;

    // From an "achievement-received" message's data (an object or its JSON text).
    static std::shared_ptr<AchievementReceivedDTO> fromMessage(const Json& message);

    std::shared_ptr<UserVO> user;
    std::shared_ptr<AwardDTO> award;
    // How many achievements the views show together; never sent by the server.
    qint32 achievementsQueueLen = 0;

    void setAchievementsQueueLen(qint32 value) {
        writeBindable(achievementsQueueLen, value, QStringLiteral("achievementsQueueLen"));
    }

    CALDMERE_FIELDS(AchievementReceivedDTO, AchievementDTO, CALDMERE_FIELD(AchievementReceivedDTO, user),
                    CALDMERE_FIELD(AchievementReceivedDTO, award),
                    CALDMERE_FIELD(AchievementReceivedDTO, achievementsQueueLen))
};

}  // namespace caldmere
