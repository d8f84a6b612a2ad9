// The broker client against a real private broker, and against a fake one that misbehaves.

#include "platform/amqp/Connection.h"
#include "wire/Broker.h"
#include "wire/FakeBroker.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <stdexcept>

using namespace caldmere;
using namespace caldmere::amqp;
using caldmere::testing::Broker;
using caldmere::testing::FakeBroker;

namespace {

// A connection with every notice it raised.
struct Probe {
    // The handlers capture this, so a Probe has to stay where it was built. A test that sets its
    // own onOpen replaces the one here and must set opened itself if it means to call waitOpen()
    // or read the flag.
    Probe() {
        connection.onOpen = [this] { opened = true; };
        connection.onFailure = [this](const Failure& failure) { failures.push_back(failure); };
        connection.onDataError = [this](const QString& text) { dataErrors << text; };
    }
    bool open(const ConnectionParameters& parameters) { return connection.open(parameters); }
    // A failure ends the wait too, so a refused connection returns false at once and does not use
    // up the whole time. The wait runs the event loop, which is where the notices arrive.
    bool waitOpen(int ms = 10000) {
        return QTest::qWaitFor([&] { return opened || !failures.empty(); }, ms) && opened;
    }
    bool waitFailure(int ms = 10000) {
        return QTest::qWaitFor([&] { return !failures.empty(); }, ms);
    }

    Connection connection{Clock::real()};
    bool opened = false;
    std::vector<Failure> failures;
    QStringList dataErrors;
};

// The handshake test compares the fake's received response with these same credentials, so both
// places have to change together.
ConnectionParameters fakeParameters(const FakeBroker& fake) {
    ConnectionParameters parameters;
    parameters.host = QStringLiteral("127.0.0.1");
    parameters.port = fake.port();
    parameters.user = QStringLiteral("bingo");
    parameters.password = QStringLiteral("Ab3-xY9.kL2~q");
    return parameters;
}

const QString kExchange = QStringLiteral("city:4:room:0");

// The subscriber's road: its channel, the topic exchange, a queue the broker names, consumption, then the
// bindings. `bound` runs once every binding is confirmed.
int subscribe(Connection& connection, const QStringList& patterns, std::function<void(const Delivery&)> onDelivery,
              std::function<void()> bound) {
    // The callback needs the channel number, which is known only when openChannel() returns. Both
    // share this int: it is filled after the call and read when the broker has confirmed the
    // channel. A callback run inside openChannel() would still read 0.
    auto channel = std::make_shared<int>(0);
    *channel = connection.openChannel([&connection, channel, patterns, onDelivery, bound] {
        connection.declareExchange(*channel, kExchange, QStringLiteral("topic"), {});
        // An empty name asks the broker to make one up, and the callback receives it. Consuming
        // and binding both need that name, so they have to wait inside the callback. An exclusive
        // queue goes away with its connection, so runs leave nothing behind.
        connection.declareQueue(*channel, QString(), QueueOptions{.exclusive = true, .autoDelete = true},
                                [&connection, channel, patterns, onDelivery, bound](const QString& queue) {
                                    // The queue's name serves as the consumer tag as well.
                                    // Consuming starts before any binding exists, so the handler
                                    // is in place before the first message can be routed here.
                                    // With noAck the broker expects no acknowledgements.
                                    connection.consume(*channel, queue, queue,
                                                       ConsumeOptions{.noAck = true, .exclusive = true}, onDelivery);
                                    // Counts the confirmations still to come: with two patterns it
                                    // goes from 2 to 1 to 0, and bound runs at the second. An
                                    // empty pattern list would never call bound, since nothing is
                                    // there to be confirmed.
                                    auto left = std::make_shared<int>(int(patterns.size()));
                                    for (const QString& pattern : patterns)
                                        connection.bindQueue(*channel, queue, kExchange, pattern, [left, bound] {
                                            if (--*left == 0) bound();
                                        });
                                });
    });
    // The number is returned before the broker has opened the channel, so a caller waits for bound
    // before relying on it.
    return *channel;
}

// The publisher's road: its channel and the same exchange.
int publisher(Connection& connection, std::function<void()> ready) {
    auto channel = std::make_shared<int>(0);
    *channel = connection.openChannel([&connection, channel, ready] {
        // AMQP lets an exchange be declared again with the same arguments, so publisher and
        // subscriber both declare it and neither depends on the other having gone first. Here
        // ready is tied to the declaration, so a caller that waits for it publishes to an exchange
        // that exists.
        connection.declareExchange(*channel, kExchange, QStringLiteral("topic"), {}, ready);
    });
    return *channel;
}

// Mode 1 is AMQP's non-persistent delivery. The routing key travels a second time as the
// correlation id, which the first test reads back.
MessageProperties channelProperties(const QString& routingKey) {
    return {"application/octet-stream", 1, 0, routingKey.toUtf8()};
}

}  // namespace

