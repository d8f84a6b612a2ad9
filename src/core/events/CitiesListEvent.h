#pragma once
// A city chosen in a collections list, by its real id: the player's own lists post citySelected,
// a friend's list citySelectedFriend. No command takes them; the collections tabs hear them.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class CitiesListEvent : public Cloneable<CitiesListEvent, AbstractEvent> {
public:
    CitiesListEvent(QString type, qint32 realCityId) : Cloneable(std::move(type), std::any(realCityId)) {}

    static inline const QString CITY_SELECTED = QStringLiteral("CitiesListEvent::citySelected");
    static inline const QString CITY_SELECTED_FRIEND = QStringLiteral("CitiesListEvent::citySelectedFriend");
};

// The postcard's own moments, by their bare names; no data.
class PostcardStateEvent : public Cloneable<PostcardStateEvent, AbstractEvent> {
public:
    explicit PostcardStateEvent(QString type) : Cloneable(std::move(type)) {}

    static inline const QString OPENING = QStringLiteral("openingState");
    static inline const QString OPENED = QStringLiteral("openedState");
    static inline const QString CLOSING = QStringLiteral("closingState");
    static inline const QString CLOSED = QStringLiteral("closedState");
    static inline const QString STARTING_COMPLETION = QStringLiteral("startingCompletionState");
    static inline const QString ENDING_COMPLETION = QStringLiteral("endingCompletionState");
};

}  // namespace caldmere
