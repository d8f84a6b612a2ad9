#pragma once
// The application's own life on the device: start, background, return, exit and the wake lock.
// Built on the plain bus event; every sender keeps it from bubbling and being cancelled. Each type
// carries the class name twice, and receivers compare the whole string.

#include "framework/Event.h"

namespace caldmere {

class ApplicationEvent : public Event {
public:
    explicit ApplicationEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

#define CALDMERE_APPLICATION_TYPE(constant, name) \
    static inline const QString constant = QStringLiteral("ApplicationEvent::ApplicationEvent::" name);
    CALDMERE_APPLICATION_TYPE(INITIALIZE, "initialize")
    CALDMERE_APPLICATION_TYPE(ACTIVATE, "activate")
    CALDMERE_APPLICATION_TYPE(DEACTIVATE, "deactivate")
    CALDMERE_APPLICATION_TYPE(EXIT, "exit")
    CALDMERE_APPLICATION_TYPE(REQUEST_WAKE_LOCK, "requestWakelock")
    CALDMERE_APPLICATION_TYPE(REMOVE_WAKE_LOCK, "removeWakelock")
#undef CALDMERE_APPLICATION_TYPE
};

}  // namespace caldmere
