#pragma once
// The channel's watchdog. A broker link can die without a notice, so it watches the room's rhythm: when
// the next number is overdue it pings the player's own pattern and waits for the echo; a missing echo is
// "AMQPEvent::pingLost".

#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/util/Actor.h"
#include "platform/Clock.h"

#include <vector>

namespace caldmere {

class AMQPConnectionVerifier : public IAMQPConnectionVerifier, public Actor {
public:
    void bingoNumberCalled() override;
    void bingoCountdownUpdate() override;
    void reset() override;
    void start() override;
    void stop() override;

    bool isActive() const { return isActive_; }

private:
    void schedulePing(qint64 ms);
    void sendPing();
    void onEchoDeadline();
    void onPingReceived();

    bool isActive_ = false;
    Timer pingTimer_;
    std::vector<Timer> echoDeadlines_;
    Subscription pingListener_;

    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;
};

}  // namespace caldmere
