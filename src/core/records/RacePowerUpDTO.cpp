/*
 * Compares type, not id, with the four aimed kinds; the default type 0 needs no target.
 */
#include "core/records/RacePowerUpDTO.h"

#include "core/records/PowerupVO.h"

namespace caldmere {

bool RacePowerUpDTO::isRequireTargeting() const {
    return type == PowerupVO::PLESSA || type == PowerupVO::DRIMMET || type == PowerupVO::KWENDLE ||
           type == PowerupVO::OSTREL;
}

}  // namespace caldmere
