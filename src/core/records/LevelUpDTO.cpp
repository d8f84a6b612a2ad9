#include "core/records/LevelUpDTO.h"

#include "core/records/FillSteps.h"
#include "core/records/LevelDTO.h"
#include "core/records/UserVO.h"

namespace caldmere {

LevelUpDTO::LevelUpDTO() = default;
LevelUpDTO::~LevelUpDTO() = default;

qint32 LevelUpDTO::levelNumber() const { return level_ ? level_->number : 0; }

void LevelUpDTO::setData(const Json& source) {
    // No key copying: each part is built from its key, empty when the key is missing.
    level_ = nestedRecordOrEmpty<LevelDTO>(memberOrNone(source, "level"));
    award = nestedRecordOrEmpty<AwardDTO>(memberOrNone(source, "award"));
    user = makeVO<UserVO>(memberOrNone(source, "user"));
}

}  // namespace caldmere
