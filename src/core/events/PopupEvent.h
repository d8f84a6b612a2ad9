#pragma once
// A popup opening, closing, confirming or cancelling, raised on the popup itself. Built on the plain
// bus event; it bubbles and can be cancelled unless the sender says otherwise. A listener that
// cancels CONFIRM keeps the popup open.

#include "framework/Event.h"

namespace caldmere {

class IPopup;

class PopupEvent : public Event {
public:
    explicit PopupEvent(QString type, IPopup* popup = nullptr, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable), popup_(popup) {}

    // The popup that raised the event, or null.
    IPopup* popup() const { return popup_; }

    static inline const QString CANCEL = QStringLiteral("PopupEvent::cancel");
    static inline const QString CLOSE = QStringLiteral("PopupEvent::close");
    static inline const QString CONFIRM = QStringLiteral("PopupEvent::confirm");
    static inline const QString OPEN = QStringLiteral("PopupEvent::open");
    static inline const QString SHARE = QStringLiteral("PopupEvent::share");
    static inline const QString OVERLAY_COMPLETED = QStringLiteral("PopupEvent::overlayCompleted");

private:
    IPopup* popup_;
};

}  // namespace caldmere
