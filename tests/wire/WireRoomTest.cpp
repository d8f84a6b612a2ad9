// A dev-server round over a real private broker: the room's messages reach a queue bound as the client
// binds it, the deal and a power-up's effect on the player's own key, and nothing in the replies.

#include "devserver/lib/DevServer.h"
#include "platform/amqp/Connection.h"
#include "wire/Broker.h"
#include "wire/LinkProxy.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::amqp;
using namespace caldmere::devserver;
using caldmere::testing::Broker;
using caldmere::testing::LinkProxy;

namespace {

// The same string names the room in service calls and the topic exchange a Subscriber binds to, so
// the two must stay equal. It also has to lie in city 101, the city the tests pass to joinCity.
const QString kRoom = QStringLiteral("city:101:room:0");

// Wraps the parameters in the request envelope and calls the server object in-process, so the
// reply is the return value and only the room's messages travel by the broker. The id is static
// and keeps counting up across the tests of one run.
Json call(DevServer& server, const QString& service, const QString& method, Json parameters, const QString& session) {
    static int id = 0;
    Headers headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")}};
    // A login has no session yet and passes an empty one, in which case the header is left out
    // altogether.
    if (!session.isEmpty()) headers.set(SessionHeader, session);
    return server.call(headers, Json{{"id", ++id},
                                     {"serviceName", jsonText(service)},
                                     {"methodName", jsonText(method)},
                                     {"parameters", std::move(parameters)}});
}

// The client's side: the room's topic exchange, a queue the broker names, both of the player's keys.
struct Subscriber {
    // The constructor only starts the work: each step runs from the callback of the one before,
    // and nothing is bound when it returns. Callers must go through waitBound() before they cause
    // messages. The callbacks hold this, so the object has to stay where it was built.
    Subscriber(const ConnectionParameters& broker, const QString& userId, const QString& exchange = kRoom) {
        // Both handlers are set before open(), so neither an early failure nor the open event can
        // be missed.
        connection.onFailure = [this](const Failure& failure) { failures.push_back(failure); };
        connection.onOpen = [this, userId, exchange] {
            // openChannel returns the channel number, but its callback needs it too. The shared
            // int carries it across and outlives this lambda; the callback must run after the
            // assignment, or it would read 0.
            auto channel = std::make_shared<int>(0);
            *channel = connection.openChannel([this, channel, userId, exchange] {
                // AMQP refuses a binding to an exchange that does not exist, so the subscriber
                // declares it rather than count on the server having done so. A second declaration
                // has to agree with the first in type and options.
                connection.declareExchange(*channel, exchange, QStringLiteral("topic"), {});
                // The queue's name is known only once the broker answers, which is why consuming
                // and binding wait inside this callback. Being exclusive, the queue belongs to
                // this connection alone.
                connection.declareQueue(
                    *channel, QString(), QueueOptions{.exclusive = true, .autoDelete = true},
                    [this, channel, userId, exchange](const QString& queue) {
                        // Consuming starts before the bindings exist, so the consumer is already
                        // asked for when the first message can be routed here. With noAck the
                        // deliveries need no acknowledgement.
                        connection.consume(*channel, queue, queue, ConsumeOptions{.noAck = true, .exclusive = true},
                                           [this](const Delivery& delivery) { deliveries.push_back(delivery); });
                        // In a topic binding # matches zero or more words: for user 7, bingo.7.#
                        // takes bingo.7.cards and bingo.7.powerup but not bingo.8.cards.
                        connection.bindQueue(*channel, queue, exchange, QStringLiteral("bingo.%1.#").arg(userId));
                        // The flag hangs on the later of the two bindings. A channel's methods are
                        // handled in order, so its confirmation means the player's own key is
                        // bound as well.
                        connection.bindQueue(*channel, queue, exchange, QStringLiteral("bingo.broadcast.#"),
                                             [this] { bound = true; });
                    });
            });
        };
        connection.open(broker);
    }
    ~Subscriber() { connection.close(); }
    // A failure ends the wait at once instead of using up the ten seconds, and the final && bound
    // turns that case into false.
    bool waitBound() {
        return QTest::qWaitFor([&] { return bound || !failures.empty(); }, 10000) && bound;
    }
    // Gives the first failure, the one likeliest to explain the rest; it is empty when waitBound()
    // simply ran out of time.
    std::string failureText() const { return failures.empty() ? std::string() : failures[0].text.toStdString(); }
    // The messages of a type, with their routing keys, in the order they came.
    std::vector<std::pair<QString, Json>> received(const QString& type) const {
        // Scans the whole list afresh on each call, so a result is a snapshot and waits can poll
        // it for growth.
        std::vector<std::pair<QString, Json>> found;
        for (const Delivery& delivery : deliveries) {
            // With exceptions turned off, a body that is not JSON parses to a discarded value,
            // which fails is_object() and is skipped.
            const Json message = Json::parse(delivery.body.toStdString(), nullptr, false);
            if (message.is_object() && message.value("type", std::string()) == type.toStdString())
                found.emplace_back(delivery.routingKey, message["data"]);
        }
        return found;
    }

