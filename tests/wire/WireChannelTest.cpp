// The room channel against a real private broker: typed messages, the ping's echo, bad bodies, a broker
// that is down, a ping that goes unanswered, a link cut in mid-stream, and a whole round of the dev
// server over the broker and loopback HTTP through such a cut.

#include "core/events/AMQPEvent.h"
#include "core/events/LogEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/ConfigurationModel.h"
#include "core/models/LobbyModel.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/statemachine/StateMachine.h"
#include "core/util/Model.h"
#include "devserver/lib/rooms/Rooms.h"
#include "framework/Context.h"
#include "net/channel/AMQPConnectionVerifier.h"
#include "net/channel/AMQPConstants.h"
#include "net/channel/BroadcastServer.h"
#include "net/channel/ChannelCommands.h"
#include "net/channel/NotificationReceivedCommand.h"
#include "platform/Http.h"
#include "platform/amqp/Connection.h"
#include "support/GameRoomFake.h"
#include "support/LogCapture.h"
#include "wire/Broker.h"
#include "wire/LinkProxy.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>

using namespace caldmere;
using caldmere::testing::Broker;

namespace {

// Room opens its channel under this name and Publisher declares and publishes to an exchange of
// the same name, so the two must stay equal for a message to cross.
const QString kRoom = QStringLiteral("city:4:room:0");

// Listening with no port given lets the system pick a free one, and the local server closes it
// again on return. A connection there is then refused for as long as no other program takes the
// port.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The manager in a context of its own, with every event it put on the bus.
class Room {
public:
    Room(const amqp::ConnectionParameters& broker, quint16 mainPort, quint16 secondaryPort,
         const QString& userId = QStringLiteral("1001")) {
        // ACTIVE_PORT is static and outlives a Room, so it goes back to -1 here. Otherwise a port
        // left by an earlier test would still be in force.
        AMQPConstants::ACTIVE_PORT = -1;
        Model::setUserId(userId);
        AMQPConstants::initPrivateKey();
        auto& injector = context.injector();
        injector.mapValue<Clock>(Clock::real());
        auto settings = std::make_shared<Settings>();
        settings->set(QStringLiteral("amqpPort"), int(mainPort));
        settings->set(QStringLiteral("amqpAlternatePort"), int(secondaryPort));
        settings->set(QStringLiteral("amqpPassword"), broker.password);
        injector.mapValue<Settings>(settings);
        injector.mapValue<Random>(std::make_shared<Random>(7));
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        // The fake is the room member itself, already built when this body runs, so a test can set
        // its countDown or read its round and the injected classes see the same object.
        injector.mapValue<IGameRoomModel>(room);
        auto configuration = std::make_shared<ConfigurationModel>();
        configuration->setBingo_broadcast_server(broker.host);
        injector.mapValue<IConfigurationModel>(configuration);
        injector.mapSingleton<IAMQPConnectionVerifier, AMQPConnectionVerifier>();
        injector.mapSingleton<IBroadcastServer, BroadcastServer>();
        context.commandMap().map<NotificationReceivedCommand>(AMQPEvent::NOTIFICATION_RECEIVED);
        context.commandMap().map<SendAMQPPingCommand>(AMQPEvent::SEND_PING);
        context.commandMap().map<AMQPPingLostCommand>(AMQPEvent::PING_LOST);
        // Both are fetched only after the mappings above are complete. The casts down from the
        // interfaces hold because each one is mapped to exactly that class; change a mapping and
        // its cast must change too.
        server = std::static_pointer_cast<BroadcastServer>(injector.get<IBroadcastServer>());
        verifier = std::static_pointer_cast<AMQPConnectionVerifier>(injector.get<IAMQPConnectionVerifier>());
        // Only the types in this list reach seen, so count() stays 0 and waitFor() times out for
        // any other type. A test that needs another event, such as BINGO_CALLED, subscribes to it
        // itself. The handlers keep this, so a Room must not be moved.
        for (const QString& type :
             {AMQPEvent::CONNECTED, AMQPEvent::RECONNECTION, AMQPEvent::CONNECTION_FAILURE, AMQPEvent::PING_LOST,
              AMQPEvent::SEND_PING, AMQPEvent::GAME_NUMBER_CALLED, AMQPEvent::PING_RECEIVED, LogEvent::LOG})
            subscriptions.push_back(context.bus().on(type, [this](const EventPtr& e) { seen.push_back(e); }));
    }
    // The body runs before any member is destroyed, so an event raised by the closing still finds
    // the bus, the subscriptions and seen alive.
    ~Room() { server->closeAMQPConnection(); }

