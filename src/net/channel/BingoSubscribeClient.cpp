/*
 * Carries messages between one topic exchange and the owner, with a subscriber and a publisher
 * that each open their own AMQP channel. The subscriber declares a queue, binds patterns to it and
 * decodes what arrives. The publisher holds messages until its exchange is declared and release()
 * has been called; the owner calls that from boundCallback, which links the two. The serializers
 * must be set before messages flow, since they are used without a null check.
 */
#include "net/channel/BingoSubscribeClient.h"

#include "platform/amqp/Connection.h"

#include <QStringList>

namespace caldmere {

BingoSubscribeClient::BingoSubscribeClient(amqp::Connection& connection, QString exchange, QString exchangeType,
                                           bool declareExchange)
    : connection_(connection),
      exchange_(std::move(exchange)),
      exchangeType_(std::move(exchangeType)),
      declareExchange_(declareExchange) {}

void BingoSubscribeClient::start() {
    channel_ = connection_.openChannel([this] {
        if (declareExchange_) connection_.declareExchange(channel_, exchange_, exchangeType_, {});
        // The empty name asks the broker to choose one. The rest of the setup needs that name, so
        // it waits for the answer.
        connection_.declareQueue(channel_, QString(), amqp::QueueOptions{.exclusive = true, .autoDelete = true},
                                 [this](const QString& queue) {
                                     queue_ = queue;
                                     connection_.consume(channel_, queue_, queue_,
                                                         amqp::ConsumeOptions{.noAck = true, .exclusive = true},
                                                         [this](const amqp::Delivery& delivery) {
                                                             // Decoding happens for every delivery, even where no
                                                             // pattern has a callback, so a serializer that
                                                             // passes messages on works alone. With callbacks, a
                                                             // delivery that fits two patterns reaches both.
                                                             const Json object = serializer->read(delivery.body);
                                                             for (const auto& [pattern, callback] : callbacks_)
                                                                 if (callback && matches(pattern, delivery.routingKey))
                                                                     callback(object);
                                                         });
                                     auto held = std::move(heldPatterns_);
                                     heldPatterns_.clear();
                                     for (const QString& pattern : held) bind(pattern);
                                     // Called with queue_ already set, so a subscribe() made from
                                     // inside it binds at once.
                                     if (queueOkCallback) queueOkCallback();
                                 });
    });
}

void BingoSubscribeClient::subscribe(const QString& pattern, std::function<void(const Json&)> callback) {
    callbacks_.emplace_back(pattern, std::move(callback));
    if (queue_.isEmpty())
        heldPatterns_.push_back(pattern);
    else
        bind(pattern);
}

// Counts bindings under way: two requested together raise the count to 2, and only the second
// confirmation brings it to 0 and calls boundCallback. If the first is confirmed before the second
// is requested, the callback runs twice.
void BingoSubscribeClient::bind(const QString& pattern) {
    ++pendingBinds_;
    connection_.bindQueue(channel_, queue_, exchange_, pattern, [this] {
        if (--pendingBinds_ == 0 && boundCallback) boundCallback();
    });
}

// Fills a table of pattern prefixes against key prefixes. "bingo.42.#" takes "bingo.42",
// "bingo.42.a.b" and even its own text as a key, but not "bingo.7.a".
bool BingoSubscribeClient::matches(const QString& pattern, const QString& routingKey) {
    const QStringList want = pattern.split(QLatin1Char('.'));
    const QStringList have = routingKey.split(QLatin1Char('.'));
    // match[i][j]: the first i words of the pattern take the first j words of the key.
    std::vector<std::vector<bool>> match(want.size() + 1, std::vector<bool>(have.size() + 1, false));
    // An empty pattern takes an empty key. From there only "#" can keep column 0 true, because
    // other words need a key word to use up.
    match[0][0] = true;
    for (qsizetype i = 1; i <= want.size(); ++i) {
        const QString& word = want[i - 1];
        for (qsizetype j = 0; j <= have.size(); ++j) {
            // "#" takes no word (the row above) or one word more (the cell to the left).
            if (word == QStringLiteral("#"))
                match[i][j] = match[i - 1][j] || (j > 0 && match[i][j - 1]);
            else if (j > 0)
                match[i][j] = match[i - 1][j - 1] && (word == QStringLiteral("*") || word == have[j - 1]);
        }
    }
    return match[want.size()][have.size()];
}

PublishClient::PublishClient(amqp::Connection& connection, QString exchange, QString exchangeType)
    : connection_(connection), exchange_(std::move(exchange)), exchangeType_(std::move(exchangeType)) {}

void PublishClient::start() {
    channel_ = connection_.openChannel([this] {
        // AMQP refuses a publish to an exchange that does not exist, so sending opens only once
        // the declaration is confirmed.
        connection_.declareExchange(channel_, exchange_, exchangeType_, {}, [this] {
            open_ = true;
            flush();
        });
    });
}

void PublishClient::release() {
    released_ = true;
    flush();
}

void PublishClient::send(const QString& routingKey, const Json& object) {
    if (object.is_null()) return;
    // Every message passes through the held list, which keeps the sending order the same before
    // and after release.
    held_.emplace_back(routingKey, object);
    flush();
}

void PublishClient::flush() {
    if (!open_ || !released_) return;
    // The list is emptied before publishing, so a message added meanwhile is neither lost nor sent
    // twice.
    auto messages = std::move(held_);
    held_.clear();
    for (const auto& [routingKey, object] : messages) {
        amqp::MessageProperties properties;
        properties.contentType = QByteArrayLiteral("application/octet-stream");
        // Mode 1 is AMQP's non-persistent delivery: the message need not survive a broker restart.
        properties.deliveryMode = 1;
        properties.priority = 0;
        properties.correlationId = routingKey.toUtf8();
        connection_.publish(channel_, exchange_, routingKey, serializer->write(object), properties);
    }
}

}  // namespace caldmere