    Connection connection{Clock::real()};
    std::vector<Delivery> deliveries;
    std::vector<Failure> failures;
    bool bound = false;
};

// Fills session and userId from the reply. The device is the only thing that differs between the
// logins made through here, as the name is fixed.
Json login(DevServer& server, const char* device, QString* session, QString* userId) {
    const Json reply =
        call(server, QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"), {"Ada", device, 1}, {});
    *session = qText(reply["result"]["sessionId"].get<std::string>());
    *userId = qText(reply["result"]["user"]["id"].get<std::string>());
    return reply;
}

}  // namespace

TEST(WireDevServerRoom, ARoundsMessagesReachTheClientsQueue) {
    Broker broker(60);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    DevServerOptions options;
    options.seed = 3;
    options.pace = 40;
    options.broker = broker.parameters();
    QString error;
    auto server = DevServer::open(options, Clock::real(), &error);
    ASSERT_TRUE(server) << error.toStdString();

    // This local hides the login() helper for the rest of the test.
    const Json login =
        call(*server, QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"), {"Ada", "wire-device", 1}, {});
    ASSERT_EQ(login["_returnCode"], 0) << login.dump();
    const QString session = qText(login["result"]["sessionId"].get<std::string>());
    const QString userId = qText(login["result"]["user"]["id"].get<std::string>());

    // An exchange stores nothing: a message with no bound queue is dropped. The subscriber
    // therefore has to be bound before the player joins and buys.
    Subscriber client(broker.parameters(), userId);
    ASSERT_TRUE(client.waitBound()) << client.failureText();

    const auto game = [&](const QString& method, Json parameters) {
        return call(*server, QStringLiteral("GameRoomService"), method, std::move(parameters), session);
    };
    ASSERT_EQ(game(QStringLiteral("joinCity"), {101, jsonText(userId)})["_returnCode"], 0);
    const Json bought = game(QStringLiteral("buyCards"), {jsonText(kRoom), 2, jsonText(userId)});
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();

    const auto received = [&](const QString& type) { return client.received(type); };
    // Three called numbers put the round past its deal and countdown, so the checks below read
    // what has already arrived without waits of their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received(QStringLiteral("game-number-called")).size() >= 3; }, 20000))
        << client.deliveries.size() << " messages";
    const auto deals = received(QStringLiteral("user-received-cards"));
    // Two cards were bought, yet one message is expected: the deal carries both, and must equal
    // the cards in the reply to buyCards.
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].first, QStringLiteral("bingo.%1.cards").arg(userId));
    EXPECT_EQ(deals[0].second["cards"], bought["result"]["cards"]);
    EXPECT_EQ(deals[0].second["round"]["numbers"].size(), 75u);
    // Collects the states in order of arrival, but the checks ask only for presence, so repeats
    // and further states do no harm.
    QStringList states;
    for (const auto& [key, data] : received(QStringLiteral("game-status"))) {
        EXPECT_EQ(key, QStringLiteral("bingo.broadcast.status"));
        states << qText(data["round"]["state"].get<std::string>());
    }
    EXPECT_TRUE(states.contains(QStringLiteral("countdown"))) << states.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(states.contains(QStringLiteral("eyes-down")));
    EXPECT_TRUE(states.contains(QStringLiteral("calling-numbers")));

    // With a broker, a call's own messages go by the broker and not in its reply.
    const Json used = game(QStringLiteral("usePowerUp"),
                           {jsonText(server->rooms().room(kRoom)->round.id), 1010, Json::object(), jsonText(userId)});
    ASSERT_EQ(used["_returnCode"], 0) << used.dump();
    EXPECT_FALSE(used.contains("notifications"));
    // The reply comes straight from the call while the message goes round by the broker, so it may
    // arrive later and needs its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received(QStringLiteral("user-used-normal-power-up")).empty(); }, 5000));
    EXPECT_EQ(received(QStringLiteral("user-used-normal-power-up"))[0].first,
              QStringLiteral("bingo.%1.powerup").arg(userId));
    EXPECT_TRUE(server->outbox().kept().empty());
}