    // Totals run from the construction of the Room and are never reset. With two channels opened,
    // lost and reopened, CONNECTED stands at 4, not 2.
    int count(const QString& type) const {
        return int(std::count_if(seen.begin(), seen.end(), [&](const EventPtr& e) { return e->type() == type; }));
    }
    QStringList logs() const {
        QStringList texts;
        for (const auto& e : seen)
            if (auto log = std::dynamic_pointer_cast<LogEvent>(e)) texts << log->value;
        return texts;
    }
    // Runs the event loop while it waits. Events already seen count towards atLeast, so the call
    // returns at once when the total is there; to wait for new events, pass the former total plus
    // the number wanted. False means the time ran out.
    bool waitFor(const QString& type, int atLeast = 1, int ms = 15000) {
        return QTest::qWaitFor([&] { return count(type) >= atLeast; }, ms);
    }

    // Declared first and so destroyed last, after the scope, the server and the subscriptions that
    // depend on it.
    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<caldmere::testing::GameRoomFake> room = std::make_shared<caldmere::testing::GameRoomFake>();
    std::shared_ptr<BroadcastServer> server;
    std::shared_ptr<AMQPConnectionVerifier> verifier;
    std::vector<Subscription> subscriptions;
    std::vector<EventPtr> seen;
};

// A second client on the same broker that publishes as the game server would.
struct Publisher {
    // The steps are chained through callbacks: link open, channel open, exchange declared, then
    // ready. onOpen is set before open() so that the opening cannot be missed. The callbacks keep
    // this, so a Publisher must stay where it was built.
    explicit Publisher(const amqp::ConnectionParameters& parameters) {
        connection.onOpen = [this] {
            channel = connection.openChannel([this] {
                // In AMQP, publishing to an exchange that does not exist closes the channel, hence
                // the declaration first. Declaring one that exists with the same settings changes
                // nothing, so it does not matter whether the Room or the Publisher gets there
                // first.
                connection.declareExchange(channel, kRoom, QStringLiteral("topic"), {}, [this] { ready = true; });
            });
        };
        connection.open(parameters);
    }
    // When ready does not come within 10 s, the && stops before the publish and the result is
    // false. Nothing here waits for the message to arrive; the tests wait for its event instead.
    bool publish(const QString& key, const QByteArray& body) {
        return QTest::qWaitFor([&] { return ready; }, 10000) && connection.publish(channel, kRoom, key, body);
    }
    amqp::Connection connection{Clock::real()};
    // AMQP keeps channel 0 for the connection itself, so 0 stands for no channel yet.
    int channel = 0;
    bool ready = false;
};

class WireChannel : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a machine without a working broker
        // reports skipped tests instead of failures.
        if (!broker.started()) GTEST_SKIP() << broker.error().toStdString();
    }
    // GoogleTest builds a new fixture for each test, so each has its own broker and no exchange or
    // queue is carried over.
    Broker broker;
};

}  // namespace

TEST_F(WireChannel, APublishedCalledNumberArrivesAsItsTypedEventAndABadBodyIsDropped) {
    Room room(broker.parameters(), broker.parameters().port, closedPort());
    room.server->connect(kRoom);
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED));
    EXPECT_EQ(AMQPConstants::ACTIVE_PORT, broker.parameters().port);

    Publisher server(broker.parameters());
    // The bad body goes first, on the same channel and with the same key. AMQP keeps that order,
    // so once the number has arrived the bad body has been dealt with as well, and the checks
    // below need no extra wait.
    ASSERT_TRUE(server.publish(QStringLiteral("bingo.broadcast.all"), QByteArrayLiteral("{not json")));
    ASSERT_TRUE(server.publish(
        QStringLiteral("bingo.broadcast.all"),
        QByteArrayLiteral(R"({"type":"game-number-called","data":{"roundId":"r:1","number":17},"extra":1})")));
    ASSERT_TRUE(room.waitFor(AMQPEvent::GAME_NUMBER_CALLED));
    const auto* record = std::static_pointer_cast<AMQPEvent>(room.seen.back())->dataAs<std::shared_ptr<DTO>>();
    ASSERT_TRUE(record);
    auto called = std::dynamic_pointer_cast<GameNumberCalledDTO>(*record);
    ASSERT_TRUE(called);
    EXPECT_EQ(called->number, 17);
    // The bad body leaves this log text as its trace. The two checks after it show that it costs
    // neither the link nor a reconnection.
    EXPECT_TRUE(room.logs().contains(QStringLiteral("socketDataErrorHandler")));
    EXPECT_TRUE(room.server->isConnected());
    EXPECT_EQ(room.count(AMQPEvent::RECONNECTION), 0);
}

