#include "platform/amqp/Connection.h"

#include "platform/ErrorBarrier.h"
#include "platform/amqp/Frames.h"

#include <QTcpSocket>
#include <QTimer>

namespace caldmere::amqp {

namespace {

const QString kWhere = QStringLiteral("amqp");

QString textOf(const amqp_bytes_t& bytes) {
    return QString::fromUtf8(static_cast<const char*>(bytes.bytes), static_cast<qsizetype>(bytes.len));
}

QByteArray dataOf(const amqp_bytes_t& bytes) {
    return QByteArray(static_cast<const char*>(bytes.bytes), static_cast<qsizetype>(bytes.len));
}

amqp_bytes_t view(const QByteArray& data) {
    return amqp_bytes_t{static_cast<size_t>(data.size()), const_cast<char*>(data.constData())};
}

const amqp_table_t kNoArguments{0, nullptr};

QString methodName(amqp_method_number_t id) {
    const char* name = amqp_method_name(id);
    return name ? QString::fromLatin1(name) : QStringLiteral("method %1").arg(id, 8, 16, QLatin1Char('0'));
}

Failure::Kind kindOfRefusal(int code) {
    if (code == AMQP_ACCESS_REFUSED || code == AMQP_NOT_ALLOWED) return Failure::Kind::Security;
    if (code >= 500 && code < 600) return Failure::Kind::Protocol;
    return Failure::Kind::Connection;
}

MessageProperties propertiesOf(const amqp_basic_properties_t& decoded) {
    MessageProperties out;
    if (decoded._flags & AMQP_BASIC_CONTENT_TYPE_FLAG) out.contentType = dataOf(decoded.content_type);
    if (decoded._flags & AMQP_BASIC_DELIVERY_MODE_FLAG) out.deliveryMode = decoded.delivery_mode;
    if (decoded._flags & AMQP_BASIC_PRIORITY_FLAG) out.priority = decoded.priority;
    if (decoded._flags & AMQP_BASIC_CORRELATION_ID_FLAG) out.correlationId = dataOf(decoded.correlation_id);
    return out;
}

}  // namespace

template <class F>
bool Connection::notify(F&& call) {
    std::weak_ptr<int> alive = life_;
    guard(kWhere, std::forward<F>(call));
    return !alive.expired();
}

Connection::Connection(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), decoder_(std::make_unique<FrameDecoder>()) {}

Connection::~Connection() {
    life_.reset();
    heartbeatTimer_.cancel();
    closeTimer_.cancel();
    if (state_ == State::Open) {
        // Tell the broker, so that it does not log a lost client; nobody waits for the answer.
        amqp_connection_close_t args{};
        args.reply_code = AMQP_REPLY_SUCCESS;
        sendMethod(0, AMQP_CONNECTION_CLOSE_METHOD, &args);
    }
    shutSocket(state_ == State::Open || state_ == State::Closing);
}

bool Connection::open(const ConnectionParameters& parameters) {
    if (state_ != State::Idle) return false;
    parameters_ = parameters;
    state_ = State::Connecting;
    socket_ = new QTcpSocket();
    connectGuarded(socket_, &QTcpSocket::connected, &context_, [this] { onSocketConnected(); });
    connectGuarded(socket_, &QTcpSocket::readyRead, &context_, [this] { onSocketReadable(); });
    connectGuarded(socket_, &QTcpSocket::errorOccurred, &context_,
                   [this](QAbstractSocket::SocketError error) { onSocketError(int(error)); });
    connectGuarded(socket_, &QTcpSocket::disconnected, &context_, [this] { onSocketDisconnected(); });
    // Connect from the loop, so that not even an early error calls back inside open().
    QTimer::singleShot(0, &context_, guarded([this] {
                           if (state_ == State::Connecting && socket_)
                               socket_->connectToHost(parameters_.host, parameters_.port);
                       }));
    return true;
}

void Connection::close() {
    switch (state_) {
        case State::Idle:
            state_ = State::Closed;
            return;
        case State::Connecting:
        case State::Handshaking:
            state_ = State::Closed;
            heartbeatTimer_.cancel();
            shutSocket(false);
            return;
        case State::Open: {
            state_ = State::Closing;
            heartbeatTimer_.cancel();
            const QByteArray text("closed by the client");
            amqp_connection_close_t args{};
            args.reply_code = AMQP_REPLY_SUCCESS;
            args.reply_text = view(text);
            sendMethod(0, AMQP_CONNECTION_CLOSE_METHOD, &args);
            closeTimer_ = clock_->after(kCloseWaitMs, [this] { finishClosing(); });
            return;
        }
        case State::Closing:
        case State::Closed:
            return;
    }
}

bool Connection::isConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState && state_ != State::Closed;
}

