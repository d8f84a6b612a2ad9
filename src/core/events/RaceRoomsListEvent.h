#pragma once
// The race room list's requests. Data: {roomId, cityId} for a join, {field, fromLowerToUpper} for
// a sort, none for the others.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class RaceRoomsListEvent : public Cloneable<RaceRoomsListEvent, AbstractEvent> {
public:
    static inline const QString CREATE_PRIVATE_TABLE = QStringLiteral("RaceRoomsListEvent::createPrivateRoom");
    static inline const QString REFRESH = QStringLiteral("RaceRoomsListEvent::refresh");
    static inline const QString JOIN_RACE_ROOM = QStringLiteral("RaceRoomsListEvent::joinRoom");
    static inline const QString SORT_LIST = QStringLiteral("RaceRoomsListEvent::sortList");
    explicit RaceRoomsListEvent(QString type, std::any data = {}) : Cloneable(std::move(type), std::move(data)) {}
};

}  // namespace caldmere
