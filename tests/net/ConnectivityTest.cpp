// Connectivity: the probe of the call address, the announcements, the queued work and the trips
// to the background, all on the fake clock.

#include "core/events/ConnectivityEvent.h"
#include "framework/Context.h"
#include "net/ConnectivityModel.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Reachability.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString CallUrl = QStringLiteral("https://game.example.test/call");

// The model is not built here but on the first call of model(), so a test can still set the
// server's state or the device's facts beforehand.
class ConnectivityTest : public ::testing::Test {
protected:
    ConnectivityTest() {
        // A static setting that the model probes, so it has to be in place before the first model
        // is created.
        ConnectivityModel::TEST_URL = CallUrl;
        // With no delay an answer is due at once but still waits for the clock, which is why the
        // tests call advance(0) to have it delivered.
        http->setLatency(0);
        // The flag is looked up for each request, so a test changes the server's state simply by
        // setting serverUp.
        http->setHandler([this](const HttpRequest&) {
            // A server error is still an answer; only a transport failure is unreachable.
            return serverUp ? HttpReply{HttpReply::Error::Status, 503, {}, QStringLiteral("busy")}
                            : HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
        });
        auto& injector = context.injector();
        injector.mapValue<Clock>(clock);
        injector.mapValue<Http>(http);
        injector.mapValue<Lifecycle>(lifecycle);
        injector.mapValue<DeviceFacts>(device);
        injector.mapSingleton<IConnectivityModel, ConnectivityModel>();
        // One listener for all three event types writes into one list, so the tests can compare
        // the order of announcements as well as their number.
        for (const QString& type : {ConnectivityEvent::CONNECTIVITY_GAIN, ConnectivityEvent::CONNECTIVITY_LOSS,
                                    ConnectivityEvent::CONNECTIVITY_CHANGE})
            subscriptions.push_back(
                context.bus().on(type, [this](const EventPtr& event) { heard.push_back(event->type()); }));
    }

    // The first call creates the model, which in an installed application sends its first probe at
    // once. The cast gives the tests the concrete class with its probe and status methods.
    std::shared_ptr<ConnectivityModel> model() {
        if (!model_)
            model_ = std::dynamic_pointer_cast<ConnectivityModel>(context.injector().get<IConnectivityModel>());
        return model_;
    }
    // Makes queued work that notes its name followed by its first argument, so "login" with ":a"
    // is noted as "login:a". It also notes how many announcements had been heard by then. An
    // argument must be a QString or the cast throws.
    IConnectivityModel::ConnectCallback record(const QString& name) {
        return {name, [this, name](const IConnectivityModel::ConnectArguments& arguments) {
                    ran.push_back(name + (arguments.empty() ? QString() : std::any_cast<QString>(arguments[0])));
                    heardWhenRun.push_back(heard.size());
                }};
    }
    std::size_t probes() const { return http->requests().size(); }

    // Each announcement is a pair: first the event for the direction, then the general change.
    static inline const QStringList Gain = {ConnectivityEvent::CONNECTIVITY_GAIN,
                                            ConnectivityEvent::CONNECTIVITY_CHANGE};
    static inline const QStringList Loss = {ConnectivityEvent::CONNECTIVITY_LOSS,
                                            ConnectivityEvent::CONNECTIVITY_CHANGE};

    bool serverUp = false;
    std::shared_ptr<Clock> clock = Clock::fake();
    // Needs the clock, and members are initialised in the order they are declared, so it must stay
    // below it. The same holds for the scope and the context it takes its injector from.
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>(clock);
    std::shared_ptr<Lifecycle> lifecycle = std::make_shared<Lifecycle>();
    std::shared_ptr<DeviceFacts> device = std::make_shared<DeviceFacts>(DeviceFacts::phone());
    Context context;
    Injector::Scope scope{context.injector()};
    std::vector<Subscription> subscriptions;
    QStringList heard;
    QStringList ran;
    std::vector<qsizetype> heardWhenRun;
    std::shared_ptr<ConnectivityModel> model_;
};

