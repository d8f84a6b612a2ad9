#pragma once
// Navigation requests. Only CITY_FOR_LEVEL has a command; nothing in this build raises any of them.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class NavigationEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString PROFILE = QStringLiteral("NavigationEvent::profile");
    static inline const QString STORE = QStringLiteral("NavigationEvent::store");
    static inline const QString CITY = QStringLiteral("NavigationEvent::city");
    static inline const QString CITY_FOR_LEVEL = QStringLiteral("NavigationEvent::cityForLevel");
    static inline const QString GAME_ROOM = QStringLiteral("NavigationEvent::gameRoom");
};

}  // namespace caldmere