TEST(WireAmqp, LoginDeclareBindConsumeAndPublishAcrossSeveralFrames) {
    Broker broker(60);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    Probe probe;
    std::vector<Delivery> deliveries;
    bool bound = false, canPublish = false;
    int sendChannel = 0;
    // This replaces the Probe's own handler, hence the flag set by hand on the next line.
    probe.connection.onOpen = [&] {
        probe.opened = true;
        subscribe(
            probe.connection, {QStringLiteral("bingo.42.#"), QStringLiteral("bingo.broadcast.#")},
            [&](const Delivery& delivery) {
                // Throwing before the push keeps this message out of deliveries; the exception's
                // text is what should turn up in dataErrors.
                if (delivery.body == "not json") throw std::runtime_error("not a JSON text");
                deliveries.push_back(delivery);
            },
            [&] { bound = true; });
        sendChannel = publisher(probe.connection, [&] { canPublish = true; });
    };
    ASSERT_TRUE(probe.open(broker.parameters()));
    // Waiting for a failure as well lets the next check print its reason at once and not after ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (bound && canPublish) || !probe.failures.empty(); }, 10000));
    // The text after the check is evaluated only when the check fails, so failures[0] is not read
    // while the list is empty.
    ASSERT_TRUE(probe.failures.empty()) << probe.failures[0].text.toStdString();
    EXPECT_EQ(probe.connection.frameMax(), 131072u);
    EXPECT_EQ(probe.connection.heartbeatSeconds(), 60);
    EXPECT_TRUE(probe.connection.isConnected());

    // 300,000 bytes need three body frames of the broker's 131,072-byte limit.
    QByteArray big(300000, Qt::Uninitialized);
    // A frame spends 8 bytes on its header and end mark, so a full one carries 131,064 bytes here,
    // and 300,000 leave 37,872 for the third. As 131,064 is no multiple of 10, a lost or swapped
    // piece would break the run of digits.
    for (int i = 0; i < big.size(); ++i) big[i] = char('0' + i % 10);
    // In a routing key the # is an ordinary word, while in a binding it matches any number of
    // words. The key therefore matches the binding of the same text, and "bingo.7.#" below matches
    // neither binding.
    const QString privateKey = QStringLiteral("bingo.42.#");
    EXPECT_TRUE(probe.connection.publish(sendChannel, kExchange, privateKey, big, channelProperties(privateKey)));
    EXPECT_TRUE(probe.connection.publish(sendChannel, kExchange, QStringLiteral("bingo.7.#"), "for someone else"));
    EXPECT_TRUE(probe.connection.publish(sendChannel, kExchange, QStringLiteral("bingo.broadcast.room"), "not json"));
    EXPECT_TRUE(probe.connection.publish(sendChannel, kExchange, QStringLiteral("bingo.broadcast.room"), ""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries.size() >= 2; }, 10000));
    // Two deliveries are what is wanted, so the wait above would end before an unwanted third came
    // in. This pause gives it time to show up. The empty message was sent last, so the one that
    // throws has been handled by then.
    QTest::qWait(200);

    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].body, big);
    EXPECT_EQ(deliveries[0].exchange, kExchange);
    EXPECT_EQ(deliveries[0].routingKey, privateKey);
    EXPECT_EQ(deliveries[0].properties.contentType, "application/octet-stream");
    EXPECT_EQ(deliveries[0].properties.deliveryMode, 1);
    EXPECT_EQ(deliveries[0].properties.priority, 0);
    EXPECT_EQ(deliveries[0].properties.correlationId, privateKey.toUtf8());
    EXPECT_EQ(deliveries[1].routingKey, QStringLiteral("bingo.broadcast.room"));
    EXPECT_EQ(deliveries[1].body, QByteArray());
    // The handler that threw cost that one message, and the connection went on.
    EXPECT_EQ(probe.dataErrors, QStringList{QStringLiteral("not a JSON text")});

    // Operations on a channel that is not open send nothing.
    EXPECT_FALSE(probe.connection.publish(99, kExchange, privateKey, "x"));
    // AMQP carries a routing key as a short string of at most 255 bytes, so 256 is the first
    // length that cannot be sent. The channel itself is open, so it is the key that makes this
    // call return false.
    EXPECT_FALSE(probe.connection.publish(sendChannel, kExchange, QString(256, QLatin1Char('k')), "x"));

    probe.connection.close();
    // Closing an open connection takes an exchange with the broker, so the state passes through
    // Closing and reaches Closed once the event loop has run.
    EXPECT_EQ(probe.connection.state(), Connection::State::Closing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.connection.state() == Connection::State::Closed; }, 5000));
    EXPECT_TRUE(probe.failures.empty());
    EXPECT_FALSE(probe.connection.publish(sendChannel, kExchange, privateKey, "x"));
}