TEST_F(ConnectivityTest, ProbesTheCallAddressEveryThreeSecondsWhileUnreachableAndAnnouncesOnlyChanges) {
    model();
    ASSERT_EQ(probes(), 1u);
    EXPECT_EQ(http->requests()[0].url.toString(), CallUrl);
    EXPECT_EQ(http->requests()[0].method, "GET");
    clock->advance(0);
    // Unreachable equals the not-connected start: nothing is announced.
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(model()->isConnected());
    // Stops one millisecond short of the interval, and the next step completes it, which pins the
    // period to exactly 3000 ms.
    clock->advance(2999);
    EXPECT_EQ(probes(), 1u);
    clock->advance(1);
    EXPECT_EQ(probes(), 2u);
    clock->advance(3000);
    EXPECT_EQ(probes(), 3u);
    EXPECT_TRUE(heard.isEmpty());

    serverUp = true;
    clock->advance(3000);
    EXPECT_TRUE(model()->isConnected());
    EXPECT_EQ(heard, Gain);
    // Reachable: no more periodic checks.
    const auto afterGain = probes();
    clock->advance(30000);
    EXPECT_EQ(probes(), afterGain);

    // Told the same status twice, the model announces once.
    model()->registerCurrentStatus(false);
    model()->registerCurrentStatus(false);
    EXPECT_EQ(heard, Gain + Loss);
    EXPECT_FALSE(model()->isConnected());
}

TEST_F(ConnectivityTest, QueuedWorkRunsOnceInOrderBeforeTheGainAndWorkQueuedMeanwhileRunsAtOnce) {
    clock->advance(0);
    // Made outside the work that queues it, which refers to it and to the other locals by
    // reference and runs later, while the clock is advanced within this test.
    auto nested = record(QStringLiteral("nested"));
    model()->addOnConnectCallback(record(QStringLiteral("login")), {QStringLiteral(":a")});
    model()->addOnConnectCallback({QStringLiteral("outer"), [&](const IConnectivityModel::ConnectArguments&) {
                                       ran.push_back(QStringLiteral("outer"));
                                       model()->addOnConnectCallback(nested);
                                   }});
    model()->addOnConnectCallback(record(QStringLiteral("login")), {QStringLiteral(":b")});
    EXPECT_TRUE(ran.isEmpty());

    serverUp = true;
    clock->advance(3000);
    // "nested" is queued while "outer" runs and comes before "login:b", which had been waiting
    // longer: the model already counts as connected at that point. Two entries named "login" both
    // run, as neither asked to replace the other.
    EXPECT_EQ(ran, QStringList({"login:a", "outer", "nested", "login:b"}));
    // A count of 0 means that no announcement had been made when the work ran, so listeners of the
    // gain find the queued work done.
    for (qsizetype count : heardWhenRun) EXPECT_EQ(count, 0);
    EXPECT_EQ(heard, Gain);

    // Connected now: new work runs at once, and nothing queued runs again.
    model()->addOnConnectCallback(record(QStringLiteral("lobby")));
    clock->advance(10000);
    EXPECT_EQ(ran.size(), 5);
    EXPECT_EQ(ran.last(), "lobby");
}

TEST_F(ConnectivityTest, TheReplaceFlagUpdatesTheQueuedEntryAndMovesItToTheEnd) {
    clock->advance(0);
    model()->addOnConnectCallback(record(QStringLiteral("rooms")), {QStringLiteral(":1")});
    model()->addOnConnectCallback(record(QStringLiteral("login")));
    // The flag removes the waiting "rooms" with its argument ":1" and appends the new one behind
    // "login". The next "login" comes without the flag and is simply added, which gives login,
    // rooms:2, login.
    model()->addOnConnectCallback(record(QStringLiteral("rooms")), {QStringLiteral(":2")}, true);
    model()->addOnConnectCallback(record(QStringLiteral("login")));
    serverUp = true;
    clock->advance(3000);
    EXPECT_EQ(ran, QStringList({"login", "rooms:2", "login"}));
}

