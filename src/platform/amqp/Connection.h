#pragma once
// The broker client: one AMQP 0-9-1 connection over a non-blocking socket on the event loop. It logs in
// with AMQPLAIN, accepts the broker's tuning, opens channels, declares exchanges and queues, binds,
// consumes and publishes, and keeps the heartbeat in both directions.
//
// A connection is used once: open() starts it, and it ends either by close() or by its one failure notice.
// Every callback runs inside guard(); any callback may call close() or destroy the connection. After close()
// or a failure notice no callback runs again.
//
// Operations on a channel are accepted once its `ready` callback has run and may be issued back to back:
// each reply goes to the oldest request of its kind. An operation that cannot be sent (no such open channel, a text
// over 255 bytes, a frame over the limit, a consumer tag already in use) returns false and sends nothing.

#include "platform/Clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTcpSocket;
struct amqp_frame_t_;
struct amqp_method_t_;

namespace caldmere::amqp {

class FrameDecoder;

struct ConnectionParameters {
    QString host;
    quint16 port = 5672;
    QString virtualHost = QStringLiteral("/");
    bool insist = false;
    QString user;
    QString password;  // sent in the login only: never logged, never in a failure text
    QString locale = QStringLiteral("en_US");
};

struct Failure {
    enum class Kind {
        Io,          // the socket failed: refused, unreachable, reset
        Connection,  // the connection ended unasked: closed by the broker, or the broker fell silent
        Security,    // the login or the virtual host was refused
        Protocol,    // the broker sent what the protocol does not allow, or closed a channel
    };
    Kind kind;
    int code = 0;  // the socket error, the broker's reply code, or 0
    QString text;
};

struct MessageProperties {
    QByteArray contentType;    // empty for none
    int deliveryMode = 0;      // 0 for none, 1 not persistent, 2 persistent
    int priority = -1;         // -1 for none
    QByteArray correlationId;  // empty for none
};

struct Delivery {
    int channel = 0;
    QString consumerTag;
    quint64 deliveryTag = 0;
    bool redelivered = false;
    QString exchange;
    QString routingKey;
    MessageProperties properties;
    QByteArray body;
};

struct ExchangeOptions {
    bool passive = false;
    bool durable = false;
    bool autoDelete = false;
    bool internal = false;
};

struct QueueOptions {
    bool passive = false;
    bool durable = false;
    bool exclusive = false;
    bool autoDelete = false;
};

struct ConsumeOptions {
    bool noLocal = false;
    bool noAck = false;
    bool exclusive = false;
};

class Connection {
public:
    enum class State {
        Idle,         // made, not opened
        Connecting,   // waiting for the socket
        Handshaking,  // login and tuning
        Open,         // channels may be opened
        Closing,      // close() sent the close and waits for the broker's answer
        Closed,       // ended by close() or by a failure
    };

    // A message over this many bytes is refused as a protocol failure before its body is gathered.
    static constexpr quint64 kMaxBodyBytes = 16 * 1024 * 1024;
    // How long a graceful close waits for the broker's answer.
    static constexpr qint64 kCloseWaitMs = 3000;

    explicit Connection(std::shared_ptr<Clock> clock);
    // Abandons the connection at once (a socket still open is shut after its last bytes go).
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::function<void()> onOpen;                     // the handshake is done
    std::function<void(const Failure&)> onFailure;    // the one failure; the connection is closed
    std::function<void(const QString&)> onDataError;  // a delivery handler threw; the connection stays open

    // Starts connecting; false when the connection was opened before.
    bool open(const ConnectionParameters& parameters);
    // Ends the connection in whatever state it is: an open one gracefully (the broker is told and answers),
    // anything before that at once.
    void close();

    State state() const { return state_; }
    // The socket is connected and the connection has not ended.
    bool isConnected() const;
    // The negotiated tuning, valid once open.
    quint32 frameMax() const;
    int heartbeatSeconds() const { return heartbeat_; }
    int channelMax() const { return channelMax_; }

    // Opens a channel and returns its number, or 0 when the connection is not open or has no channel left.
    int openChannel(std::function<void()> ready);
    bool declareExchange(int channel, const QString& name, const QString& type, const ExchangeOptions& options,
                         std::function<void()> ok = {});
    // An empty name asks the broker to name the queue; `ok` receives the name either way.
    bool declareQueue(int channel, const QString& name, const QueueOptions& options,
                      std::function<void(const QString& queue)> ok);
    bool bindQueue(int channel, const QString& queue, const QString& exchange, const QString& routingKey,
                   std::function<void()> ok = {});
    // An empty tag asks the broker to choose one; `ok` receives the tag either way. Deliveries for the
    // tag go to `onDelivery`.
    bool consume(int channel, const QString& queue, const QString& consumerTag, const ConsumeOptions& options,
                 std::function<void(const Delivery&)> onDelivery, std::function<void(const QString& tag)> ok = {});
    // Publishes with mandatory and immediate off; the body goes in as many frames as the limit asks for.
    bool publish(int channel, const QString& exchange, const QString& routingKey, const QByteArray& body,
                 const MessageProperties& properties = {});

private:
    struct Reply {
        quint32 method;
        std::function<bool(const amqp_method_t_&)> handle;  // false when the connection went meanwhile
    };
    struct Channel {
        bool open = false;
        std::deque<Reply> replies;  // in the order the requests went out
        std::map<QString, std::function<void(const Delivery&)>> consumers;
        // A delivery whose content is still arriving.
        std::optional<Delivery> incoming;
        bool haveHeader = false;
        quint64 bodySize = 0;
    };

    void onSocketConnected();
    void onSocketReadable();
    void onSocketError(int error);
    void onSocketDisconnected();
    void onHeartbeatTick();

    bool handleFrame(const amqp_frame_t_& frame);
    bool handleHandshake(const amqp_method_t_& method);
    bool handleConnectionMethod(const amqp_method_t_& method);
    bool handleChannelFrame(Channel& channel, int number, const amqp_frame_t_& frame);
    bool handleChannelMethod(Channel& channel, int number, const amqp_method_t_& method);
    bool handleContent(Channel& channel, const amqp_frame_t_& frame);
    bool deliver(Channel& channel);
    bool handleBrokerClose(const amqp_method_t_& method);

    Channel* openChannelNumbered(int number);
    bool sendMethod(int channel, quint32 method, const void* arguments);
    void write(const QByteArray& bytes);
    // Ends the connection and reports; false when the report destroyed this connection. A graceful end lets
    // the last bytes (a close answer) go out first.
    bool fail(Failure::Kind kind, int code, const QString& text, bool graceful = false);
    void finishClosing();
    void shutSocket(bool graceful);
    // Runs a callback inside guard(); false when it destroyed this connection.
    template <class F>
    bool notify(F&& call);

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    QObject context_;  // receiver of the socket's signals, so that they end with this object
    QTcpSocket* socket_ = nullptr;
    std::unique_ptr<FrameDecoder> decoder_;
    State state_ = State::Idle;
    ConnectionParameters parameters_;
    enum class Step { Start, Tune, OpenOk } step_ = Step::Start;
    int channelMax_ = 0;
    quint32 frameMax_ = 0;
    int heartbeat_ = 0;
    qint64 lastSent_ = 0;
    qint64 lastReceived_ = 0;
    Timer heartbeatTimer_;
    Timer closeTimer_;
    int nextChannel_ = 1;
    std::map<int, Channel> channels_;
};

}  // namespace caldmere::amqp
