#include "core/records/UserVO.h"

#include "core/records/PowerUpsDTO.h"

namespace caldmere {

void UserVO::setData(const Json& source) {
    AbstractVO::setData(source);
    if (!source.is_object() || !source.contains("powerUps")) return;
    try {
        powerups = makeDTO<PowerUpsDTO>(source["powerUps"]);
    } catch (const Json::exception&) {
        powerups = nullptr;  // a text under the key that is not JSON fills nothing
    }
}

}  // namespace caldmere