TEST_F(ConnectivityTest, TheBackgroundCountsAsUnreachableAndComingBackAlwaysAnnounces) {
    serverUp = true;
    model();
    clock->advance(0);
    EXPECT_EQ(heard, Gain);

    lifecycle->deactivate();
    EXPECT_FALSE(model()->isConnected());
    EXPECT_EQ(heard, Gain);  // silently
    const auto inBackground = probes();
    // Sixty seconds would hold twenty probe intervals, so a timer left running would show.
    clock->advance(60000);
    EXPECT_EQ(probes(), inBackground);
    // A network change in the background is ignored.
    model()->onNetworkChange();
    clock->advance(60000);
    EXPECT_EQ(probes(), inBackground);

    // Coming back starts the probe again, and its answer is announced although the last
    // announcement was a gain too: listeners did not hear of the silent loss in between.
    lifecycle->activate();
    clock->advance(0);
    EXPECT_TRUE(model()->isConnected());
    EXPECT_EQ(heard, Gain + Gain);

    // Back with the server down: the first notice announces even an unchanged status.
    lifecycle->deactivate();
    serverUp = false;
    lifecycle->activate();
    clock->advance(0);
    EXPECT_EQ(heard, Gain + Gain + Loss);
    // The forced announcement is made once per return. The next failed probe finds the same status
    // and stays silent.
    clock->advance(3000);
    EXPECT_EQ(heard, Gain + Gain + Loss);
}

TEST_F(ConnectivityTest, ANetworkChangeRestartsTheProbeOnlyWhileUnreachableAndMonitoringCanBeSwitchedOff) {
    model();
    // One second into the wait, so the probe counted next comes from the network change and not
    // from the three-second timer.
    clock->advance(1000);
    const auto before = probes();
    model()->onNetworkChange();  // unreachable: checked again at once
    EXPECT_EQ(probes(), before + 1);
    clock->advance(0);

    model()->setMonitorEnabled(false);
    EXPECT_FALSE(model()->monitorEnabled());
    const auto stopped = probes();
    clock->advance(30000);
    EXPECT_EQ(probes(), stopped);
    model()->setMonitorEnabled(true);
    EXPECT_EQ(probes(), stopped + 1);
    // Delivers the answer to the immediate check first; the next periodic one then follows after
    // the usual three seconds.
    clock->advance(0);
    clock->advance(3000);
    EXPECT_EQ(probes(), stopped + 2);
}

TEST_F(ConnectivityTest, OutsideAnInstalledApplicationThereIsNoProbe) {
    // Has to be set before the first call of model(), which is when the model decides whether to
    // have a probe.
    device->installedApplication = false;
    EXPECT_EQ(model()->probe(), nullptr);
    clock->advance(60000);
    EXPECT_EQ(probes(), 0u);
    EXPECT_FALSE(model()->isConnected());
    // Without a probe a status can still be reported by hand, and a change is announced as usual.
    model()->registerCurrentStatus(true);
    EXPECT_EQ(heard, Gain);
}

TEST(ReachabilityTest, AnAnswerToACheckSentBeforeAStopIsDropped) {
    auto clock = Clock::fake();
    auto http = std::make_shared<FakeHttp>(clock, [](const HttpRequest&) {
        return HttpReply{HttpReply::Error::None, 200, "ok", {}};
    });
    // The delay keeps the answer on its way while the probe is stopped.
    http->setLatency(500);
    auto probe = std::make_shared<Reachability>(http, clock, QUrl(CallUrl));
    int notices = 0;
    probe->setStatusListener([&] { ++notices; });
    probe->start();
    probe->stop();
    // Runs well past the 500 ms at which the dropped answer arrives. The single notice after the
    // second start therefore belongs to the new check, so stopping does not prevent a later start.
    clock->advance(1000);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(probe->available());
    probe->start();
    clock->advance(500);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(probe->available());
}

}  // namespace
