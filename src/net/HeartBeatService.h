#pragma once
// The heartbeat of the signed-in player: every 300,000 ms from start() until stop(), a
// "ServiceEvent::ping" request, which the heartbeat command sends as a retrying call. A transport
// of its own with the game server's wire format, address and session header. A ping that finally
// fails is only written to the remote log; the next tick pings again.

#include "core/contracts/IHeartBeatService.h"
#include "net/LegacyPlatformService.h"
#include "platform/Clock.h"

namespace caldmere {

class HeartBeatService : public LegacyPlatformService,
                         public IHeartBeatService,
                         public std::enable_shared_from_this<HeartBeatService> {
public:
    static constexpr qint64 IntervalMs = 300000;
    static inline const QString HEARTBEAT_FAIL = QStringLiteral("Heartbeat fail.");

    void start() override;
    void stop() override;
    void ping(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;

private:
    void onTick();

    Inject<Clock> clock;
    Timer heartbeatTimer_;
};

}  // namespace caldmere