quint32 Connection::frameMax() const { return frameMax_; }

void Connection::onSocketConnected() {
    guard(kWhere, [&] {
        if (state_ != State::Connecting || !socket_) return;
        state_ = State::Handshaking;
        step_ = Step::Start;
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        lastReceived_ = clock_->elapsed();
        write(protocolHeader());
    });
}

void Connection::onSocketReadable() {
    guard(kWhere, [&] {
        if (!socket_) return;
        const QByteArray bytes = socket_->readAll();
        if (bytes.isEmpty() || state_ == State::Closed) return;
        lastReceived_ = clock_->elapsed();
        decoder_->append(bytes);
        while (socket_ && (state_ == State::Handshaking || state_ == State::Open || state_ == State::Closing)) {
            amqp_frame_t frame{};
            QString error;
            const auto status = decoder_->next(frame, error);
            if (status == FrameDecoder::Status::NeedMore) return;
            if (status == FrameDecoder::Status::Error) {
                fail(Failure::Kind::Protocol, 0, error);
                return;
            }
            if (!handleFrame(frame)) return;  // the connection went inside a callback
        }
    });
}

void Connection::onSocketError(int error) {
    guard(kWhere, [&] {
        if (state_ == State::Closing) {
            finishClosing();
            return;
        }
        if (state_ != State::Connecting && state_ != State::Handshaking && state_ != State::Open) return;
        const auto socketError = QAbstractSocket::SocketError(error);
        const QString text = socket_ ? socket_->errorString() : QString();
        Failure::Kind kind = Failure::Kind::Io;
        if (socketError == QAbstractSocket::RemoteHostClosedError) kind = Failure::Kind::Connection;
        if (socketError == QAbstractSocket::SocketAccessError) kind = Failure::Kind::Security;
        fail(kind, error, text);
    });
}

void Connection::onSocketDisconnected() {
    guard(kWhere, [&] {
        if (state_ == State::Closing) {
            finishClosing();
            return;
        }
        if (state_ == State::Connecting || state_ == State::Handshaking || state_ == State::Open)
            fail(Failure::Kind::Connection, 0, QStringLiteral("the broker closed the connection"));
    });
}

void Connection::onHeartbeatTick() {
    if (state_ != State::Open && state_ != State::Handshaking) return;
    const qint64 now = clock_->elapsed();
    // The broker counts a peer lost after two silent intervals; so do we.
    if (now - lastReceived_ > 2 * qint64(heartbeat_) * 1000) {
        fail(Failure::Kind::Connection, 0,
             QStringLiteral("the broker has been silent for %1 s").arg((now - lastReceived_) / 1000));
        return;
    }
    if (now - lastSent_ >= qint64(heartbeat_) * 500) write(heartbeatFrame());
}