TEST(WireAmqp, RefusedLoginIsASecurityFailure) {
    Broker broker(60);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    ConnectionParameters parameters = broker.parameters();
    parameters.password += QStringLiteral("x");
    Probe probe;
    ASSERT_TRUE(probe.open(parameters));
    ASSERT_TRUE(probe.waitFailure());
    EXPECT_FALSE(probe.opened);
    EXPECT_EQ(probe.failures[0].kind, Failure::Kind::Security);
    // 403 is AMQP's code for refused access.
    EXPECT_EQ(probe.failures[0].code, 403);
    EXPECT_FALSE(probe.failures[0].text.contains(parameters.password));
}

TEST(WireAmqp, IdleConnectionOutlivesTheBrokersHeartbeatLimit) {
    Broker broker(2);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    Probe probe;
    ASSERT_TRUE(probe.open(broker.parameters()));
    ASSERT_TRUE(probe.waitOpen());
    EXPECT_EQ(probe.connection.heartbeatSeconds(), 2);

    // A client that kept quiet would be cut after two silent intervals: four seconds.
    QTest::qWait(9000);
    EXPECT_TRUE(probe.failures.empty()) << probe.failures[0].text.toStdString();
    EXPECT_EQ(probe.connection.state(), Connection::State::Open);

    std::vector<Delivery> deliveries;
    bool bound = false;
    int sendChannel = 0;
    // Subscribing after the idle time shows that the connection still carries traffic both ways,
    // which the Open state alone would not prove.
    subscribe(
        probe.connection, {QStringLiteral("bingo.broadcast.#")},
        [&](const Delivery& delivery) { deliveries.push_back(delivery); }, [&] { bound = true; });
    sendChannel = publisher(probe.connection, [] {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bound; }, 5000));
    probe.connection.publish(sendChannel, kExchange, QStringLiteral("bingo.broadcast.x"), "still here");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !deliveries.empty(); }, 5000));
    EXPECT_EQ(deliveries[0].body, "still here");
}

