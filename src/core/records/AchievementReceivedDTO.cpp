/*
 * Turns a message into a record in a fixed order: JSON text is parsed first, the achievement fills
 * the base fields, and the award and user are attached last.
 */
#include "core/records/AchievementReceivedDTO.h"

#include "core/records/FillSteps.h"
#include "core/records/UserVO.h"
#include "platform/BoundedJson.h"

namespace caldmere {

namespace {
// A daily award counts when its tokens are a non-zero number or a non-empty text.
bool hasDailyTokens(const Json& dailyAward) {
    // The number 0 does not count, but the text "0" does, since a text is tested only for being
    // empty.
    const Json tokens = memberOrNone(dailyAward, "tokens");
    if (tokens.is_number()) return tokens.get<double>() != 0;
    if (tokens.is_string()) return !tokens.get<std::string>().empty();
    return false;
}
}  // namespace

// Both start as empty records, so an instance made without fromMessage has no null pointers here.
AchievementReceivedDTO::AchievementReceivedDTO()
    : user(std::make_shared<UserVO>()), award(std::make_shared<AwardDTO>()) {}

AchievementReceivedDTO::~AchievementReceivedDTO() = default;

std::shared_ptr<AchievementReceivedDTO> AchievementReceivedDTO::fromMessage(const Json& message) {
    const Json parsed = message.is_string() && !isEmptySource(message)
                            ? BoundedJson::parseOrThrow(message.get<std::string>())
                            : message;
    const Json achievement = memberOrNone(parsed, "achievement");
    auto record = makeDTO<AchievementReceivedDTO>(achievement);
    record->award = nestedRecordOrEmpty<AwardDTO>(memberOrNone(parsed, "award"));
    record->user = makeVO<UserVO>(memberOrNone(parsed, "user"));
    const Json dailyAward = memberOrNone(achievement, "dailyAward");
    // Has to follow the plain award's assignment, which would otherwise overwrite the daily one.
    if (hasDailyTokens(dailyAward)) record->award = nestedRecordOrEmpty<AwardDTO>(dailyAward);
    return record;
}

}  // namespace caldmere