bool Connection::handleFrame(const amqp_frame_t& frame) {
    if (frame.frame_type == AMQP_FRAME_HEARTBEAT) {
        if (frame.channel != 0)
            return fail(Failure::Kind::Protocol, 0, QStringLiteral("a heartbeat on channel %1").arg(frame.channel));
        return true;
    }
    if (state_ == State::Closing) {
        // Only the end of the close matters now.
        if (frame.channel == 0 && frame.frame_type == AMQP_FRAME_METHOD) {
            if (frame.payload.method.id == AMQP_CONNECTION_CLOSE_METHOD) {
                amqp_connection_close_ok_t ok{};
                sendMethod(0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
                finishClosing();
            } else if (frame.payload.method.id == AMQP_CONNECTION_CLOSE_OK_METHOD) {
                finishClosing();
            }
        }
        return true;
    }
    if (frame.channel == 0) {
        if (frame.frame_type != AMQP_FRAME_METHOD)
            return fail(Failure::Kind::Protocol, 0, QStringLiteral("message content on channel 0"));
        return state_ == State::Handshaking ? handleHandshake(frame.payload.method)
                                            : handleConnectionMethod(frame.payload.method);
    }
    if (state_ != State::Open)
        return fail(Failure::Kind::Protocol, 0,
                    QStringLiteral("a frame on channel %1 before the connection opened").arg(frame.channel));
    auto found = channels_.find(frame.channel);
    if (found == channels_.end())
        return fail(Failure::Kind::Protocol, 0,
                    QStringLiteral("a frame on channel %1, which was never opened").arg(frame.channel));
    return handleChannelFrame(found->second, frame.channel, frame);
}

bool Connection::handleHandshake(const amqp_method_t& method) {
    if (method.id == AMQP_CONNECTION_CLOSE_METHOD) return handleBrokerClose(method);
    const auto unexpected = [&] {
        return fail(Failure::Kind::Protocol, 0, QStringLiteral("%1 during the handshake").arg(methodName(method.id)));
    };
    switch (step_) {
        case Step::Start: {
            if (method.id != AMQP_CONNECTION_START_METHOD) return unexpected();
            const auto* start = static_cast<const amqp_connection_start_t*>(method.decoded);
            if (start->version_major != 0 || start->version_minor != 9)
                return fail(Failure::Kind::Protocol, 0,
                            QStringLiteral("the broker speaks version %1-%2")
                                .arg(start->version_major)
                                .arg(start->version_minor));
            const QStringList mechanisms = textOf(start->mechanisms).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!mechanisms.contains(QStringLiteral("AMQPLAIN")))
                return fail(Failure::Kind::Security, 0, QStringLiteral("the broker does not offer AMQPLAIN"));
            const auto startOk = startOkFrame(parameters_.user, parameters_.password, parameters_.locale);
            if (!startOk) return fail(Failure::Kind::Security, 0, QStringLiteral("the login is too long to send"));
            write(*startOk);
            step_ = Step::Tune;
            return true;
        }
        case Step::Tune: {
            if (method.id == AMQP_CONNECTION_SECURE_METHOD)
                return fail(Failure::Kind::Security, 0, QStringLiteral("the broker asked for a login challenge"));
            if (method.id != AMQP_CONNECTION_TUNE_METHOD) return unexpected();
            const auto* tune = static_cast<const amqp_connection_tune_t*>(method.decoded);
            // The broker's proposal stands; only "no limit" on frames becomes a limit of ours.
            frameMax_ = tune->frame_max == 0 ? kDefaultFrameMax : tune->frame_max;
            if (frameMax_ < kMinFrameMax)
                return fail(Failure::Kind::Protocol, 0,
                            QStringLiteral("the broker asks for frames of %1 bytes, below the protocol's least")
                                .arg(frameMax_));
            channelMax_ = tune->channel_max;
            heartbeat_ = tune->heartbeat;
            amqp_connection_tune_ok_t tuneOk{tune->channel_max, frameMax_, tune->heartbeat};
            sendMethod(0, AMQP_CONNECTION_TUNE_OK_METHOD, &tuneOk);
            decoder_->setFrameMax(frameMax_);
            const QByteArray host = parameters_.virtualHost.toUtf8();
            amqp_connection_open_t openArgs{};
            openArgs.virtual_host = view(host);
            openArgs.insist = parameters_.insist;
            if (!sendMethod(0, AMQP_CONNECTION_OPEN_METHOD, &openArgs))
                return fail(Failure::Kind::Security, 0, QStringLiteral("the virtual host name is too long"));
            if (heartbeat_ > 0) {
                heartbeatTimer_ =
                    clock_->every(std::max<qint64>(250, qint64(heartbeat_) * 250), [this] { onHeartbeatTick(); });
            }
            step_ = Step::OpenOk;
            return true;
        }
        case Step::OpenOk: {
            if (method.id != AMQP_CONNECTION_OPEN_OK_METHOD) return unexpected();
            state_ = State::Open;
            auto callback = onOpen;
            return notify([&] {
                if (callback) callback();
            });
        }
    }
    return true;
}

