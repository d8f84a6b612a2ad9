#pragma once
// The popup queue's notices on the bus. Built on the plain bus event: by default it neither bubbles
// nor can be cancelled.

#include "framework/Event.h"

namespace caldmere {

class PopupQueueEvent : public Event {
public:
    explicit PopupQueueEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    static inline const QString POPUP_ADDED = QStringLiteral("PopupQueueEvent::popupAdded");
    static inline const QString POPUP_REMOVED = QStringLiteral("PopupQueueEvent::popupRemoved");
    static inline const QString QUEUE_EMPTIED = QStringLiteral("PopupQueueEvent::queueEmptied");
};

}  // namespace caldmere