TEST(WireAmqp, BrokerStoppedMidStreamIsReportedOnce) {
    Broker broker(60);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    Probe probe;
    int received = 0;
    bool bound = false;
    int sendChannel = 0;
    probe.connection.onOpen = [&] {
        probe.opened = true;
        subscribe(
            probe.connection, {QStringLiteral("bingo.broadcast.#")}, [&](const Delivery&) { ++received; },
            [&] { bound = true; });
        sendChannel = publisher(probe.connection, [] {});
    };
    ASSERT_TRUE(probe.open(broker.parameters()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bound || !probe.failures.empty(); }, 10000));
    ASSERT_TRUE(bound);

    QTimer stream;
    int sent = 0;
    // Counts the publishes the connection accepted, so the number stands still once publish()
    // returns false.
    QObject::connect(&stream, &QTimer::timeout, [&] {
        if (probe.connection.publish(sendChannel, kExchange, QStringLiteral("bingo.broadcast.n"),
                                     QByteArray::number(sent)))
            ++sent;
    });
    stream.start(20);
    // Ten messages have to make the round trip first, so that the stop hits a running stream.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received >= 10; }, 5000));
    // The stop runs in the background because this thread has to keep the event loop going to see
    // the connection end.
    broker.stopInBackground();
    ASSERT_TRUE(probe.waitFailure(20000));
    const int sentAtFailure = sent;
    // The timer goes on ticking every 20 ms, which gives about 15 more attempts. They leave sent
    // unchanged, and a second failure notice would have time to arrive.
    QTest::qWait(300);

    ASSERT_EQ(probe.failures.size(), 1u);
    // The broker says it is shutting down; a socket cut first would be the other honest notice.
    const Failure& failure = probe.failures[0];
    EXPECT_TRUE(failure.kind == Failure::Kind::Connection) << failure.text.toStdString();
    EXPECT_EQ(probe.connection.state(), Connection::State::Closed);
    EXPECT_FALSE(probe.connection.isConnected());
    EXPECT_EQ(sent, sentAtFailure);
}

TEST(WireAmqpFake, HandshakeLogsInWithAmqplainAndAcceptsTheTuning) {
    FakeBroker fake;
    // In order: the highest channel, the largest frame in bytes and the heartbeat in seconds,
    // where 0 turns heartbeats off. The checks below expect the client to answer with the same
    // three values.
    fake.tuning = {2047, 8192, 0};
    Probe probe;
    ASSERT_TRUE(probe.open(fakeParameters(fake)));
    ASSERT_TRUE(probe.waitOpen());

    EXPECT_EQ(fake.protocolHeader, protocolHeader());
    EXPECT_EQ(fake.mechanism, QStringLiteral("AMQPLAIN"));
    EXPECT_EQ(fake.response, amqplainResponse(QStringLiteral("bingo"), QStringLiteral("Ab3-xY9.kL2~q")));
    EXPECT_EQ(fake.locale, QStringLiteral("en_US"));
    EXPECT_EQ(fake.tuneOkChannelMax, 2047);
    EXPECT_EQ(fake.tuneOkFrameMax, 8192);
    EXPECT_EQ(fake.tuneOkHeartbeat, 0);
    EXPECT_EQ(fake.virtualHost, QStringLiteral("/"));
    EXPECT_EQ(probe.connection.frameMax(), 8192u);

    probe.connection.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.connection.state() == Connection::State::Closed; }, 2000));
    EXPECT_EQ(fake.closes, 1);
    EXPECT_TRUE(probe.failures.empty());
    EXPECT_EQ(fake.clientError, QString());
}

TEST(WireAmqpFake, BrokerWithoutAmqplainOrSpeakingAnotherVersionIsRefused) {
    FakeBroker plainOnly;
    plainOnly.mechanisms = "PLAIN";
    Probe refused;
    refused.open(fakeParameters(plainOnly));
    ASSERT_TRUE(refused.waitFailure());
    EXPECT_EQ(refused.failures[0].kind, Failure::Kind::Security);
    // Gives a login sent by mistake time to reach the fake before the check that none came.
    QTest::qWait(50);
    EXPECT_TRUE(plainOnly.mechanism.isEmpty());  // the password never went out

    FakeBroker older;
    // The 8 is the minor version, which gives the 0-8 in the expected text. AMQPLAIN is on offer
    // here, so the version is the one reason left to refuse.
    older.insteadOfHandshake = FakeBroker::startFrame("AMQPLAIN", 8);
    Probe other;
    other.open(fakeParameters(older));
    ASSERT_TRUE(other.waitFailure());
    EXPECT_EQ(other.failures[0].kind, Failure::Kind::Protocol);
    EXPECT_EQ(other.failures[0].text, QStringLiteral("the broker speaks version 0-8"));
}

