/*
 * Manages the open channels and passes their events on to the application. connect() adds an entry
 * that holds a connection and the subscriptions to its events; the on...() handlers turn those
 * events into calls of the two handlers, notifications and log events. The watchdog starts with a
 * connect and stops in closeAMQPConnection(). Sending and isConnected() use the first entry alone,
 * so the order of connecting matters.
 */
#include "net/channel/BroadcastServer.h"

#include "core/events/AMQPEvent.h"
#include "core/events/LogEvent.h"
#include "net/channel/AMQPConnectionDecorator.h"
#include "net/channel/AMQPConstants.h"

namespace caldmere {

BroadcastServer::BroadcastServer() { AMQPConstants::configure(*settings); }

bool BroadcastServer::isConnected() const { return !channels_.empty() && channels_.front().connection->isConnected(); }

// An empty name closes every channel. The watchdog stops in either case, even if other channels
// stay open.
void BroadcastServer::closeAMQPConnection(const QString& channel) {
    verifier->stop();
    if (channel.isEmpty()) {
        closeAll();
        return;
    }
    std::vector<Entry> kept;
    for (auto& entry : channels_) {
        if (entry.connection->channel() == channel)
            entry.connection->close();
        else
            kept.push_back(std::move(entry));
    }
    channels_ = std::move(kept);
}

// Adds a channel without closing those already open, and clears an earlier give-up.
void BroadcastServer::connect(const QString& channel) {
    verifier->start();
    givenUp_ = false;
    Entry entry;
    entry.connection =
        std::make_shared<AMQPConnectionDecorator>(configurationModel->bingo_broadcast_server(), clock.shared());
    auto& connection = *entry.connection;
    entry.subscriptions.push_back(connection.on(AMQPEvent::CONNECTED, [this](const EventPtr& e) { onConnected(e); }));
    entry.subscriptions.push_back(
        connection.on(AMQPEvent::RECONNECTION, [this](const EventPtr& e) { dispatch(e->clone()); }));
    entry.subscriptions.push_back(
        connection.on(AMQPEvent::CONNECTION_FAILURE, [this](const EventPtr& e) { onConnectionFailure(e); }));
    entry.subscriptions.push_back(
        connection.on(AMQPEvent::MESSAGE_RECEIVED, [this](const EventPtr& e) { onMessage(e); }));
    entry.subscriptions.push_back(connection.on(AMQPEvent::LOG, [this](const EventPtr& e) { onLog(e); }));
    // connectTo() may fail through all its retries before it returns, and onConnectionFailure()
    // then empties the list. The entry must therefore be listed beforehand, and this copy keeps
    // the connection alive for the call.
    auto decorator = entry.connection;
    channels_.push_back(std::move(entry));
    decorator->connectTo(channel);
}

void BroadcastServer::send(const QString& routingKey, const Json& message) {
    // With no channel open the message is dropped, not held.
    if (channels_.empty()) return;
    channels_.front().connection->send(routingKey, message);
}

// The private pattern serves as the routing key. It matches itself, so the broker returns the
// message to this player's own queue as the echo.
void BroadcastServer::ping() {
    send(AMQPConstants::PRIVATE_KEY, Json{{"type", AMQPEvent::PING_RECEIVED.toStdString()}, {"data", Json::object()}});
}

void BroadcastServer::closeAndReconnect() {
    // The names are copied before closeAll() empties the list. After a give-up the list is already
    // empty, and nothing is connected.
    const QStringList names = channels();
    closeAll();
    for (const QString& name : names) connect(name);
}

QStringList BroadcastServer::channels() const {
    QStringList names;
    for (const auto& entry : channels_) names << entry.connection->channel();
    return names;
}

void BroadcastServer::onConnected(const EventPtr& event) {
    if (successConnectHandler_) successConnectHandler_(event);
    dispatch(event->clone());
}

// One channel giving up closes them all. The flag is set before the handler and the event, so both
// find the give-up recorded.
void BroadcastServer::onConnectionFailure(const EventPtr& event) {
    closeAll();
    givenUp_ = true;
    if (connectionFailureHandler_) connectionFailureHandler_(event);
    dispatch(event->clone());
}

// Only "type" and "data" are passed on: {"type":"x","data":{},"id":7} loses its id. Anything but a
// JSON object is ignored, and a missing field stays missing.
void BroadcastServer::onMessage(const EventPtr& event) {
    const auto* message = std::static_pointer_cast<AMQPEvent>(event)->dataAs<Json>();
    if (!message || !message->is_object()) return;
    Json notification = Json::object();
    if (auto type = message->find("type"); type != message->end()) notification["type"] = *type;
    if (auto data = message->find("data"); data != message->end()) notification["data"] = *data;
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::any(std::move(notification))));
}

// Turns a connection's record into a LogEvent, with JSON null where the record has no data.
void BroadcastServer::onLog(const EventPtr& event) {
    const auto* record = std::static_pointer_cast<AMQPEvent>(event)->dataAs<Json>();
    if (!record) return;
    const QString message = loose::toText(record->value("message", Json()));
    dispatch(std::make_shared<LogEvent>(LogEvent::LOG, message, LogCaller::of(*this),
                                        std::any(record->value("data", Json()))));
}

void BroadcastServer::closeAll() {
    // Taken off the list first: a connection closing may not find itself still listed.
    auto closing = std::move(channels_);
    channels_.clear();
    for (auto& entry : closing) entry.connection->close();
}

}  // namespace caldmere