bool Connection::handleConnectionMethod(const amqp_method_t& method) {
    switch (method.id) {
        case AMQP_CONNECTION_CLOSE_METHOD:
            return handleBrokerClose(method);
        case AMQP_CONNECTION_BLOCKED_METHOD:
        case AMQP_CONNECTION_UNBLOCKED_METHOD:
            return true;  // publishing simply waits in the broker
        default:
            return fail(Failure::Kind::Protocol, 0, QStringLiteral("an unexpected %1").arg(methodName(method.id)));
    }
}

bool Connection::handleBrokerClose(const amqp_method_t& method) {
    const auto* close = static_cast<const amqp_connection_close_t*>(method.decoded);
    const int code = close->reply_code;
    const QString text = textOf(close->reply_text);
    amqp_connection_close_ok_t ok{};
    sendMethod(0, AMQP_CONNECTION_CLOSE_OK_METHOD, &ok);
    Failure::Kind kind = kindOfRefusal(code);
    // The broker refusing the login closes the connection before it opens.
    if (state_ == State::Handshaking && step_ == Step::Tune && kind == Failure::Kind::Connection)
        kind = Failure::Kind::Security;
    return fail(kind, code, QStringLiteral("the broker closed the connection: %1").arg(text), true);
}

bool Connection::handleChannelFrame(Channel& channel, int number, const amqp_frame_t& frame) {
    if (channel.incoming) return handleContent(channel, frame);
    if (frame.frame_type != AMQP_FRAME_METHOD)
        return fail(Failure::Kind::Protocol, 0,
                    QStringLiteral("message content on channel %1 without a delivery").arg(number));
    return handleChannelMethod(channel, number, frame.payload.method);
}

bool Connection::handleChannelMethod(Channel& channel, int number, const amqp_method_t& method) {
    switch (method.id) {
        case AMQP_CHANNEL_CLOSE_METHOD: {
            const auto* close = static_cast<const amqp_channel_close_t*>(method.decoded);
            const int code = close->reply_code;
            const QString text = textOf(close->reply_text);
            amqp_channel_close_ok_t ok{};
            sendMethod(number, AMQP_CHANNEL_CLOSE_OK_METHOD, &ok);
            const Failure::Kind kind = code == AMQP_ACCESS_REFUSED || code == AMQP_NOT_ALLOWED
                                           ? Failure::Kind::Security
                                           : Failure::Kind::Protocol;
            return fail(kind, code, QStringLiteral("the broker closed channel %1: %2").arg(number).arg(text), true);
        }
        case AMQP_CHANNEL_FLOW_METHOD: {
            const auto* flow = static_cast<const amqp_channel_flow_t*>(method.decoded);
            amqp_channel_flow_ok_t ok{flow->active};
            sendMethod(number, AMQP_CHANNEL_FLOW_OK_METHOD, &ok);
            return true;
        }
        case AMQP_BASIC_DELIVER_METHOD: {
            const auto* deliver = static_cast<const amqp_basic_deliver_t*>(method.decoded);
            const QString tag = textOf(deliver->consumer_tag);
            if (!channel.open || !channel.consumers.count(tag))
                return fail(Failure::Kind::Protocol, 0,
                            QStringLiteral("a delivery on channel %1 for an unknown consumer").arg(number));
            Delivery incoming;
            incoming.channel = number;
            incoming.consumerTag = tag;
            incoming.deliveryTag = deliver->delivery_tag;
            incoming.redelivered = deliver->redelivered;
            incoming.exchange = textOf(deliver->exchange);
            incoming.routingKey = textOf(deliver->routing_key);
            channel.incoming = std::move(incoming);
            channel.haveHeader = false;
            channel.bodySize = 0;
            return true;
        }
        default: {
            // Answers of one kind come in the order asked; the broker may send a consume-ok after replies to
            // later requests, so kinds are matched apart.
            const auto found = std::find_if(channel.replies.begin(), channel.replies.end(),
                                            [&](const Reply& reply) { return reply.method == method.id; });
            if (found == channel.replies.end())
                return fail(Failure::Kind::Protocol, 0,
                            QStringLiteral("an unexpected %1 on channel %2").arg(methodName(method.id)).arg(number));
            Reply reply = std::move(*found);
            channel.replies.erase(found);
            return reply.handle(method);
        }
    }
}