TEST(WireAmqpFake, ClosingBeforeTheConnectionOpensAbandonsItSilently) {
    FakeBroker fake;
    fake.insteadOfHandshake = FakeBroker::startFrame();  // then nothing: the handshake stalls
    Probe probe;
    probe.open(fakeParameters(fake));
    // Once the fake holds the protocol header the socket is connected, so close() falls in the
    // middle of the handshake and not before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.protocolHeader.isEmpty(); }, 5000));
    probe.connection.close();
    // Without an open connection there is no closing exchange to wait for: the state is Closed as
    // soon as close() returns.
    EXPECT_EQ(probe.connection.state(), Connection::State::Closed);
    QTest::qWait(200);
    EXPECT_TRUE(probe.failures.empty());
    EXPECT_FALSE(probe.opened);

    Probe never;
    never.open(fakeParameters(fake));
    never.connection.close();  // before the socket even tried
    QTest::qWait(100);
    EXPECT_TRUE(never.failures.empty());
}

TEST(WireAmqpFake, GarbageFromTheBrokerIsOneFailureNeverACrashOrAHang) {
    // Builds the seven bytes that begin an AMQP frame: type, channel and payload size, the numbers
    // in big-endian order. Payload and end byte are left to the caller.
    const auto header = [](quint8 type, quint16 channel, quint32 size) {
        QByteArray out(7, Qt::Uninitialized);
        out[0] = char(type);
        qToBigEndian(channel, out.data() + 1);
        qToBigEndian(size, out.data() + 3);
        return out;
    };
    QByteArray badEnd = FakeBroker::startFrame();
    // The last byte of a frame is the end mark 0xCE, so this spoils the mark and leaves the rest
    // as it was.
    badEnd[badEnd.size() - 1] = 'x';
    QByteArray cutStart = FakeBroker::startFrame();
    cutStart.chop(5);

    // A delivery on a channel never opened, and one longer than its header says.
    amqp_basic_deliver_t deliver{};
    const QByteArray tag("ctag");
    // The struct borrows the bytes of tag, which has to outlive the call that encodes it. The cast
    // is needed because the library's byte type holds a non-const pointer.
    deliver.consumer_tag = {size_t(tag.size()), const_cast<char*>(tag.constData())};
    const QByteArray strayDelivery = *methodFrame(5, AMQP_BASIC_DELIVER_METHOD, &deliver, 4096);

    struct Case {
        const char* name;
        QByteArray instead;    // in place of the handshake
        QByteArray afterOpen;  // once open
        bool hangUp;
        Failure::Kind kind;
    };
    // Broken bytes are to be Protocol failures and a lost socket a Connection failure. The "huge
    // length" and "frame over the tuned limit" cases send seven bytes and no payload, so the
    // client has to refuse them by the announced size; waiting for the rest would hang. Heartbeats
    // belong on channel 0, which makes the one on channel 3 wrong although it is well formed.
    const std::vector<Case> cases = {
        {"text", "HTTP/1.1 400 Bad Request\r\n\r\n", {}, false, Failure::Kind::Protocol},
        {"protocol header", protocolHeader(), {}, false, Failure::Kind::Protocol},
        {"bad frame end", badEnd, {}, false, Failure::Kind::Protocol},
        {"huge length", header(1, 0, 0x7ffffff0), {}, false, Failure::Kind::Protocol},
        {"hang-up inside a frame", cutStart, {}, true, Failure::Kind::Connection},
        {"frame over the tuned limit", {}, header(3, 1, 5000), false, Failure::Kind::Protocol},
        {"frame on a channel never opened", {}, strayDelivery, false, Failure::Kind::Protocol},
        {"heartbeat on a channel", {}, header(8, 3, 0) + QByteArray(1, char(0xce)), false, Failure::Kind::Protocol},
        {"second open-ok", {}, FakeBroker::openOkFrame(), false, Failure::Kind::Protocol},
        {"hang-up when open", {}, heartbeatFrame(), true, Failure::Kind::Connection},
    };
    for (const Case& c : cases) {
        // A new fake and a new probe for every case keep one case's failures out of the next one's
        // count.
        FakeBroker fake;
        fake.insteadOfHandshake = c.instead;
        fake.afterOpen = c.afterOpen;
        fake.hangUpAfterScript = c.hangUp;
        Probe probe;
        probe.open(fakeParameters(fake));
        QElapsedTimer took;
        took.start();
        ASSERT_TRUE(probe.waitFailure(3000)) << c.name;
        // The limit is shorter than the three seconds allowed above, so a case that fails late is
        // reported as slow even though it did fail.
        EXPECT_LT(took.elapsed(), 2000) << c.name;
        // Leaves time for a second notice, which the count of exactly one would then catch.
        QTest::qWait(50);
        ASSERT_EQ(probe.failures.size(), 1u) << c.name;
        EXPECT_EQ(probe.failures[0].kind, c.kind) << c.name << ": " << probe.failures[0].text.toStdString();
        EXPECT_EQ(probe.connection.state(), Connection::State::Closed) << c.name;
        EXPECT_FALSE(probe.connection.isConnected()) << c.name;
    }
}

