#include "core/events/SlotsEvent.h"

#include <QDebug>

namespace caldmere {

SlotsEvent::SlotsEvent(QString type, std::any data) : AbstractEvent(std::move(type), std::move(data)) {
    qDebug().noquote() << "CREATED SlotsEvent [" + this->type() + "]";
}

}  // namespace caldmere
