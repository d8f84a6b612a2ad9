#pragma once
// A race power-up aimed at another player. Data: {targetUserId, powerUpId}. The prefix is the power-up
// family's, whose other types end in a kind number.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class PowerupTargetEvent : public Cloneable<PowerupTargetEvent, AbstractEvent> {
public:
    static inline const QString TARGET = QStringLiteral("PowerupEvent::target");
    explicit PowerupTargetEvent(QString type, std::any data = {}) : Cloneable(std::move(type), std::move(data)) {}
};

}  // namespace caldmere
