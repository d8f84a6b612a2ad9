#include "devserver/lib/rooms/Outbox.h"

#include "platform/BenchProbe.h"

namespace caldmere::devserver {

namespace {

// How long the server waits before it links to the broker again after losing it.
constexpr qint64 RelinkMs = 1000;
// Messages kept for a broker that is away, or in memory for nobody yet; the oldest go first beyond this.
constexpr std::size_t MaxHeld = 5000;

const Json& nullJson() {
    static const Json value;
    return value;
}

}  // namespace

QString OutgoingMessage::type() const {
    const auto it = message.find("type");
    return it != message.end() && it->is_string() ? qText(it->get<std::string>()) : QString();
}

const Json& OutgoingMessage::data() const {
    const auto it = message.find("data");
    return it != message.end() ? *it : nullJson();
}

QString publicKey(const QString& topic) { return QStringLiteral("bingo.broadcast.") + topic; }

QString privateKey(const QString& userId, const QString& topic) {
    return QStringLiteral("bingo.%1.%2").arg(userId, topic);
}

Outbox::Outbox(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

Outbox::~Outbox() {
    if (link_) {
        link_->onFailure = nullptr;
        link_->close();
    }
}

void Outbox::connect(const amqp::ConnectionParameters& broker) {
    broker_ = broker;
    open();
}

bool Outbox::brokerReady() const {
    return link_ && channel_ != 0 && held_.empty() && declaring_.empty() &&
           link_->state() == amqp::Connection::State::Open;
}

void Outbox::publish(const QString& exchange, const QString& routingKey, Json message) {
    OutgoingMessage outgoing{exchange, routingKey, std::move(message)};
    if (!broker_) {
        if (listener_)
            listener_(outgoing);
        else {
            if (kept_.size() >= MaxHeld) kept_.erase(kept_.begin(), kept_.begin() + MaxHeld / 2);
            kept_.push_back(std::move(outgoing));
        }
        return;
    }
    if (held_.size() >= MaxHeld) held_.pop_front();
    held_.push_back(std::move(outgoing));
    flush();
}

std::vector<OutgoingMessage> Outbox::take() {
    std::vector<OutgoingMessage> messages;
    messages.swap(kept_);
    return messages;
}

void Outbox::open() {
    dropLink();
    link_ = std::make_unique<amqp::Connection>(clock_);
    amqp::Connection* link = link_.get();
    link->onOpen = [this, link] {
        channel_ = link->openChannel([this] { flush(); });
        if (channel_ == 0) dropLink();
    };
    link->onFailure = [this](const amqp::Failure&) {
        // The connection is over; a new one is made a moment later and the held messages wait for it.
        dropLink();
        retry_ = clock_->after(RelinkMs, [this] { open(); });
    };
    link->open(*broker_);
}

void Outbox::dropLink() {
    if (link_) {
        link_->onOpen = nullptr;
        link_->onFailure = nullptr;
        link_->close();
        // The connection may be in one of its own callbacks: let it go once the loop is back.
        clock_->defer(0, [link = std::shared_ptr<amqp::Connection>(link_.release())] {});
    }
    channel_ = 0;
    declared_.clear();
    declaring_.clear();
}

void Outbox::flush() {
    if (!link_ || channel_ == 0) return;
    while (!held_.empty()) {
        const OutgoingMessage& next = held_.front();
        if (!declared_.count(next.exchange)) {
            if (declaring_.insert(next.exchange).second) {
                // Declared as the client declares it, so that neither side's declaration is refused.
                const QString exchange = next.exchange;
                const bool sent =
                    link_->declareExchange(channel_, exchange, QStringLiteral("topic"), {}, [this, exchange] {
                        declaring_.erase(exchange);
                        declared_.insert(exchange);
                        flush();
                    });
                if (!sent) {
                    declaring_.erase(exchange);
                    held_.pop_front();  // a name the broker cannot take
                    continue;
                }
            }
            return;
        }
        amqp::MessageProperties properties;
        properties.contentType = "application/json";
        properties.deliveryMode = 1;
        const QByteArray body = QByteArray::fromStdString(next.message.dump());
        if (!link_->publish(channel_, next.exchange, next.routingKey, body, properties)) return;
        // The benchmark times a call from here to the client's screen.
        if (bench::enabled() && next.type() == QLatin1String("game-number-called"))
            bench::mark(QStringLiteral("publish"), next.data().is_object() ? next.data().value("number", 0) : 0);
        held_.pop_front();
    }
}

}  // namespace caldmere::devserver
