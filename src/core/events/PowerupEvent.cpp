/*
 * Derives the event's type from the power-up's kind, using NULL_KIND for a null pointer.
 */
#include "core/events/PowerupEvent.h"

#include "core/records/PowerupVO.h"

namespace caldmere {

namespace {
qint32 kindOf(const std::shared_ptr<PowerupVO>& powerup) { return powerup ? powerup->type() : PowerupVO::NULL_KIND; }
}  // namespace

// The pointer is copied, not moved, because kindOf also reads it.
PowerupEvent::PowerupEvent(std::shared_ptr<PowerupVO> powerup, bool used)
    : AbstractEvent(getType(kindOf(powerup)), powerup), used(used) {}

}  // namespace caldmere
