#pragma once
// A daub in a race room, published to the broker. The data maps the card id to a list holding the
// daubed number (Json).

#include "core/events/AbstractEvent.h"

namespace caldmere {

class NumberDaubEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString CLICK = QStringLiteral("NumberDaubEvent::click");
};

}  // namespace caldmere
