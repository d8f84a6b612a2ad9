#pragma once
// The live room channels: one broker connection per channel followed, every message received raised
// as "AMQPEvent::notificationReceived".

#include "core/records/Json.h"
#include "framework/Event.h"

#include <QString>
#include <functional>

namespace caldmere {

class IBroadcastServer {
public:
    using Handler = std::function<void(const EventPtr& event)>;

    virtual ~IBroadcastServer() = default;

    // The send channel (the first of the list) is connected.
    virtual bool isConnected() const = 0;
    // Receives the connected event of any connection before it goes to the bus.
    virtual void setSuccessConnectHandler(Handler handler) = 0;
    // Receives the give-up event after every connection has been closed.
    virtual void setConnectionFailureHandler(Handler handler) = 0;
    // Owned by the reconnection popup while it is open.
    virtual bool isReconnecting() const = 0;
    virtual void setIsReconnecting(bool value) = 0;
    // A connection gave up since the last connect: every channel is closed.
    virtual bool hasGivenUp() const = 0;
    // Stops the watchdog; the empty name closes every connection, a name those of that channel.
    virtual void closeAMQPConnection(const QString& channel = QString()) = 0;
    // Opens one more connection to the channel (a second call opens a second one).
    virtual void connect(const QString& channel) = 0;
    // Publishes on the send channel; nothing without one.
    virtual void send(const QString& routingKey, const Json& message) = 0;
    // The watchdog's ping to the player's own pattern.
    virtual void ping() = 0;
    // Closes every connection and opens them again in the same order.
    virtual void closeAndReconnect() = 0;
};

}  // namespace caldmere
