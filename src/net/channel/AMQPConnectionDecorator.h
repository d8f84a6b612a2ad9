#pragma once
// One broker connection of one channel, with its subscriber and publisher. It counts failed attempts,
// tries again at once on the alternating ports, gives up at the fourth failure, and reports its life on
// listeners of its own (the channel manager passes the events on).

#include "core/events/AMQPEvent.h"
#include "core/records/Json.h"
#include "framework/Bus.h"
#include "platform/Clock.h"

#include <memory>

namespace caldmere {

namespace amqp {
class Connection;
struct Failure;
}  // namespace amqp
class BingoSubscribeClient;
class PublishClient;

class AMQPConnectionDecorator : public std::enable_shared_from_this<AMQPConnectionDecorator> {
public:
    AMQPConnectionDecorator(QString serverHost, std::shared_ptr<Clock> clock);
    ~AMQPConnectionDecorator();

    [[nodiscard]] Subscription on(const QString& type, Bus::Listener listener) {
        return events_.on(type, std::move(listener));
    }

    void connectTo(const QString& channel);
    const QString& channel() const { return channel_; }
    bool isConnected() const;
    int port() const { return port_; }
    int retryCount() const { return retryCount_; }
    void send(const QString& routingKey, const Json& message);
    void rlog(const QString& message, const Json& data = nullptr);
    // Ends the connection in whatever state; afterwards nothing is raised and nothing is tried again.
    void close();

private:
    void doConnect();
    int definePort() const;
    void onAMQPConnected();
    void broadcast(const Json& message);
    void onFailure(const amqp::Failure& failure);
    void onAttemptTimedOut();
    void onSocketDataError(const QString& text);
    void attemptReconnect();
    void dropConnection();
    void raise(const QString& type, std::any data = {});
    void debug(const QString& line) const;

    QString serverHost_;
    std::shared_ptr<Clock> clock_;
    QString channel_;
    int port_ = 0;
    int retryCount_ = 0;
    bool closed_ = false;
    std::unique_ptr<amqp::Connection> connection_;
    std::unique_ptr<BingoSubscribeClient> subscribeClient_;
    std::unique_ptr<PublishClient> publishClient_;
    Timer attemptLimit_;
    Bus events_;
};

}  // namespace caldmere