TEST_F(WireChannel, ThePingComesBackToItsOwnPlayerAlone) {
    Room me(broker.parameters(), broker.parameters().port, closedPort(), QStringLiteral("1001"));
    me.server->connect(kRoom);
    ASSERT_TRUE(me.waitFor(AMQPEvent::CONNECTED));
    {
        Room other(broker.parameters(), broker.parameters().port, closedPort(), QStringLiteral("2002"));
        other.server->connect(kRoom);
        ASSERT_TRUE(other.waitFor(AMQPEvent::CONNECTED));
        // The key is static, and building the second Room ran initPrivateKey again for player
        // 2002. The first player's key is put back by hand before the ping is sent.
        AMQPConstants::PRIVATE_KEY = QStringLiteral("bingo.1001.#");
        // The second Room took an injector scope of its own when it was built, so a new one is
        // opened on the first Room's injector for the calls below.
        Injector::Scope mine{me.context.injector()};
        me.server->ping();
        ASSERT_TRUE(me.waitFor(AMQPEvent::PING_RECEIVED));
        // The first echo ends the wait above. This pause gives a second copy, or one that strayed
        // to the other player, time to show up; a count of 0 taken at once would prove little.
        QTest::qWait(500);
        EXPECT_EQ(me.count(AMQPEvent::PING_RECEIVED), 1);
        EXPECT_EQ(other.count(AMQPEvent::PING_RECEIVED), 0);
    }
}

// Pings sent before the channel's queue is bound wait for it, so each of them comes back.
TEST_F(WireChannel, MessagesSentWhileTheChannelOpensGoOutOnceItsQueueIsBound) {
    Room room(broker.parameters(), broker.parameters().port, closedPort());
    room.server->connect(kRoom);
    // The pings follow connect() directly, with no wait in the test between them, so they meet a
    // channel that is still opening.
    for (int i = 0; i < 20; ++i) room.server->ping();
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED));
    EXPECT_TRUE(room.waitFor(AMQPEvent::PING_RECEIVED, 20, 10000));
    // The wait above ends at the twentieth echo. A ping sent twice would push the total past 20 in
    // this pause and fail the exact check.
    QTest::qWait(300);
    EXPECT_EQ(room.count(AMQPEvent::PING_RECEIVED), 20);
}

TEST_F(WireChannel, BrokerDownMeansFourAttemptsOnAlternatingPortsThenTheGiveUp) {
    const quint16 first = closedPort(), second = closedPort();
    Room room(broker.parameters(), first, second);
    QStringList failedHandler;
    // Appending a list adds its elements, so an empty channel list adds nothing. The isEmpty()
    // check below therefore holds if the handler never ran or if it ran with the channels already
    // gone; it fails only if channels were still listed.
    room.server->setConnectionFailureHandler([&](const EventPtr&) { failedHandler << room.server->channels(); });
    room.server->connect(kRoom);
    room.server->connect(QStringLiteral("tournament:9"));
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTION_FAILURE));
    QTest::qWait(300);
    // The first channel to give up closes both; the other one raises nothing more.
    EXPECT_EQ(room.count(AMQPEvent::CONNECTION_FAILURE), 1);
    // One for each of the two channels; the test below, with a single channel, expects 1.
    EXPECT_EQ(room.count(AMQPEvent::RECONNECTION), 2);
    EXPECT_TRUE(failedHandler.isEmpty());
    EXPECT_TRUE(room.server->channels().isEmpty());
    EXPECT_TRUE(room.server->hasGivenUp());
    const QStringList logs = room.logs();
    // Only a lower bound, since both channels write to the same log and the second may be closed
    // at any point of its own attempts.
    EXPECT_GE(logs.count(QStringLiteral("Attempting to reconnect.")), 3);
    EXPECT_TRUE(logs.contains(QStringLiteral("Tried to reconnect 3 times, exit room.")));
    EXPECT_EQ(AMQPConstants::ACTIVE_PORT, -1);
}

