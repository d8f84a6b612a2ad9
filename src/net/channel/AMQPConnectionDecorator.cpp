/*
 * Runs one broker connection from the first attempt to giving up. doConnect() builds a fresh
 * connection with its two clients; a ready queue leads to onAMQPConnected(), a decoded message to
 * broadcast(), and a failure or an expired time limit to attemptReconnect(), which calls
 * doConnect() again or reports the end. retryCount_ picks the port and bounds the retries, until
 * the shared ACTIVE_PORT is set and overrides the pick. The object must be owned by a shared_ptr,
 * because raise() calls shared_from_this(). Once closed_ is set, nothing more is raised.
 */
#include "net/channel/AMQPConnectionDecorator.h"

#include "core/util/LogUtil.h"
#include "net/channel/AMQPConstants.h"
#include "net/channel/BingoSubscribeClient.h"
#include "platform/amqp/Connection.h"

namespace caldmere {

namespace {
Json describe(const amqp::Failure& failure) {
    return Json{{"code", failure.code}, {"text", failure.text.toStdString()}};
}
}  // namespace

AMQPConnectionDecorator::AMQPConnectionDecorator(QString serverHost, std::shared_ptr<Clock> clock)
    : serverHost_(std::move(serverHost)), clock_(std::move(clock)) {}

AMQPConnectionDecorator::~AMQPConnectionDecorator() {
    // Set before the drop so that a late raise() returns before shared_from_this(), which throws
    // once the last owner is gone.
    closed_ = true;
    dropConnection();
}

void AMQPConnectionDecorator::connectTo(const QString& channel) {
    channel_ = channel;
    doConnect();
}

bool AMQPConnectionDecorator::isConnected() const { return connection_ && connection_->isConnected(); }

// Without a publisher, before the first connect or after a drop, the message is discarded.
// Messages still held by an earlier attempt's publisher are not carried over to the next one.
void AMQPConnectionDecorator::send(const QString& routingKey, const Json& message) {
    if (publishClient_) publishClient_->send(routingKey, message);
}

// Writes nothing itself: the LOG event carries the text and data to the owner, and
// BroadcastServer::onLog() turns it into a LogEvent.
void AMQPConnectionDecorator::rlog(const QString& message, const Json& data) {
    raise(AMQPEvent::LOG, Json{{"message", message.toStdString()}, {"data", data}});
}

void AMQPConnectionDecorator::close() {
    closed_ = true;
    dropConnection();
}

// While no port has worked, the retry count alternates them: counts 0 and 2 give the main port, 1
// and 3 the secondary one.
int AMQPConnectionDecorator::definePort() const {
    if (AMQPConstants::ACTIVE_PORT != -1) return AMQPConstants::ACTIVE_PORT;
    return retryCount_ % 2 == 1 ? AMQPConstants::SECONDARY_PORT : AMQPConstants::MAIN_PORT;
}

void AMQPConnectionDecorator::doConnect() {
    // Also cancels the previous attempt's time limit, which would otherwise fire against the new
    // connection.
    dropConnection();
    // Kept in a member because onAMQPConnected() records this very port as the one that worked.
    port_ = definePort();
    debug(QStringLiteral("Connecting to : ") + serverHost_ + QStringLiteral(":") + QString::number(port_));

    amqp::ConnectionParameters parameters;
    parameters.host = serverHost_;
    parameters.port = quint16(port_);
    parameters.virtualHost = QStringLiteral("/");
    parameters.insist = false;
    parameters.user = AMQPConstants::USERNAME;
    parameters.password = AMQPConstants::PASSWORD;

    // Callbacks, clients and serializers are all in place before open() is called, so an early
    // result finds its handler. The lambdas hold a bare this, which is why dropConnection() must
    // close the connection before this object goes.
    connection_ = std::make_unique<amqp::Connection>(clock_);
    connection_->onFailure = [this](const amqp::Failure& failure) { onFailure(failure); };
    connection_->onDataError = [this](const QString& text) { onSocketDataError(text); };

    subscribeClient_ = std::make_unique<BingoSubscribeClient>(*connection_, channel_, QStringLiteral("topic"), true);
    subscribeClient_->queueOkCallback = [this] { onAMQPConnected(); };
    // What this player publishes waits until both patterns are bound, so that an echo is never missed.
    subscribeClient_->boundCallback = [this] {
        if (publishClient_) publishClient_->release();
    };
    subscribeClient_->serializer =
        std::make_unique<PushSerializer>([this](const Json& message) { broadcast(message); });
    publishClient_ = std::make_unique<PublishClient>(*connection_, channel_, QStringLiteral("topic"));
    publishClient_->serializer = std::make_unique<JSONSerializer>();
    connection_->onOpen = [this] {
        subscribeClient_->start();
        publishClient_->start();
    };

    // The limit holds until the queue is ready, not only until the socket connects.
    attemptLimit_ = clock_->after(AMQPConstants::CONNECT_LIMIT_MS, [this] { onAttemptTimedOut(); });
    // A refused open() is handled in this same call, so doConnect() and attemptReconnect() may
    // nest; the retry count bounds the depth.
    if (!connection_->open(parameters)) {
        debug(QStringLiteral("!_!_!_!_!_!_!_! AMQP:: ") + serverHost_ + QStringLiteral(":") + QString::number(port_) +
              QStringLiteral(" -> ") + channel_ + QStringLiteral(" CONNECTION SECURITY ERROR !_!_!_!_!_!_!_!"));
        attemptReconnect();
    }
}

// Runs when the subscriber's queue is ready. The limit is cancelled first, or it would later count
// a working connection as a failed attempt.
void AMQPConnectionDecorator::onAMQPConnected() {
    attemptLimit_.cancel();
    debug(QStringLiteral(">>> AMQP::") + channel_ + QStringLiteral(" CONNECTED <<<"));
    // The first success in the process fixes the port for later attempts of every channel; later
    // successes leave it alone.
    if (AMQPConstants::ACTIVE_PORT == -1) AMQPConstants::ACTIVE_PORT = port_;
    retryCount_ = 0;
    const auto subscribeTo = [this](const QString& key) {
        debug(QStringLiteral("Subscribe to amqp::") + channel_ + QStringLiteral(" service with key ") + key);
        // No callback per pattern is needed: messages reach broadcast() through the function given
        // to the push serializer.
        subscribeClient_->subscribe(key, nullptr);
    };
    // The private pattern is empty until a login has set it, and then only the public one is
    // bound.
    if (!AMQPConstants::PRIVATE_KEY.isEmpty()) subscribeTo(AMQPConstants::PRIVATE_KEY);
    subscribeTo(AMQPConstants::PUBLIC_KEY);
    raise(AMQPEvent::CONNECTED);
}

void AMQPConnectionDecorator::broadcast(const Json& message) {
    // A message proves that the link works, so the next failure starts a new series of retries
    // with its own RECONNECTION event.
    retryCount_ = 0;
    raise(AMQPEvent::MESSAGE_RECEIVED, message);
}

void AMQPConnectionDecorator::onFailure(const amqp::Failure& failure) {
    if (closed_) return;
    QString name, handler;
    // The name goes into the local log lines, the handler text into the LOG event.
    switch (failure.kind) {
        case amqp::Failure::Kind::Io:
            name = QStringLiteral("IO ERROR");
            handler = QStringLiteral("IOErrorHandler");
            break;
        case amqp::Failure::Kind::Connection:
            name = QStringLiteral("CONNECTION ERROR");
            handler = QStringLiteral("connectionErrorHandler");
            break;
        case amqp::Failure::Kind::Security:
            name = QStringLiteral("SECURITY ERROR");
            handler = QStringLiteral("securityErrorEventHandler");
            break;
        case amqp::Failure::Kind::Protocol:
            name = QStringLiteral("GENERAL ERROR");
            handler = QStringLiteral("generalErrorEventHandler");
            break;
    }
    debug(QStringLiteral(">>> AMQP::") + channel_ + QStringLiteral(" ") + name + QStringLiteral(" <<<"));
    debug(name + QStringLiteral(" CODE: ") + channel_ + QStringLiteral(" channel ") + QString::number(failure.code) +
          QStringLiteral(" with message: ") + failure.text);
    // A LOG listener may close this object or drop its last outside owner; self keeps it alive so
    // that closed_ can still be read afterwards.
    auto self = shared_from_this();
    rlog(handler, describe(failure));
    if (closed_) return;
    // The connection reports one failure and is then finished: this attempt counts once.
    attemptReconnect();
}

void AMQPConnectionDecorator::onAttemptTimedOut() {
    if (closed_) return;
    // Abandoned first: a closed connection reports nothing more.
    if (connection_) connection_->close();
    // Reported as an I/O failure with code 0, so a silent broker takes the same path as a broken
    // socket.
    onFailure(amqp::Failure{amqp::Failure::Kind::Io, 0,
                            QStringLiteral("not ready within %1 ms").arg(AMQPConstants::CONNECT_LIMIT_MS)});
}

// Only logged: bad data neither counts as a failed attempt nor ends the connection here.
void AMQPConnectionDecorator::onSocketDataError(const QString& text) {
    if (closed_) return;
    debug(QStringLiteral("SOCKET DATA ERROR: ") + channel_ + QStringLiteral(" channel ") + text);
    rlog(QStringLiteral("socketDataErrorHandler"),
         Json{{"message", "AMQP data exception with message"}, {"txt", text.toStdString()}});
}

// With a maximum of 4, failures one to three set the count to 1, 2 and 3 and connect again at
// once; the fourth sets it to 4 and raises CONNECTION_FAILURE. A success or a message in between
// starts the count over.
void AMQPConnectionDecorator::attemptReconnect() {
    attemptLimit_.cancel();
    if (retryCount_ > AMQPConstants::MAX_RECONNECT_RETRIES) return;
    ++retryCount_;
    auto self = shared_from_this();
    // Raised for the first failure of a series only, so that one outage gives one notice. Its
    // listeners may close the channel, hence the check that follows.
    if (retryCount_ == 1) raise(AMQPEvent::RECONNECTION);
    if (closed_) return;
    if (retryCount_ < AMQPConstants::MAX_RECONNECT_RETRIES) {
        rlog(QStringLiteral("Attempting to reconnect."));
        debug(QStringLiteral("Reconnect Retry: ") + QString::number(retryCount_));
        if (closed_) return;
        doConnect();
    } else {
        // The count includes the failure that began the series: at 4 failures, 3 reconnections
        // were tried.
        rlog(QStringLiteral("Tried to reconnect ") + QString::number(retryCount_ - 1) +
             QStringLiteral(" times, exit room."));
        debug(QStringLiteral(">>> TRIED CONNECTING ") + QString::number(retryCount_) +
              QStringLiteral(" TIMES ALREADY - GIVING UP <<<"));
        raise(AMQPEvent::CONNECTION_FAILURE);
    }
}

void AMQPConnectionDecorator::dropConnection() {
    attemptLimit_.cancel();
    if (!connection_) return;
    // This may run inside a callback of the connection or of its clients, so none of them is destroyed
    // here; a closed connection calls nothing back. A graceful close waits for the broker's answer, and
    // the connection lives on until then.
    std::shared_ptr<amqp::Connection> connection(connection_.release());
    // Both clients hold a reference to the connection, so the three are handed on and released
    // together.
    std::shared_ptr<BingoSubscribeClient> subscriber(subscribeClient_.release());
    std::shared_ptr<PublishClient> publisher(publishClient_.release());
    // Read before close(), which may change the state. Only an open connection needs the long
    // wait; otherwise the objects are released with a delay of 0.
    const bool graceful = connection->state() == amqp::Connection::State::Open;
    connection->close();
    const qint64 wait = graceful ? amqp::Connection::kCloseWaitMs + 1000 : 0;
    clock_->defer(wait, [connection, subscriber, publisher] {});
}

// self keeps the object and its bus alive during the dispatch: a CONNECTION_FAILURE listener, for
// one, may remove the owner's entry for this connection.
void AMQPConnectionDecorator::raise(const QString& type, std::any data) {
    if (closed_) return;
    auto self = shared_from_this();
    events_.dispatch(std::make_shared<AMQPEvent>(type, std::move(data)));
}

void AMQPConnectionDecorator::debug(const QString& line) const { LogUtil::info(line); }

}  // namespace caldmere
