#pragma once
// The room channel of a journey on the in-memory dev server, which has no broker: what the server's
// rooms publish reaches the client a moment later, as the broker would hand it over, on the
// exchanges the client follows and for the keys it binds (the room's broadcasts and the player's
// own). Messages the client publishes go nowhere, as the server reads none; they are kept for the
// test to read.

#include "core/contracts/IBroadcastServer.h"
#include "platform/Clock.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace caldmere::testing {

class Driver;

class OutboxChannel : public IBroadcastServer, public std::enable_shared_from_this<OutboxChannel> {
public:
    // Takes the place of the application's channel and listens to the driver's dev server.
    static std::shared_ptr<OutboxChannel> install(Driver& driver);

    bool isConnected() const override { return !channels_.isEmpty(); }
    void setSuccessConnectHandler(Handler handler) override { success_ = std::move(handler); }
    void setConnectionFailureHandler(Handler handler) override { failure_ = std::move(handler); }
    bool isReconnecting() const override { return reconnecting_; }
    void setIsReconnecting(bool value) override { reconnecting_ = value; }
    bool hasGivenUp() const override { return false; }
    void closeAMQPConnection(const QString& channel = QString()) override;
    void connect(const QString& channel) override;
    void send(const QString& key, const Json& message) override { published_.emplace_back(key, message); }
    void ping() override {}
    void closeAndReconnect() override {}

    const QStringList& channels() const { return channels_; }
    int delivered() const { return delivered_; }
    // What the client published: routing key and message, in order.
    const std::vector<std::pair<QString, Json>>& published() const { return published_; }

private:
    explicit OutboxChannel(Driver& driver) : driver_(driver) {}
    void later(std::function<void()> step);
    void flush();

    Driver& driver_;
    QStringList channels_;
    Handler success_;
    Handler failure_;
    bool reconnecting_ = false;
    int delivered_ = 0;
    std::vector<std::pair<QString, Json>> published_;
    std::deque<std::function<void()>> pending_;
    Timer flushTimer_;
};

}  // namespace caldmere::testing