// One channel alone: its four attempts take the two ports in turn, the main one first.
TEST_F(WireChannel, TheFourAttemptsTakeTheTwoPortsInTurn) {
    const quint16 first = closedPort(), second = closedPort();
    // Made before the Room so that the line of the first attempt is caught too.
    caldmere::testing::LogCapture capture;
    Room room(broker.parameters(), first, second);
    room.server->connect(kRoom);
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTION_FAILURE));
    QStringList ports;
    // The port is what follows the last colon: a line ending in "host:5001" gives "5001".
    for (const QString& line : capture.lines)
        if (line.contains(QStringLiteral("Connecting to : "))) ports << line.section(u':', -1).trimmed();
    const QString main = QString::number(first), other = QString::number(second);
    // With closed ports 5001 and 5002 the list must read 5001, 5002, 5001, 5002: the order counts,
    // not just the number of attempts.
    EXPECT_EQ(ports, (QStringList{main, other, main, other}));
    EXPECT_EQ(room.count(AMQPEvent::RECONNECTION), 1);
    EXPECT_EQ(room.count(AMQPEvent::CONNECTION_FAILURE), 1);
}

TEST_F(WireChannel, AnUnansweredPingIsNoticedByTheWatchdogAndEveryChannelReopensInOrder) {
    Room room(broker.parameters(), broker.parameters().port, closedPort());
    room.server->connect(kRoom);
    room.server->connect(QStringLiteral("tournament:9"));
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED, 2));
    // The echo is sent to a pattern nobody binds, as if the link had gone quiet.
    room.room->countDown = -4;  // the ping is due at once
    // Changed only after both channels have reported CONNECTED, so their queues were bound before
    // this key existed.
    AMQPConstants::PRIVATE_KEY = QStringLiteral("bingo.nobody.#");
    // Stands in for a tick of the bingo countdown, so the test need not wait for a real one.
    room.verifier->bingoCountdownUpdate();
    ASSERT_TRUE(room.waitFor(AMQPEvent::SEND_PING));
    ASSERT_TRUE(room.waitFor(AMQPEvent::PING_LOST, 1, 8000));
    // One loss raises one RECONNECTION however many channels are open, unlike the failed first
    // connections above, which raise one per channel.
    EXPECT_EQ(room.count(AMQPEvent::RECONNECTION), 1);
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED, 4));
    EXPECT_EQ(room.server->channels(), QStringList({kRoom, QStringLiteral("tournament:9")}));
    EXPECT_TRUE(room.verifier->isActive());
}

TEST_F(WireChannel, ALinkCutInMidStreamIsNoticedByTheWatchdogAndEveryChannelReopensInOrder) {
    const QString tournament = QStringLiteral("tournament:9");
    // The Room's main port leads through this proxy, while the Publisher below talks to the broker
    // directly. The cut therefore silences the Room alone, and numbers go on being published
    // meanwhile.
    caldmere::testing::LinkProxy link(broker.parameters().host, broker.parameters().port);
    Room room(broker.parameters(), link.port(), closedPort());
    // As the number-called command does for every number the server calls.
    auto numbers = room.context.bus().on(AMQPEvent::GAME_NUMBER_CALLED,
                                         [&room](const EventPtr&) { room.verifier->bingoNumberCalled(); });
    room.server->connect(kRoom);
    room.server->connect(tournament);
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED, 2));
    // Each channel has a link of its own, numbered from 0 in the order made: 0 and 1 now, 2 and 3
    // after the reopening.
    ASSERT_EQ(link.links(), 2);

    Publisher server(broker.parameters());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.ready; }, 10000));
    int called = 0;
    QTimer caller;
    QObject::connect(&caller, &QTimer::timeout, [&] {
        // The numbers run from 1 to 75 and wrap: the first call gives 1 % 75 + 1 = 2, the 74th
        // gives 75 and the 75th gives 1.
        const QByteArray body = QByteArrayLiteral(R"({"type":"game-number-called","data":{"roundId":"r:1","number":)") +
                                QByteArray::number(++called % 75 + 1) + QByteArrayLiteral("}}");
        server.connection.publish(server.channel, kRoom, QStringLiteral("bingo.broadcast.all"), body);
    });
    // A number every 400 ms is far more frequent than the 8 s of silence that bring on a ping, so
    // SEND_PING must still be 0 below.
    caller.start(400);
    ASSERT_TRUE(room.waitFor(AMQPEvent::GAME_NUMBER_CALLED, 3));
    EXPECT_EQ(room.count(AMQPEvent::SEND_PING), 0);

    link.cut();
    const int beforeCut = room.count(AMQPEvent::GAME_NUMBER_CALLED);
    // 8 s after the last number the ping goes out into the dead link; 5 s later it counts as lost.
    ASSERT_TRUE(room.waitFor(AMQPEvent::PING_LOST, 1, 20000));
    // The one extra allows for a number that had already passed the proxy when it was cut.
    EXPECT_LE(room.count(AMQPEvent::GAME_NUMBER_CALLED), beforeCut + 1);
    EXPECT_EQ(room.count(AMQPEvent::SEND_PING), 1);
    EXPECT_EQ(room.count(AMQPEvent::RECONNECTION), 1);

    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED, 4));
    ASSERT_EQ(link.links(), 4);
    // The new links are made in the channels' former order, each binding its own exchange.
    EXPECT_TRUE(link.sentOn(2).contains(kRoom.toUtf8()));
    EXPECT_FALSE(link.sentOn(2).contains(tournament.toUtf8()));
    EXPECT_TRUE(link.sentOn(3).contains(tournament.toUtf8()));
    EXPECT_EQ(room.server->channels(), QStringList({kRoom, tournament}));
    EXPECT_TRUE(room.verifier->isActive());

    // The numbers come again over the new link, and nothing more is lost.
    const int afterReopen = room.count(AMQPEvent::GAME_NUMBER_CALLED);
    // The total includes the numbers heard before the cut, so the wait is for three more than
    // that.
    ASSERT_TRUE(room.waitFor(AMQPEvent::GAME_NUMBER_CALLED, afterReopen + 3));
    EXPECT_EQ(room.count(AMQPEvent::PING_LOST), 1);
    EXPECT_EQ(room.count(AMQPEvent::CONNECTION_FAILURE), 0);
}