bool Connection::handleContent(Channel& channel, const amqp_frame_t& frame) {
    if (!channel.haveHeader) {
        if (frame.frame_type != AMQP_FRAME_HEADER || frame.payload.properties.class_id != AMQP_BASIC_CLASS)
            return fail(Failure::Kind::Protocol, 0,
                        QStringLiteral("a delivery on channel %1 without its header").arg(frame.channel));
        const quint64 size = frame.payload.properties.body_size;
        if (size > kMaxBodyBytes)
            return fail(Failure::Kind::Protocol, 0,
                        QStringLiteral("a message of %1 bytes, over the limit of %2").arg(size).arg(kMaxBodyBytes));
        channel.incoming->properties =
            propertiesOf(*static_cast<const amqp_basic_properties_t*>(frame.payload.properties.decoded));
        channel.haveHeader = true;
        channel.bodySize = size;
        return size == 0 ? deliver(channel) : true;
    }
    if (frame.frame_type != AMQP_FRAME_BODY)
        return fail(Failure::Kind::Protocol, 0,
                    QStringLiteral("a delivery on channel %1 cut short").arg(frame.channel));
    const amqp_bytes_t& fragment = frame.payload.body_fragment;
    QByteArray& body = channel.incoming->body;
    if (quint64(body.size()) + fragment.len > channel.bodySize)
        return fail(Failure::Kind::Protocol, 0,
                    QStringLiteral("a delivery on channel %1 longer than its header said").arg(frame.channel));
    body.append(static_cast<const char*>(fragment.bytes), static_cast<qsizetype>(fragment.len));
    return quint64(body.size()) == channel.bodySize ? deliver(channel) : true;
}

bool Connection::deliver(Channel& channel) {
    Delivery delivery = std::move(*channel.incoming);
    channel.incoming.reset();
    channel.haveHeader = false;
    channel.bodySize = 0;
    const auto handler = channel.consumers.at(delivery.consumerTag);
    std::weak_ptr<int> alive = life_;
    // A handler that throws has refused this one message; the connection goes on.
    QString error;
    bool threw = false;
    try {
        if (handler) handler(delivery);
    } catch (const std::exception& exception) {
        threw = true;
        error = QString::fromUtf8(exception.what());
    } catch (...) {
        threw = true;
        error = QStringLiteral("an unknown error");
    }
    if (alive.expired()) return false;
    if (!threw || state_ == State::Closed || state_ == State::Closing) return true;
    auto callback = onDataError;
    return notify([&] {
        if (callback) callback(error);
    });
}

Connection::Channel* Connection::openChannelNumbered(int number) {
    if (state_ != State::Open) return nullptr;
    auto found = channels_.find(number);
    return found != channels_.end() && found->second.open ? &found->second : nullptr;
}

