/*
 * Stands in for the broadcast channel by listening to the dev server's outbox. A published message
 * passes the exchange and routing-key filters, is cut down to its type and data, and waits in a
 * queue until a zero-delay clock timer dispatches it on the application's bus. Connecting goes
 * through the same queue, so neither kind of event is raised inside the call that caused it.
 */
#include "support/OutboxChannel.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "devserver/lib/DevServer.h"
#include "support/Driver.h"

namespace caldmere::testing {

std::shared_ptr<OutboxChannel> OutboxChannel::install(Driver& driver) {
    std::shared_ptr<OutboxChannel> channel(new OutboxChannel(driver));
    driver.app().context().injector().mapValue<IBroadcastServer>(channel);
    // The listener stays with the server's outbox, so it holds the channel weakly and does nothing
    // once the channel is gone.
    std::weak_ptr<OutboxChannel> weak = channel;
    driver.server().outbox().setListener([weak](const devserver::OutgoingMessage& message) {
        auto self = weak.lock();
        if (!self || !self->channels_.contains(message.exchange)) return;
        // The client binds the room's broadcasts and its player's own key.
        const QString userId = self->driver_.app().context().injector().get<IProfileModel>()->userId();
        // The closing dot matters: for player 42 the prefix "bingo.42." does not match a key that
        // begins "bingo.421.".
        const bool forUs = message.routingKey.startsWith(QStringLiteral("bingo.broadcast.")) ||
                           message.routingKey.startsWith(QStringLiteral("bingo.%1.").arg(userId));
        if (!forUs) return;
        Json notification = Json::object();
        if (auto type = message.message.find("type"); type != message.message.end()) notification["type"] = *type;
        if (auto data = message.message.find("data"); data != message.message.end()) notification["data"] = *data;
        // A raw pointer is enough here, because the step sits in the channel's own queue; a shared
        // one would make the channel keep itself alive.
        self->later([self = self.get(), notification] {
            ++self->delivered_;
            self->driver_.app().context().bus().dispatch(
                std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::any(notification)));
        });
    });
    return channel;
}

// The channel counts as connected at once, while the success handler and then the CONNECTED event
// follow on the next flush.
void OutboxChannel::connect(const QString& channel) {
    channels_ << channel;
    later([this] {
        auto connected = std::make_shared<AMQPEvent>(AMQPEvent::CONNECTED);
        if (success_) success_(connected);
        driver_.app().context().bus().dispatch(connected);
    });
}

void OutboxChannel::closeAMQPConnection(const QString& channel) {
    if (channel.isEmpty())
        channels_.clear();
    else
        channels_.removeAll(channel);
}

void OutboxChannel::later(std::function<void()> step) {
    pending_.push_back(std::move(step));
    // One timer serves the whole batch: steps added while it is pending join the same flush, in
    // order.
    if (!flushTimer_.active()) flushTimer_ = driver_.clock().after(0, [this] { flush(); });
}

void OutboxChannel::flush() {
    // Steps queued while these run wait for the next turn, as a socket's would.
    auto steps = std::move(pending_);
    // A moved-from deque has no guaranteed content, so it is emptied before steps that may queue
    // more.
    pending_.clear();
    for (auto& step : steps) step();
}

}  // namespace caldmere::testing
