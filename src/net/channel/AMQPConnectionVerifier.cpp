#include "net/channel/AMQPConnectionVerifier.h"

#include "core/events/AMQPEvent.h"
#include "net/channel/AMQPConstants.h"

namespace caldmere {

void AMQPConnectionVerifier::bingoNumberCalled() {
    if (isActive_) schedulePing(qint64(AMQPConstants::SEND_PING_DELAY) * 1000);
}

void AMQPConnectionVerifier::bingoCountdownUpdate() {
    if (isActive_) schedulePing((qint64(gameRoomModel->countDownSeconds()) + 4) * 1000);
}

void AMQPConnectionVerifier::reset() { pingTimer_.cancel(); }

void AMQPConnectionVerifier::start() {
    isActive_ = true;
    if (!eventDispatcher->hasListener(AMQPEvent::PING_RECEIVED))
        pingListener_ = eventDispatcher->on(AMQPEvent::PING_RECEIVED, [this](const EventPtr&) { onPingReceived(); });
}

void AMQPConnectionVerifier::stop() {
    reset();
    // A ping of the room left behind must not count against the next room.
    echoDeadlines_.clear();
    isActive_ = false;
}

void AMQPConnectionVerifier::schedulePing(qint64 ms) {
    pingTimer_ = clock->after(ms, [this] { sendPing(); });
}

void AMQPConnectionVerifier::sendPing() {
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::SEND_PING));
    echoDeadlines_.push_back(
        clock->after(qint64(AMQPConstants::PING_WAITING_DELAY) * 1000, [this] { onEchoDeadline(); }));
}

void AMQPConnectionVerifier::onEchoDeadline() {
    // Expired deadlines stay in the list until the echo or stop() clears it.
    if (isActive_) dispatch(std::make_shared<AMQPEvent>(AMQPEvent::PING_LOST));
}

void AMQPConnectionVerifier::onPingReceived() { echoDeadlines_.clear(); }

}  // namespace caldmere
