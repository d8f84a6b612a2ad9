// The heartbeat: a ping every five minutes while started, sent as a retrying call.

#include "support/NetFixture.h"

#include "core/events/AMQPEvent.h"
#include "core/util/Model.h"
#include "net/HeartBeatService.h"
#include "net/commands/HeartbeatServiceCommand.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Drives the heartbeat through a fake clock and a fake HTTP layer, so minutes of pinging pass at
// once. The service is bound as a singleton and the PING event is mapped to its command before the
// service is fetched. Each test then starts it, advances the clock and reads the recorded game
// calls, the bus or the log. Zero latency keeps the network's delay out of the exact times
// compared.
class HeartbeatTest : public NetTest {
protected:
    HeartbeatTest() {
        http->setLatency(0);
        Model::setUserId(QStringLiteral("1234"));
        context.injector().mapSingleton<IHeartBeatService, HeartBeatService>();
        context.commandMap().map<HeartbeatServiceCommand>(ServiceEvent::PING);
        heartbeat = get<IHeartBeatService>();
    }
    std::shared_ptr<IHeartBeatService> heartbeat;
};

TEST_F(HeartbeatTest, APingEveryFiveMinutesFromStartAndAFreshIntervalAfterARestart) {
    clock->advance(1000000);
    EXPECT_TRUE(gameCalls().empty());
    const qint64 started = clock->elapsed();
    heartbeat->start();
    // A second start while running must not add a second timer; the single call expected at the
    // first tick shows that.
    heartbeat->start();
    clock->advance(299999);
    EXPECT_TRUE(gameCalls().empty());
    clock->advance(1);
    ASSERT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(gameCalls()[0]["serviceName"], "HeartBeatService");
    EXPECT_EQ(gameCalls()[0]["methodName"], "ping");
    EXPECT_EQ(gameCalls()[0]["parameters"], Json::array({"1234"}));
    clock->advance(300000);
    EXPECT_EQ(gameCalls().size(), 2u);

    clock->advance(150000);
    heartbeat->stop();
    clock->advance(50000);
    heartbeat->start();
    clock->advance(299999);
    EXPECT_EQ(gameCalls().size(), 2u);
    clock->advance(1);
    // The stop comes at 750000 after the first start and the restart at 800000, so the third ping
    // is due at 800000 + 300000 = 1100000. Had the old interval been resumed, it would have come
    // earlier.
    EXPECT_EQ(gameCallTimes(), (std::vector<qint64>{started + 300000, started + 600000, started + 1100000}));
}

TEST_F(HeartbeatTest, APingReplyRaisesItsNotifications) {
    int heard = 0;
    auto listening = context.bus().on(AMQPEvent::NOTIFICATION_RECEIVED, [&](const EventPtr&) { ++heard; });
    serve([](const Json&, const HttpRequest&) {
        return reply({{"_returnCode", 0},
                      {"notifications", Json::array({{{"type", "new-inbox-message"}, {"data", {{"id", 7}}}}})}});
    });
    heartbeat->start();
    clock->advance(300000);
    EXPECT_EQ(heard, 1);
}

TEST_F(HeartbeatTest, AFailedPingIsOnlyRecordedAndThePingsGoOn) {
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    heartbeat->start();
    // The extra 2000 ms leaves room for the retries: one ping that keeps failing makes three calls
    // in all.
    clock->advance(300000 + 2000);
    EXPECT_EQ(gameCalls().size(), 3u);
    QStringList records;
    for (const LoggedMessage& each : logged) records << each.caller.localName + QLatin1Char(':') + each.message;
    // Each failed attempt logs an entry with an empty message, and only after the third do the
    // service and then the command record the failure.
    EXPECT_EQ(records, (QStringList{"LegacyServiceCall:", "LegacyServiceCall:", "LegacyServiceCall:",
                                    "HeartBeatService:Heartbeat fail.", "HeartbeatServiceCommand:"}));
    EXPECT_EQ(std::any_cast<ServiceFault>(logged.back().data).errorId, 2032);
    clock->advance(300000);
    EXPECT_EQ(gameCalls().size(), 6u);
}

}  // namespace