TEST(WireAmqpFake, DeliveryLongerThanItsHeaderIsRefused) {
    // The fake answers the client's channel.open and basic.consume on channel 1 ahead of time, then delivers
    // a sound message and one whose body frame holds more than its header announced.
    FakeBroker fake;
    amqp_channel_open_ok_t openOk{amqp_empty_bytes};
    amqp_basic_deliver_t deliver{};
    const QByteArray tag("ctag"), body("0123456789");
    deliver.consumer_tag = {size_t(tag.size()), const_cast<char*>(tag.constData())};
    amqp_basic_consume_ok_t consumeOk{deliver.consumer_tag};
    amqp_basic_properties_t none{};
    QByteArray overlong = *contentFrames(1, none, "0123", 4096);
    // Twelve bytes are the whole body frame: seven of header, four of payload and the end mark.
    // The content header before it stays and still announces four bytes.
    overlong.chop(4 + 8);  // the body frame of four bytes gives way to one of five
    // Type 3 is a body frame, here on channel 1 with a size of 5 and the payload "01234", one byte
    // more than announced. fromHex() skips the spaces.
    overlong += QByteArray::fromHex("03 0001 00000005 3031323334 ce");
    const QByteArray deliverFrame = *methodFrame(1, AMQP_BASIC_DELIVER_METHOD, &deliver, 4096);
    // The order follows what the client will ask: channel opened, consumer accepted, then the two
    // deliveries. The script is fixed in advance, so it relies on the client picking channel 1
    // first and on the tag "ctag" that is passed to consume() below.
    fake.afterOpen = *methodFrame(1, AMQP_CHANNEL_OPEN_OK_METHOD, &openOk, 4096) +
                     *methodFrame(1, AMQP_BASIC_CONSUME_OK_METHOD, &consumeOk, 4096) + deliverFrame +
                     *contentFrames(1, none, body, 4096) + deliverFrame + overlong;
    Probe probe;
    std::vector<QByteArray> bodies;
    probe.connection.onOpen = [&] {
        auto channel = std::make_shared<int>(0);
        *channel = probe.connection.openChannel([&, channel] {
            probe.connection.consume(*channel, QStringLiteral("q"), QStringLiteral("ctag"), {},
                                     [&](const Delivery& delivery) { bodies.push_back(delivery.body); });
        });
    };
    probe.open(fakeParameters(fake));
    ASSERT_TRUE(probe.waitFailure(3000));
    // The first message arrives whole, and nothing of the second reaches the handler, not even the
    // four bytes that were announced.
    EXPECT_EQ(bodies, std::vector<QByteArray>{body});
    EXPECT_EQ(probe.failures[0].kind, Failure::Kind::Protocol);
    EXPECT_TRUE(probe.failures[0].text.contains(QLatin1String("longer than its header")))
        << probe.failures[0].text.toStdString();
}

