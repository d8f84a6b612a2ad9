#pragma once
// One analytics event. Built on the plain bus event; the type is always TRACK, whatever is tracked.

#include "core/records/Json.h"
#include "framework/Event.h"

namespace caldmere {

class TrackingEvent : public Event {
public:
    explicit TrackingEvent(QString loggingEventName, Json payload = nullptr)
        : Event(TRACK), loggingEventName_(std::move(loggingEventName)), payload_(std::move(payload)) {}

    // One of the analytics event names of the build.
    const QString& loggingEventName() const { return loggingEventName_; }
    // A record of parameters, or null.
    const Json& payload() const { return payload_; }

    static inline const QString TRACK = QStringLiteral("TrackingEvent::track");

private:
    QString loggingEventName_;
    Json payload_;
};

}  // namespace caldmere
