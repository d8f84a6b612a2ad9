// The retrying command bases: one id per command, three attempts 0.5 s apart, the event's
// callbacks, and the record after the last failure.

#include "support/NetFixture.h"

#include "core/contracts/IApplicationStateModel.h"
#include "net/AbstractRPCService.h"
#include "net/commands/AbstractServiceCommand.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Stands in for a game service: getProfile() passes the caller's id and both handlers to _call(),
// so the command decides under which id an attempt runs and hears its outcome.
class ProbeService : public AbstractRPCService {
public:
    ProbeService() : AbstractRPCService(QStringLiteral("ProfileService")) {}
    void getProfile(RequestId id, const QString& userId, ResultHandler onResult, FaultHandler onFault) {
        _call(id, QStringLiteral("getProfile"), Json::array({toStd(userId)}), std::move(onResult), std::move(onFault));
    }
};

// sendRequest() makes one attempt and may run several times for a command. It hands over the same
// requestId() each time, and the two handlers lead the outcome back to the base, which repeats the
// attempt or ends.
class GetProfileProbeCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override {
        service->getProfile(requestId(), profileModel->userId(), resultHandler(), faultHandler());
    }
    Inject<ProbeService> service;
};

class SingleAttemptProbeCommand : public GetProfileProbeCommand {
public:
    void execute() override {
        // Set before the base's execute(), which starts the request and must already know the
        // limit.
        retryMaxAttempts = 1;
        GetProfileProbeCommand::execute();
    }
};

class RetryTest : public NetTest {
protected:
    RetryTest() {
        // With no latency, the times in gameCallTimes() consist of the retry delays alone.
        http->setLatency(0);
        context.injector().mapSingleton<ProbeService>();
        context.commandMap().map<GetProfileProbeCommand>(ServiceEvent::GET_PROFILE);
        context.commandMap().map<SingleAttemptProbeCommand>(QStringLiteral("ServiceEvent::probeOnce"));
        get<IProfileModel>()->setUserId(QStringLiteral("1234"));
        // The counter is static and outlives a test, so it is reset here to make the first
        // command's id 0.
        AbstractRetryCallCommand::ID_COUNTER = 0;
    }
    // Counts both outcomes and keeps the last of each. The text the fault callback returns becomes
    // the message of the command's own record.
    void request(const QString& type = ServiceEvent::GET_PROFILE) {
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            type, std::any(),
            [this](const Json& reply) {
                ++results;
                lastReply = reply;
            },
            [this](const ServiceFault& fault) {
                ++faults;
                lastFault = fault;
                return QStringLiteral("Silent fail.");
            }));
    }
    // Answers each attempt in turn from the list; the last answer repeats.
    void answers(std::vector<HttpReply> list) {
        // The position is shared, so it advances across calls and across copies of the handler.
        // With two answers the indexes run 0, 1, 1 and so on; the list must hold at least one,
        // since size() - 1 is the upper bound.
        serve([list, next = std::make_shared<std::size_t>(0)](const Json&, const HttpRequest&) {
            return list[std::min((*next)++, list.size() - 1)];
        });
    }
    // The records the command raised itself, beside those of each failed call.
    std::vector<LoggedMessage> commandRecords() const {
        std::vector<LoggedMessage> out;
        for (const LoggedMessage& each : logged)
            if (each.caller.localName != QLatin1String("LegacyServiceCall")) out.push_back(each);
        return out;
    }

    const HttpReply invalidSession = reply({{"_returnCode", -109}, {"_returnMessage", "Invalid session"}});
    int results = 0;
    int faults = 0;
    Json lastReply;
    ServiceFault lastFault;
};

