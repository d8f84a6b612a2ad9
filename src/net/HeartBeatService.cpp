/*
 * Runs a repeating timer whose ticks put a ping request on the bus, while ping() is the way such a
 * request reaches the server.
 */
#include "net/HeartBeatService.h"

#include "core/contracts/HeartBeatServiceAPI.h"
#include "core/events/ServiceEvent.h"
#include "core/util/Model.h"

namespace caldmere {

void HeartBeatService::start() {
    if (heartbeatTimer_.active()) return;
    // The timer holds the service only weakly, so it does not keep it alive. The service must be
    // owned by a shared_ptr, or the lock fails and each tick does nothing.
    heartbeatTimer_ = clock->every(IntervalMs, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->onTick();
    });
}

void HeartBeatService::stop() { heartbeatTimer_.cancel(); }

void HeartBeatService::ping(RequestId requestId, ResultHandler onResult, FaultHandler onFault) {
    sendRequest(HeartBeatServiceAPI::SERVICE_NAME, HeartBeatServiceAPI::PING, Json::array({toStd(Model::userId())}),
                std::move(onResult), std::move(onFault), requestId);
}

void HeartBeatService::onTick() {
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::PING, std::any(), [](const Json&) {},
        [weak = weak_from_this()](const ServiceFault&) {
            if (auto self = weak.lock()) self->rlog(HEARTBEAT_FAIL);
            return QString();
        }));
}

}  // namespace caldmere
