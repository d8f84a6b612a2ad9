#pragma once
// The player reached a new level ("user-leveled-up"). It builds its level, award and user itself
// and copies no other key.

#include "core/records/AwardDTO.h"

namespace caldmere {

class LevelDTO;
class UserVO;

class LevelUpDTO : public AbstractDTO {
public:
    LevelUpDTO();
    ~LevelUpDTO() override;

    std::shared_ptr<AwardDTO> award;
    std::shared_ptr<UserVO> user;

    // The number of the new level; 0 for a record built from nothing, which has no level.
    qint32 levelNumber() const;

protected:
    void setData(const Json& source) override;

private:
    std::shared_ptr<LevelDTO> level_;
};

}  // namespace caldmere