// Only the server's link runs through the proxy. The subscriber talks to the broker directly, so
// cutting the proxy silences the server and leaves the listening queue in place.
TEST(WireDevServerRoom, TheServerLinksAgainAfterLosingTheBrokerAndTheRoundGoesOn) {
    Broker broker(2);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    LinkProxy proxy(broker.parameters().host, broker.parameters().port);
    DevServerOptions options;
    options.seed = 4;
    options.pace = 5;
    options.broker = broker.parameters();
    options.broker->port = proxy.port();
    QString error;
    auto server = DevServer::open(options, Clock::real(), &error);
    ASSERT_TRUE(server) << error.toStdString();
    QString session, userId;
    login(*server, "wire-device", &session, &userId);
    Subscriber client(broker.parameters(), userId);
    ASSERT_TRUE(client.waitBound()) << client.failureText();
    ASSERT_EQ(call(*server, QStringLiteral("GameRoomService"), QStringLiteral("joinCity"), {101, jsonText(userId)},
                   session)["_returnCode"],
              0);

    const auto numbers = [&] { return client.received(QStringLiteral("game-number-called")).size(); };
    // Numbers heard before the cut prove that the link through the proxy worked in the first
    // place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return numbers() >= 2; }, 20000));
    proxy.cut();
    const int calledAtCut = server->rooms().room(kRoom)->round.called;
    // Lets messages the broker already held reach the queue, so that heard does not count them as
    // missing. If 3 were heard by then, the next wait needs 5.
    QTest::qWait(500);
    const std::size_t heard = numbers();
    // The broker's heartbeat shows the link dead; the server links again and the calls reach the queue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return numbers() >= heard + 2; }, 20000));
    // The first link counts as one, so two or more means the server connected anew.
    EXPECT_GE(proxy.links(), 2);
    const auto calls = client.received(QStringLiteral("game-number-called"));
    EXPECT_GT(calls.back().second["number"], 0);
    // Read from the server's own room, not from messages. With 4 numbers called at the cut, at
    // least 6 are needed to pass.
    EXPECT_GT(server->rooms().room(kRoom)->round.called, calledAtCut + 1) << "the round went on meanwhile";
}

TEST(WireDevServerRoom, TwoPlayersInOneRoomHearEachOthersChatAndBingosAndTheTournament) {
    Broker broker(60);
    ASSERT_TRUE(broker.started()) << broker.error().toStdString();
    DevServerOptions options;
    options.seed = 5;
    options.pace = 40;
    options.broker = broker.parameters();
    QString error;
    auto server = DevServer::open(options, Clock::real(), &error);
    ASSERT_TRUE(server) << error.toStdString();
    QString adaSession, ada, bobSession, bob;
    login(*server, "wire-ada", &adaSession, &ada);
    login(*server, "wire-bob", &bobSession, &bob);
    Subscriber adaHears(broker.parameters(), ada);
    Subscriber bobHears(broker.parameters(), bob);
    // Same player and same keys as bobHears, but bound to another exchange, so room messages do
    // not mix with the tournament's.
    Subscriber bobsTournament(broker.parameters(), bob, QStringLiteral("tournament:101"));
    // Three separate connections must be bound before anyone joins, or early messages would miss
    // some of the queues.
    for (Subscriber* client : {&adaHears, &bobHears, &bobsTournament})
        ASSERT_TRUE(client->waitBound()) << client->failureText();
    const auto game = [&](const QString& session, const QString& method, Json parameters) {
        return call(*server, QStringLiteral("GameRoomService"), method, std::move(parameters), session);
    };
    ASSERT_EQ(game(adaSession, QStringLiteral("joinCity"), {101, jsonText(ada)})["_returnCode"], 0);
    ASSERT_EQ(game(bobSession, QStringLiteral("joinCity"), {101, jsonText(bob)})["_returnCode"], 0);
    ASSERT_EQ(game(adaSession, QStringLiteral("chat"), {jsonText(ada), jsonText(kRoom), "hi Bob"})["_returnCode"], 0);
    ASSERT_EQ(game(bobSession, QStringLiteral("chat"), {jsonText(bob), jsonText(kRoom), "hi Ada"})["_returnCode"], 0);

    // Turns each chat message into "id:text", so one comparison checks both the sender and the
    // words.
    const auto lines = [](const Subscriber& client) {
        QStringList said;
        for (const auto& [key, data] : client.received(QStringLiteral("game-chat")))
            said << qText(data["user"]["id"].get<std::string>()) + u':' + qText(data["message"].get<std::string>());
        return said;
    };
    const QStringList both{ada + QStringLiteral(":hi Bob"), bob + QStringLiteral(":hi Ada")};
    // Each player must hear both lines, their own included. Their order is left open.
    for (const Subscriber* client : {&adaHears, &bobHears}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return lines(*client).size() >= 2; }, 10000));
        for (const QString& line : both) EXPECT_TRUE(lines(*client).contains(line)) << line.toStdString();
    }
    // The bots win now and then; each bingo reaches both players.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bobHears.received(QStringLiteral("bingo-called")).empty(); }, 60000));
    // The wait above watched Bob's queue alone. Ada's copy comes over another connection, and this
    // pause gives it time to arrive before the counts are compared.
    QTest::qWait(300);
    EXPECT_EQ(adaHears.received(QStringLiteral("bingo-called")).size(),
              bobHears.received(QStringLiteral("bingo-called")).size());
    EXPECT_EQ(adaHears.received(QStringLiteral("bingo-called"))[0].second["winner"],
              bobHears.received(QStringLiteral("bingo-called"))[0].second["winner"]);
    // The tournament speaks on its own channel.
    const auto status = bobsTournament.received(QStringLiteral("tournament-status"));
    // No wait is needed here, since the tournament's queue has been filling during the chat and
    // bingo waits.
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status[0].first, QStringLiteral("bingo.broadcast.tournament"));
    EXPECT_TRUE(status[0].second["round"].contains("timeLeft"));
}
