#pragma once
// Moving between cities. CHANGE_COMPLETE carries the type of the request that moved the city
// (QString), or nothing when the lobby or the go-to-room command raises it.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class CityEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString CHANGE_NEXT = QStringLiteral("CityEvent::changeNext");
    static inline const QString CHANGE_PREV = QStringLiteral("CityEvent::changePrev");
    static inline const QString CHANGE_FOR_LEVEL = QStringLiteral("CityEvent::changeForLevel");
    static inline const QString CHANGE_HIGHEST = QStringLiteral("CityEvent::changeHighest");
    static inline const QString CHANGE_COMPLETE = QStringLiteral("CityEvent::changeComplete");
};

}  // namespace caldmere
