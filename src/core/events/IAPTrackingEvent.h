#pragma once
// One step of a purchase for the analytics: the name of the tracking event, the store request of
// the purchase and the store's transaction data (either may be absent). Built on the plain bus
// event; it does not bubble. Raised only while tracking is on; no command listens in this build.

#include "core/events/StoreEvent.h"

namespace caldmere {

class IAPTrackingEvent : public Cloneable<IAPTrackingEvent, Event> {
public:
    static inline const QString TRACK = QStringLiteral("IAPTrackingEvent::track");

    explicit IAPTrackingEvent(QString loggingEventName, std::shared_ptr<StoreEvent> payload = nullptr,
                              Json transactionDetails = nullptr)
        : Cloneable(TRACK),
          loggingEventName_(std::move(loggingEventName)),
          payload_(std::move(payload)),
          transactionDetails_(std::move(transactionDetails)) {}

    const QString& loggingEventName() const { return loggingEventName_; }
    const std::shared_ptr<StoreEvent>& payload() const { return payload_; }
    const Json& transactionDetails() const { return transactionDetails_; }

private:
    QString loggingEventName_;
    std::shared_ptr<StoreEvent> payload_;
    Json transactionDetails_;
};

}  // namespace caldmere
