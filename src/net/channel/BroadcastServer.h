#pragma once
// The channel manager: one broker connection for every channel followed, in the order they were
// opened; the first is the send channel. It passes the connections' events on to the bus and turns
// every message received into "AMQPEvent::notificationReceived".

#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <vector>

namespace caldmere {

class AMQPConnectionDecorator;

class BroadcastServer : public IBroadcastServer, public Actor {
public:
    BroadcastServer();

    bool isConnected() const override;
    void setSuccessConnectHandler(Handler handler) override { successConnectHandler_ = std::move(handler); }
    void setConnectionFailureHandler(Handler handler) override { connectionFailureHandler_ = std::move(handler); }
    bool isReconnecting() const override { return isReconnecting_; }
    void setIsReconnecting(bool value) override { isReconnecting_ = value; }
    bool hasGivenUp() const override { return givenUp_; }
    void closeAMQPConnection(const QString& channel = QString()) override;
    void connect(const QString& channel) override;
    void send(const QString& routingKey, const Json& message) override;
    void ping() override;
    void closeAndReconnect() override;

    // The channel names in the list's order.
    QStringList channels() const;

private:
    struct Entry {
        std::shared_ptr<AMQPConnectionDecorator> connection;
        std::vector<Subscription> subscriptions;
    };

    void onConnected(const EventPtr& event);
    void onConnectionFailure(const EventPtr& event);
    void onMessage(const EventPtr& event);
    void onLog(const EventPtr& event);
    void closeAll();

    std::vector<Entry> channels_;
    Handler successConnectHandler_;
    Handler connectionFailureHandler_;
    bool isReconnecting_ = false;
    bool givenUp_ = false;

    Inject<IConfigurationModel> configurationModel;
    Inject<IAMQPConnectionVerifier> verifier;
    Inject<Clock> clock;
    Inject<Settings> settings;
};

}  // namespace caldmere
