/*
 * Builds the event through its base class, then logs its type.
 */
#include "core/events/SlotsEvent.h"

#include "core/util/LogUtil.h"

namespace caldmere {

SlotsEvent::SlotsEvent(QString type, std::any data) : AbstractEvent(std::move(type), std::move(data)) {
    // The parameter `type` has been moved from, so the accessor is read.
    LogUtil::debug("CREATED SlotsEvent [" + this->type() + "]");
}

}  // namespace caldmere