TEST_F(RetryTest, AFaultCodeIsSentThreeTimesHalfASecondApartUnderOneIdThenFailsOnce) {
    answers({invalidSession});
    request();
    // One millisecond short of the delay: the second attempt must not have gone out yet, and the
    // next step reaches 500 exactly.
    clock->advance(499);
    EXPECT_EQ(gameCalls().size(), 1u);
    clock->advance(1);
    EXPECT_EQ(gameCalls().size(), 2u);
    // Ten seconds leave ample room for a fourth attempt, so the count of three below shows that
    // the repeats ended.
    clock->advance(10000);

    const auto calls = gameCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const Json& body : calls) EXPECT_EQ(body["id"], 0);
    EXPECT_EQ(gameCallTimes(), (std::vector<qint64>{0, 500, 1000}));
    EXPECT_EQ(results, 0);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(lastFault.errorId, -109);
    EXPECT_EQ(get<IApplicationStateModel>()->lastExecutedCommand(), QStringLiteral("GetProfileProbeCommand"));

    // Each failed attempt is recorded by the call; the command adds one record with the message its
    // event's fault callback gave and the fault as details.
    EXPECT_EQ(logged.size(), 4u);
    const auto records = commandRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, QStringLiteral("Silent fail."));
    EXPECT_EQ(records[0].caller.localName, QStringLiteral("GetProfileProbeCommand"));
    // The pointer form of any_cast gives null for another type, so a wrong payload fails the
    // assertion instead of throwing.
    const auto* fault = std::any_cast<ServiceFault>(&records[0].data);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->errorId, -109);
    EXPECT_EQ(fault->type, QStringLiteral("error"));
}

// A negative code alone does not make a fault: -109 is repeated, -206 is delivered. The caller
// gets the reply with its _returnCode, not just the inner result.
TEST_F(RetryTest, ACodeThatIsNoFaultIsSentOnceAndReachesTheResultCallbackWhole) {
    answers({reply({{"_returnCode", -206}, {"result", {{"left", 0}}}})});
    request();
    clock->advance(10000);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(lastReply, (Json{{"_returnCode", -206}, {"result", {{"left", 0}}}}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(RetryTest, AFailureThenASuccessEndsTheRepeats) {
    answers({failure(HttpReply::Error::Io), reply({{"_returnCode", 0}})});
    request();
    clock->advance(10000);
    EXPECT_EQ(gameCalls().size(), 2u);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(faults, 0);
    // The first attempt failed and has its own record from the call, so the check covers the
    // command's records, not the whole log.
    EXPECT_TRUE(commandRecords().empty());
}

TEST_F(RetryTest, TransportFailuresAreRetriedAndTheLastReportsItsNumber) {
    answers({failure(HttpReply::Error::Io)});
    request();
    clock->advance(10000);
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(lastFault.transportError);
    const auto records = commandRecords();
    ASSERT_EQ(records.size(), 1u);
    // No message of its own: the fault's text stands in the retry base, the callback's here.
    EXPECT_EQ(records[0].message, QStringLiteral("Silent fail."));
    // The failed transport carries no _returnCode, yet the fault that reaches the record still has
    // a number.
    EXPECT_EQ(std::any_cast<ServiceFault>(records[0].data).errorId, 2032);
}

TEST_F(RetryTest, CommandsTakeConsecutiveIdsFromOneCounterThatWraps) {
    request();
    request();
    // The largest unsigned 32-bit value. A command takes the counter's value before it moves on,
    // so the third request gets 4294967295 and the fourth gets 0.
    AbstractRetryCallCommand::ID_COUNTER = 4294967295u;
    request();
    request();
    clock->advance(1000);
    std::vector<Json> ids;
    for (const Json& body : gameCalls()) ids.push_back(body["id"]);
    // Exactly four ids also means that no request was repeated, as a repeat would add an id a
    // second time.
    EXPECT_EQ(ids, (std::vector<Json>{0, 1, 4294967295u, 0}));
}

TEST_F(RetryTest, ACommandAllowedOneAttemptFailsAtOnce) {
    answers({invalidSession});
    request(QStringLiteral("ServiceEvent::probeOnce"));
    // Long enough for the usual repeats at 500 and 1000 ms, so a single call shows that the limit
    // of one held.
    clock->advance(10000);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(commandRecords().size(), 1u);
}

}  // namespace