TEST(WireAmqpFake, HeartbeatsGoOutAndASilentBrokerIsNoticed) {
    FakeBroker fake;
    // One second is the shortest heartbeat AMQP can express, which keeps the test to a few
    // seconds.
    fake.tuning.heartbeat = 1;
    Probe probe;
    QElapsedTimer sinceOpen;
    // The clock starts when the connection opens, so the time spent on the handshake does not
    // count towards the silence measured below.
    probe.connection.onOpen = [&] {
        probe.opened = true;
        sinceOpen.start();
    };
    probe.open(fakeParameters(fake));
    ASSERT_TRUE(probe.waitOpen());
    ASSERT_TRUE(probe.waitFailure(5000));
    // Two silent intervals, give or take a tick.
    EXPECT_GE(sinceOpen.elapsed(), 1900);
    EXPECT_LE(sinceOpen.elapsed(), 3500);
    EXPECT_EQ(probe.failures[0].kind, Failure::Kind::Connection);
    EXPECT_TRUE(probe.failures[0].text.contains(QLatin1String("silent"))) << probe.failures[0].text.toStdString();
    // A beat at least every half interval while the client had nothing else to say.
    EXPECT_GE(fake.heartbeats, 3);
}

TEST(WireAmqpFake, ConnectionMayBeDestroyedInsideItsOwnCallbacks) {
    // Each run owns its connection and hands arm a function that destroys it. arm hooks that
    // function to the callback under test, so the object goes away while its own code is still on
    // the call stack.
    const auto run = [](FakeBroker& fake, auto arm) {
        auto connection = std::make_unique<Connection>(Clock::real());
        bool gone = false;
        arm(*connection, [&] {
            connection.reset();
            gone = true;
        });
        connection->open(fakeParameters(fake));
        // Waits on a local flag, because the connection may no longer exist and cannot be asked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone; }, 3000));
        QTest::qWait(50);  // anything the connection left behind runs now
    };

    FakeBroker onOpen;
    onOpen.afterOpen = heartbeatFrame() + heartbeatFrame();  // more input behind the frame that opened it
    run(onOpen, [](Connection& connection, auto destroy) { connection.onOpen = destroy; });

    FakeBroker onFailure;
    // A complete frame, with an empty payload and a correct end mark, but of type 5, which AMQP
    // 0-9-1 does not define. It is there to make onFailure run.
    onFailure.afterOpen = QByteArray::fromHex("05 0000 00000000 ce");
    run(onFailure,
        [](Connection& connection, auto destroy) { connection.onFailure = [destroy](const Failure&) { destroy(); }; });

    // A delivery whose handler destroys the connection, with a second delivery right behind it.
    FakeBroker onDelivery;
    amqp_channel_open_ok_t openOk{amqp_empty_bytes};
    amqp_basic_deliver_t deliver{};
    const QByteArray tag("ctag");
    deliver.consumer_tag = {size_t(tag.size()), const_cast<char*>(tag.constData())};
    amqp_basic_consume_ok_t consumeOk{deliver.consumer_tag};
    amqp_basic_properties_t none{};
    // A delivery is a method frame followed by its content frames, the header and the body.
    const QByteArray message =
        *methodFrame(1, AMQP_BASIC_DELIVER_METHOD, &deliver, 4096) + *contentFrames(1, none, "first", 4096);
    // Sending the message twice in one script lets the second one wait behind the first when the
    // handler destroys the connection.
    onDelivery.afterOpen = *methodFrame(1, AMQP_CHANNEL_OPEN_OK_METHOD, &openOk, 4096) +
                           *methodFrame(1, AMQP_BASIC_CONSUME_OK_METHOD, &consumeOk, 4096) + message + message;
    run(onDelivery, [](Connection& connection, auto destroy) {
        // The reference to the connection is used by callbacks that the connection itself runs, up
        // to the delivery that ends it. destroy is copied into each callback because arm's
        // parameter is gone by the time they run.
        connection.onOpen = [&connection, destroy] {
            auto channel = std::make_shared<int>(0);
            *channel = connection.openChannel([&connection, channel, destroy] {
                connection.consume(*channel, QStringLiteral("q"), QStringLiteral("ctag"), {},
                                   [destroy](const Delivery&) { destroy(); });
            });
        };
    });
}