int Connection::openChannel(std::function<void()> ready) {
    if (state_ != State::Open) return 0;
    const int limit = channelMax_ == 0 ? 65535 : channelMax_;
    if (nextChannel_ > limit) return 0;
    const int number = nextChannel_++;
    amqp_channel_open_t args{};
    if (!sendMethod(number, AMQP_CHANNEL_OPEN_METHOD, &args)) return 0;
    channels_[number].replies.push_back(
        {AMQP_CHANNEL_OPEN_OK_METHOD, [this, number, ready = std::move(ready)](const amqp_method_t&) {
             channels_[number].open = true;
             auto callback = ready;
             return notify([&] {
                 if (callback) callback();
             });
         }});
    return number;
}

bool Connection::declareExchange(int channel, const QString& name, const QString& type, const ExchangeOptions& options,
                                 std::function<void()> ok) {
    Channel* target = openChannelNumbered(channel);
    if (!target) return false;
    const QByteArray nameText = name.toUtf8(), typeText = type.toUtf8();
    amqp_exchange_declare_t args{};
    args.exchange = view(nameText);
    args.type = view(typeText);
    args.passive = options.passive;
    args.durable = options.durable;
    args.auto_delete = options.autoDelete;
    args.internal = options.internal;
    args.arguments = kNoArguments;
    if (!sendMethod(channel, AMQP_EXCHANGE_DECLARE_METHOD, &args)) return false;
    target->replies.push_back({AMQP_EXCHANGE_DECLARE_OK_METHOD, [this, ok = std::move(ok)](const amqp_method_t&) {
                                   auto callback = ok;
                                   return notify([&] {
                                       if (callback) callback();
                                   });
                               }});
    return true;
}

bool Connection::declareQueue(int channel, const QString& name, const QueueOptions& options,
                              std::function<void(const QString&)> ok) {
    Channel* target = openChannelNumbered(channel);
    if (!target) return false;
    const QByteArray nameText = name.toUtf8();
    amqp_queue_declare_t args{};
    args.queue = view(nameText);
    args.passive = options.passive;
    args.durable = options.durable;
    args.exclusive = options.exclusive;
    args.auto_delete = options.autoDelete;
    args.arguments = kNoArguments;
    if (!sendMethod(channel, AMQP_QUEUE_DECLARE_METHOD, &args)) return false;
    target->replies.push_back({AMQP_QUEUE_DECLARE_OK_METHOD, [this, ok = std::move(ok)](const amqp_method_t& method) {
                                   const QString queue =
                                       textOf(static_cast<const amqp_queue_declare_ok_t*>(method.decoded)->queue);
                                   auto callback = ok;
                                   return notify([&] {
                                       if (callback) callback(queue);
                                   });
                               }});
    return true;
}

bool Connection::bindQueue(int channel, const QString& queue, const QString& exchange, const QString& routingKey,
                           std::function<void()> ok) {
    Channel* target = openChannelNumbered(channel);
    if (!target) return false;
    const QByteArray queueText = queue.toUtf8(), exchangeText = exchange.toUtf8(), keyText = routingKey.toUtf8();
    amqp_queue_bind_t args{};
    args.queue = view(queueText);
    args.exchange = view(exchangeText);
    args.routing_key = view(keyText);
    args.arguments = kNoArguments;
    if (!sendMethod(channel, AMQP_QUEUE_BIND_METHOD, &args)) return false;
    target->replies.push_back({AMQP_QUEUE_BIND_OK_METHOD, [this, ok = std::move(ok)](const amqp_method_t&) {
                                   auto callback = ok;
                                   return notify([&] {
                                       if (callback) callback();
                                   });
                               }});
    return true;
}

