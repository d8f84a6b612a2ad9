#include "core/events/RewardedActivityEvent.h"

#include <QDebug>

namespace caldmere {

RewardedActivityEvent::RewardedActivityEvent(QString type, std::any data)
    : AbstractEvent(std::move(type), std::move(data)) {
    qDebug().noquote() << "created RewardedActivityEvent|" + this->type();
}

}  // namespace caldmere
