#include "core/events/ServiceEvent.h"

#include "core/events/TrueValue.h"

#include <stdexcept>

namespace caldmere {

ServiceEvent::ServiceEvent(QString type, std::any data, ResultCallback onResult, FaultCallback onFault)
    : Event(std::move(type), true, true) {
    // A request nobody can answer is a programming fault, raised to the code building it.
    if (!onResult) throw std::invalid_argument(NO_RESULT_CALLBACK.toStdString());
    onResult_ = std::move(onResult);
    if (!onFault) throw std::invalid_argument(NO_FAULT_CALLBACK.toStdString());
    onFault_ = std::move(onFault);
    data_ = std::make_shared<std::any>(isTrueValue(data) ? std::move(data) : std::any(Json::object()));
}

}  // namespace caldmere
