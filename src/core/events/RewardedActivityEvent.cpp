/*
 * Forwards type and data to the base, then logs.
 */
#include "core/events/RewardedActivityEvent.h"

#include "core/util/LogUtil.h"

namespace caldmere {

RewardedActivityEvent::RewardedActivityEvent(QString type, std::any data)
    : AbstractEvent(std::move(type), std::move(data)) {
    // The parameter was moved from, hence this->type().
    LogUtil::debug("created RewardedActivityEvent|" + this->type());
}

}  // namespace caldmere
