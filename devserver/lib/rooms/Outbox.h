#pragma once
// Where the server's room messages go: to the private broker when one is configured, otherwise into a
// list in memory that tests and journeys take them from. A message is {type, data}; its exchange is the
// room's id and its routing key "bingo.broadcast.TOPIC" for every player of the room or
// "bingo.USER.TOPIC" for one player.

#include "devserver/lib/Json.h"
#include "platform/Clock.h"
#include "platform/amqp/Connection.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace caldmere::devserver {

struct OutgoingMessage {
    QString exchange;
    QString routingKey;
    Json message;  // {type, data}

    QString type() const;
    const Json& data() const;
};

// The routing key of a message for every player of a room.
QString publicKey(const QString& topic);
// The routing key of a message for one player; it matches the player's own binding "bingo.ID.#".
QString privateKey(const QString& userId, const QString& topic);

class Outbox {
public:
    // In memory until connect() is called.
    explicit Outbox(std::shared_ptr<Clock> clock);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // From now on messages go to the broker; the link is made again whenever it drops.
    void connect(const amqp::ConnectionParameters& broker);
    bool usesBroker() const { return broker_.has_value(); }
    // The link is open and every held message has gone.
    bool brokerReady() const;

    void publish(const QString& exchange, const QString& routingKey, Json message);

    // In memory: a listener that takes each message as it is published; without one they are kept.
    void setListener(std::function<void(const OutgoingMessage&)> listener) { listener_ = std::move(listener); }
    // In memory: the messages kept so far, oldest first, handed over and forgotten.
    std::vector<OutgoingMessage> take();
    const std::vector<OutgoingMessage>& kept() const { return kept_; }

private:
    void open();
    void flush();
    void dropLink();

    std::shared_ptr<Clock> clock_;
    std::optional<amqp::ConnectionParameters> broker_;
    std::unique_ptr<amqp::Connection> link_;
    int channel_ = 0;
    std::set<QString> declared_;
    std::set<QString> declaring_;
    std::deque<OutgoingMessage> held_;
    Timer retry_;
    std::function<void(const OutgoingMessage&)> listener_;
    std::vector<OutgoingMessage> kept_;
};

}  // namespace caldmere::devserver