bool Connection::consume(int channel, const QString& queue, const QString& consumerTag, const ConsumeOptions& options,
                         std::function<void(const Delivery&)> onDelivery, std::function<void(const QString&)> ok) {
    Channel* target = openChannelNumbered(channel);
    if (!target) return false;
    if (!consumerTag.isEmpty() && target->consumers.count(consumerTag)) return false;
    const QByteArray queueText = queue.toUtf8(), tagText = consumerTag.toUtf8();
    amqp_basic_consume_t args{};
    args.queue = view(queueText);
    args.consumer_tag = view(tagText);
    args.no_local = options.noLocal;
    args.no_ack = options.noAck;
    args.exclusive = options.exclusive;
    args.arguments = kNoArguments;
    if (!sendMethod(channel, AMQP_BASIC_CONSUME_METHOD, &args)) return false;
    target->replies.push_back(
        {AMQP_BASIC_CONSUME_OK_METHOD,
         [this, channel, onDelivery = std::move(onDelivery), ok = std::move(ok)](const amqp_method_t& method) {
             const QString tag = textOf(static_cast<const amqp_basic_consume_ok_t*>(method.decoded)->consumer_tag);
             // Deliveries follow the broker's answer, so the tag it names is the one to know them by.
             channels_[channel].consumers[tag] = onDelivery;
             auto callback = ok;
             return notify([&] {
                 if (callback) callback(tag);
             });
         }});
    return true;
}

bool Connection::publish(int channel, const QString& exchange, const QString& routingKey, const QByteArray& body,
                         const MessageProperties& properties) {
    if (!openChannelNumbered(channel)) return false;
    const QByteArray exchangeText = exchange.toUtf8(), keyText = routingKey.toUtf8();
    amqp_basic_publish_t args{};
    args.exchange = view(exchangeText);
    args.routing_key = view(keyText);
    amqp_basic_properties_t encoded{};
    if (!properties.contentType.isEmpty()) {
        encoded._flags |= AMQP_BASIC_CONTENT_TYPE_FLAG;
        encoded.content_type = view(properties.contentType);
    }
    if (properties.deliveryMode > 0) {
        encoded._flags |= AMQP_BASIC_DELIVERY_MODE_FLAG;
        encoded.delivery_mode = static_cast<uint8_t>(properties.deliveryMode);
    }
    if (properties.priority >= 0) {
        encoded._flags |= AMQP_BASIC_PRIORITY_FLAG;
        encoded.priority = static_cast<uint8_t>(properties.priority);
    }
    if (!properties.correlationId.isEmpty()) {
        encoded._flags |= AMQP_BASIC_CORRELATION_ID_FLAG;
        encoded.correlation_id = view(properties.correlationId);
    }
    const auto method = methodFrame(static_cast<quint16>(channel), AMQP_BASIC_PUBLISH_METHOD, &args, frameMax_);
    const auto content = contentFrames(static_cast<quint16>(channel), encoded, body, frameMax_);
    if (!method || !content) return false;
    // The method and its content go out together: nothing else may come between them on the channel.
    write(*method + *content);
    return true;
}

bool Connection::sendMethod(int channel, quint32 method, const void* arguments) {
    const auto frame =
        methodFrame(static_cast<quint16>(channel), method, arguments, frameMax_ ? frameMax_ : kDefaultFrameMax);
    if (!frame) return false;
    write(*frame);
    return true;
}

void Connection::write(const QByteArray& bytes) {
    if (!socket_) return;
    socket_->write(bytes);
    lastSent_ = clock_->elapsed();
}

bool Connection::fail(Failure::Kind kind, int code, const QString& text, bool graceful) {
    if (state_ == State::Closed) return true;
    if (state_ == State::Closing) {
        finishClosing();
        return true;
    }
    state_ = State::Closed;
    heartbeatTimer_.cancel();
    closeTimer_.cancel();
    shutSocket(graceful);
    auto callback = onFailure;
    const Failure failure{kind, code, text};
    return notify([&] {
        if (callback) callback(failure);
    });
}

void Connection::finishClosing() {
    state_ = State::Closed;
    heartbeatTimer_.cancel();
    closeTimer_.cancel();
    shutSocket(true);
}

void Connection::shutSocket(bool graceful) {
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    if (!socket) return;
    QObject::disconnect(socket, nullptr, &context_, nullptr);
    // The socket may be inside its own signal right now, so it always goes later.
    if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kCloseWaitMs, socket, guarded([socket] {
                               socket->abort();
                               socket->deleteLater();
                           }));
        socket->disconnectFromHost();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

}  // namespace caldmere::amqp