namespace {

// The dev server program on loopback HTTP, sending its rooms' messages to the test's broker.
struct DevServerProgram {
    // Any failed step returns early and leaves base empty, which is what the test checks before
    // its first call.
    DevServerProgram(const amqp::ConnectionParameters& broker, double pace) {
        QFile password(dir.filePath(QStringLiteral("broker-password")));
        if (!password.open(QIODevice::WriteOnly)) return;
        password.write(broker.password.toUtf8());
        // Closing writes the buffered password out to the file, which must be complete before the
        // program starts and reads it.
        password.close();
        program.start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere-devserver"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dir.path(),
                       QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--pace"), QString::number(pace),
                       QStringLiteral("--broker-port"), QString::number(broker.port),
                       QStringLiteral("--broker-password-file"), password.fileName()});
        if (!program.waitForStarted(10000) || !program.waitForReadyRead(10000)) return;
        // Port 0 was asked for, so the program reports the one it got on its first output line.
        // Text that is no number becomes 0 and leaves base empty.
        const int port = program.readLine().trimmed().toInt();
        if (port > 0) base = QStringLiteral("http://127.0.0.1:%1/call").arg(port);
    }
    // If the program outlasts the 5 s, QProcess kills it in its own destructor. dir is declared
    // before program, so its files are removed only after that.
    ~DevServerProgram() {
        program.terminate();
        program.waitForFinished(5000);
    }

    // One call over HTTP, as the client's transport posts it; null when no reply came.
    Json call(const char* service, const char* method, Json parameters) {
        HttpRequest request;
        request.url = QUrl(base);
        request.contentType = "application/json";
        request.headers = {{"X-TOLLEMAR-VERSION", "2.13.0"}};
        // Empty until the test stores the id from the login reply, so the login itself goes out
        // without this header.
        if (!session.isEmpty()) request.headers.append({"sessionId", session.toUtf8()});
        request.body = QByteArray::fromStdString(Json{
            {"id", ++id},
            {"serviceName", service},
            {"methodName", method},
            {"parameters", std::move(parameters)}}.dump());
        bool done = false;
        Json reply;
        http.send(request, [&](const HttpReply& answer) {
            done = true;
            // With exceptions turned off, a body that is not JSON gives a discarded value instead
            // of a throw, and the callers' is_object() checks then fail with a message.
            reply = Json::parse(answer.body.toStdString(), nullptr, false);
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000)) return Json();
        return reply;
    }

    QTemporaryDir dir;
    QProcess program;
    QString base;
    QString session;
    NetworkHttp http;
    int id = 0;
};

