/*
 * Rejects a missing callback first, then stores the callback and only data that is a true value.
 */
#include "core/events/RatingEvent.h"

#include "core/events/TrueValue.h"

#include <stdexcept>

namespace caldmere {

RatingEvent::RatingEvent(QString type, Callback callBack, std::any data) : Event(std::move(type), true, true) {
    if (!callBack) throw std::invalid_argument(NO_CALLBACK.toStdString());
    this->callBack = std::move(callBack);
    // Data of 0 leaves the member empty.
    if (isTrueValue(data)) this->data = std::move(data);
}

}  // namespace caldmere
