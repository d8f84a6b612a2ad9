#pragma once
// The subscriber of one channel: on its own AMQP channel it declares the topic exchange and a queue the
// broker names (exclusive, auto-delete), consumes that queue, binds it with every requested pattern and
// hands each delivery to the serializer and then to the callback of a matching pattern. Patterns asked
// for before the queue exists are bound once it does.

#include "net/channel/Serializers.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

namespace amqp {
class Connection;
}

class BingoSubscribeClient {
public:
    BingoSubscribeClient(amqp::Connection& connection, QString exchange, QString exchangeType, bool declareExchange);

    std::function<void()> queueOkCallback;  // once per connection, when the queue is ready
    std::function<void()> boundCallback;    // each time every requested binding has been confirmed
    std::unique_ptr<Serializer> serializer;

    // Called when the connection is open.
    void start();
    void subscribe(const QString& pattern, std::function<void(const Json&)> callback);
    const QString& replyQueue() const { return queue_; }

    // A topic pattern ("*" one word, "#" any number) against a routing key.
    static bool matches(const QString& pattern, const QString& routingKey);

private:
    void bind(const QString& pattern);

    amqp::Connection& connection_;
    QString exchange_;
    QString exchangeType_;
    bool declareExchange_;
    int channel_ = 0;
    QString queue_;
    int pendingBinds_ = 0;
    std::vector<QString> heldPatterns_;
    std::vector<std::pair<QString, std::function<void(const Json&)>>> callbacks_;
};

// The publisher of one channel: its own AMQP channel, the same exchange, and every message held until
// the channel is open and the owner releases it.
class PublishClient {
public:
    PublishClient(amqp::Connection& connection, QString exchange, QString exchangeType);

    std::unique_ptr<Serializer> serializer;

    void start();
    // Messages go out from now on, held ones first.
    void release();
    // A null object is ignored.
    void send(const QString& routingKey, const Json& object);
    int held() const { return int(held_.size()); }

private:
    void flush();

    amqp::Connection& connection_;
    QString exchange_;
    QString exchangeType_;
    int channel_ = 0;
    bool open_ = false;
    bool released_ = false;
    std::vector<std::pair<QString, Json>> held_;
};

}  // namespace caldmere