// One round of the dev server program over the broker and loopback HTTP: the player signs in, joins
// and buys over HTTP; the channel hears the deal and the calls through a link that is cut midway; the
// watchdog notices, the channel opens again and the round goes on to its bingos.
TEST_F(WireChannel, ARoundOverTheBrokerAndHttpOutlivesACutLinkAndGoesOnToItsBingos) {
    DevServerProgram server(broker.parameters(), 3);
    ASSERT_FALSE(server.base.isEmpty()) << server.program.readAllStandardError().toStdString();
    const Json login = server.call("LoginService", "loginAsGuest", {"Wira", "wire-round", 1});
    ASSERT_TRUE(login.is_object() && login["result"].is_object()) << login.dump();
    server.session = QString::fromStdString(login["result"]["sessionId"].get<std::string>());
    const QString userId = QString::fromStdString(login["result"]["user"]["id"].get<std::string>());

    const Json joined = server.call("GameRoomService", "joinCity", {101, toStd(userId)});
    ASSERT_EQ(joined["_returnCode"], 0) << joined.dump();
    const QString roomId = QString::fromStdString(joined["result"]["room"]["id"].get<std::string>());

    caldmere::testing::LinkProxy link(broker.parameters().host, broker.parameters().port);
    // Built for the player the server has just signed in, because the cards are dealt to that
    // user's own channel key.
    Room room(broker.parameters(), link.port(), closedPort(), userId);
    std::vector<Json> cards;
    QString dealRound;
    int calls = 0;
    std::vector<QString> bingoRounds;
    auto dealt = room.context.bus().on(AMQPEvent::USER_RECEIVED_CARDS, [&](const EventPtr& event) {
        // A later deal replaces the former one. A deal without a round leaves dealRound empty, and
        // the handler below then counts no calls.
        if (auto deal = recordIn<UserReceivedCardsDTO>(std::static_pointer_cast<AMQPEvent>(event)->data())) {
            cards = deal->cards.items;
            dealRound = deal->round ? deal->round->id : QString();
        }
    });
    // As the number-called command does for every number the server calls.
    auto numbers = room.context.bus().on(AMQPEvent::GAME_NUMBER_CALLED, [&](const EventPtr& event) {
        // Every number feeds the watchdog, whatever its round; only those of the dealt round go
        // into calls.
        room.verifier->bingoNumberCalled();
        if (auto call = recordIn<GameNumberCalledDTO>(std::static_pointer_cast<AMQPEvent>(event)->data()))
            if (!dealRound.isEmpty() && call->roundId == dealRound) ++calls;
    });
    auto bingos = room.context.bus().on(AMQPEvent::BINGO_CALLED,
                                        [&](const EventPtr&) { bingoRounds.push_back(room.room->round); });
    room.server->connect(roomId);
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED));

    // The cards come over the channel, dealt for the round with the first numbers.
    const Json bought = server.call("GameRoomService", "buyCards", {toStd(roomId), 4, toStd(userId)});
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();
    // Four cards for the four bought, and at least one call of their round, so that the cut falls
    // while the round is being played.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards.size() == 4u && calls >= 1; }, 60000)) << cards.size();

    link.cut();
    ASSERT_TRUE(room.waitFor(AMQPEvent::PING_LOST, 1, 30000));
    ASSERT_TRUE(room.waitFor(AMQPEvent::CONNECTED, 2, 15000));
    EXPECT_EQ(link.links(), 2);
    EXPECT_EQ(room.server->channels(), QStringList{roomId});
    // Both marks are taken after the reopening, so the waits below can be met only by what the new
    // link brings.
    const int heardAtReopen = calls;
    const std::size_t bingosAtReopen = bingoRounds.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= heardAtReopen + 2; }, 30000))
        << "the round's calls come again over the new link";

    // The round goes on to its bingos, heard over the new link; the server still counts the player's
    // cards in it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Looks only at bingos added since the reopening: with 2 recorded by then, the search
            // starts at index 2. begin() is taken afresh on each check because a push_back may
            // move the vector's contents.
            return std::count(bingoRounds.begin() + std::ptrdiff_t(bingosAtReopen), bingoRounds.end(), dealRound) > 0;
        },
        120000))
        << dealRound.toStdString();
    // Asked over HTTP, so the server's own view of the round is compared with what the channel
    // delivered.
    const Json state = server.call("GameRoomService", "getRoomState", {toStd(roomId)});
    ASSERT_TRUE(state["result"].is_object()) << state.dump();
    EXPECT_EQ(state["result"]["round"]["id"], toStd(dealRound));
    // A missing calledBingo reads as 0 and fails the check.
    EXPECT_GT(state["result"]["round"].value("calledBingo", 0), 0);
}

}  // namespace
