// Batches: the sub-calls the builder makes, one call carrying them, the routing of the sub-replies
// and the faults of a batch; and the recording style that nothing switches on.

#include "support/NetFixture.h"

#include "core/contracts/IBatchService.h"
#include "core/events/ServiceResultEvent.h"
#include "net/BatchRequestBuilder.h"
#include "net/BatchedCallHelper.h"
#include "net/BatchedCallService.h"
#include "net/commands/AbstractBatchedServiceCommand.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Checks batching from the single sub-call up to the command that sends several. The builder makes
// elements, the batch service sends them as one call, and the probe command splits the reply by
// sub-call id into result events before it answers its caller. BatchTest logs events and callbacks
// in one list, so their order can be compared. The later tests cover the recording mode, in which
// facade calls are stored as elements and not sent; that mode is static state of
// AbstractRPCService, so a test that starts it must also finish it.
TEST(BatchRequestBuilder, EachSubCallNamesItsServiceMethodParametersAndId) {
    using B = BatchRequestBuilder;
    const QString u = QStringLiteral("1234");
    const QString id = QStringLiteral("sub");
    // Each expectation lists service, method and parameters. The package rows show that the
    // service is StoreService unless the last argument names another, and that the list name comes
    // before the user id in the parameters.
    const std::vector<std::pair<BatchedRPCElement, Json>> rows{
        {B::getAchievementsRequest(u, id), {"ProfileService", "getAchievements", {"1234"}}},
        {B::getGiftsRequest(id), {"GiftService", "getGifts", Json::array()}},
        {B::getMessagesRequest(u, id), {"ProfileService", "getMessages", {"1234"}}},
        {B::getCityCollectionsRequest(u, id), {"ProfileService", "getCityCollections", {"1234"}}},
        {B::getFriendsRequest(u, 10, id), {"ProfileService", "getFriends", {"1234", 10}}},
        {B::getBillboardsRequest(u, id), {"BillboardService", "getClientsideBillboards", {"1234"}}},
        {B::getDPGGameRequest(u, id), {"DailyPrizeGameService", "getGame", {"1234"}}},
        {B::getPackagesRequest(u, "keys", id), {"StoreService", "getPackages", {"keys", "1234"}}},
        {B::getPackagesRequest(u, "android-coins", id, "PaymentService"),
         {"PaymentService", "getPackages", {"android-coins", "1234"}}},
        {B::getBoostPackagesRequest(u, id, true), {"PaymentService", "getBoostPackages", {"1234"}}},
        {B::getLevelsRequest(u, id), {"ProfileService", "getLevels", {"1234"}}},
        {B::getClientSettingsRequest(u, id), {"ProfileService", "getClientSettings", {"1234"}}},
        {B::getProfileRequest(u, id), {"ProfileService", "getProfile", {"1234"}}},
        {B::getPowerUpsRequest(u, id), {"ProfileService", "getPowerups", {"1234"}}},
        {B::getJackpotStatusRequest(id), {"JackpotService", "getStatus", Json::array()}},
    };
    for (const auto& [element, expected] : rows)
        EXPECT_EQ(element.toJSON(), (Json{{"serviceName", expected[0]},
                                          {"methodName", expected[1]},
                                          {"parameters", expected[2]},
                                          {"id", "sub"}}));
    // Without an id the sub-call is known by its service and method.
    EXPECT_EQ(B::getLevelsRequest(u, QString()).toJSON()["id"], "ProfileServicegetLevels");
    // An empty field on the finished element drops the id key altogether, whereas an empty id
    // given to the builder is replaced by service and method joined without a separator.
    BatchedRPCElement cleared = B::getLevelsRequest(u, id);
    cleared.resultField.clear();
    EXPECT_FALSE(cleared.toJSON().contains("id"));
}

// A batch of two sub-calls, routed to two result events in the order the command chooses.
class LoadLevelsProbeCommand : public AbstractBatchedServiceCommand {
protected:
    // The ids given here are the keys under which the sub-replies come back, so they must match
    // the names used in onBatchResult.
    void sendRequest() override {
        batchService->request(
            requestId(),
            {BatchRequestBuilder::getLevelsRequest(profileModel->userId(), QStringLiteral("getLevels")),
             BatchRequestBuilder::getClientSettingsRequest(profileModel->userId(),
                                                           QStringLiteral("getClientSettings"))},
            resultHandler(), faultHandler());
    }
    // The order of these lines fixes the order of the events, whatever the order inside the reply.
    // forwardResult comes last, so the caller is answered after both events have been raised.
    void onBatchResult(const Json& reply, const Json& results) override {
        dispatchResultEvent(ServiceResultEvent::LEVELS_LOADED, subReply(results, QStringLiteral("getLevels")));
        dispatchResultEvent(ServiceResultEvent::SETTINGS_LOADED,
                            subReply(results, QStringLiteral("getClientSettings")));
        forwardResult(reply);
    }
};

class BatchTest : public NetTest {
protected:
    BatchTest() {
        http->setLatency(0);
        get<IProfileModel>()->setUserId(QStringLiteral("1234"));
        context.commandMap().map<LoadLevelsProbeCommand>(ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE);
        for (const QString& type : {ServiceResultEvent::LEVELS_LOADED, ServiceResultEvent::SETTINGS_LOADED})
            listening.push_back(context.bus().on<ServiceResultEvent>(type, [this](const auto& event) {
                // The payload is dereferenced at once, so these events must carry a Json; a
                // sub-reply without a result is therefore expected as a null value and not as a
                // missing one.
                heard.push_back({event->type(), *event->template dataAs<Json>()});
            }));
    }
    // Sends the batch and gives the same answer to every attempt, so a bad answer stays bad
    // through the repeats.
    void load(const Json& answer) {
        serve([answer](const Json&, const HttpRequest&) { return reply(answer); });
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE, std::any(),
            [this](const Json&) {
                // The null only fills the second half of the pair; the reply itself isn't logged.
                heard.push_back({QStringLiteral("result callback"), nullptr});
            },
            [this](const ServiceFault& fault) {
                heard.push_back({QStringLiteral("fault callback"), toStd(fault.originalText)});
                return QString();
            }));
        // Long enough for all attempts of a failing call, so heard is complete when this returns.
        clock->advance(5000);
    }

    std::vector<Subscription> listening;
    std::vector<std::pair<QString, Json>> heard;
};

TEST_F(BatchTest, TheSubCallsTravelAsOneCallInTheirOrder) {
    load({{"_returnCode", 0}, {"result", Json::object()}});
    const auto calls = gameCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["serviceName"], "BatchService");
    EXPECT_EQ(calls[0]["methodName"], "request");
    // The whole list is compared, which fixes the order of the sub-calls as well as their ids.
    EXPECT_EQ(calls[0]["parameters"],
              Json::parse(
                  R"([{"serviceName":"ProfileService","methodName":"getLevels","parameters":["1234"],"id":"getLevels"},
                {"serviceName":"ProfileService","methodName":"getClientSettings","parameters":["1234"],"id":"getClientSettings"}])"));
}

TEST_F(BatchTest, EachPresentSubReplyIsRaisedWithItsResultAndAMissingOneRaisesNothing) {
    // The settings part has a code of -1 and no result. It is still raised, with null, and doesn't
    // fail the batch. It also stands first in the reply, but the levels event is expected first
    // because the command decides the order.
    load({{"_returnCode", 0},
          {"result", {{"getClientSettings", {{"_returnCode", -1}}}, {"getLevels", {{"result", {{"levels", 30}}}}}}}});
    const std::vector<std::pair<QString, Json>> expected{{ServiceResultEvent::LEVELS_LOADED, {{"levels", 30}}},
                                                         {ServiceResultEvent::SETTINGS_LOADED, nullptr},
                                                         {QStringLiteral("result callback"), nullptr}};
    EXPECT_EQ(heard, expected);

    heard.clear();
    // The settings part is absent, so no event is raised for it, while the empty array for the
    // levels is a valid result and is passed on.
    load({{"_returnCode", 0}, {"result", {{"getLevels", {{"result", Json::array()}}}}}});
    EXPECT_EQ(heard, (std::vector<std::pair<QString, Json>>{{ServiceResultEvent::LEVELS_LOADED, Json::array()},
                                                            {QStringLiteral("result callback"), nullptr}}));
}

TEST_F(BatchTest, AReplyWithoutResultOrWithAFaultCodeFailsTheWholeBatch) {
    // Three ways to fail: no result, a null result, and a fault code. The last one does contain
    // levels, but they must not be raised.
    for (const Json& answer : {Json{{"_returnCode", 0}}, Json{{"_returnCode", 0}, {"result", nullptr}},
                               Json{{"_returnCode", -109}, {"result", {{"getLevels", {{"result", 1}}}}}}}) {
        heard.clear();
        const std::size_t before = gameCalls().size();
        load(answer);
        // Each bad answer is tried three times; the count is taken as a difference because the log
        // runs on through the loop.
        EXPECT_EQ(gameCalls().size() - before, 3u) << answer.dump();
        // Just one entry means no result event and no result callback beside the fault.
        ASSERT_EQ(heard.size(), 1u) << answer.dump();
        EXPECT_EQ(heard[0].first, QStringLiteral("fault callback"));
    }
    // Belongs to the last answer of the loop, the one with code -109, whose fault has no original
    // text.
    EXPECT_EQ(heard[0].second, "");
}

TEST_F(BatchTest, AnEmptyListGoesAsAnEmptyArray) {
    // Calls the service directly, without a command, so the 7 given here can be found again as the
    // id of the call.
    get<IBatchService>()->request(
        7, {}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
    clock->advance(100);
    EXPECT_EQ(gameCalls()[0]["parameters"], Json::array());
    EXPECT_EQ(gameCalls()[0]["id"], 7);
}

TEST(BatchedCallHelper, RecordingOnlyBetweenStartAndFinishWithOnePendingSubCall) {
    BatchedCallHelper helper;
    // Fails when the step returns normally or when the text differs. Only logic_error is caught,
    // so an exception of another type isn't accepted in its place.
    const auto raises = [](const std::function<void()>& step, const QString& text) {
        try {
            step();
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const std::logic_error& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), text);
        }
    };
    raises([&] { helper.prepareBatchedCall({}); }, BatchedCallHelper::PREPARE_OUTSIDE);
    raises([&] { helper.finishBatching(); }, BatchedCallHelper::NOT_BATCHING);
    raises([&] { AbstractRPCService::processBatchedCall({}); }, AbstractRPCService::NOT_IN_BATCH_MODE);
    raises([&] { (void)AbstractRPCService::retrieveLastBatchedElement(); }, AbstractRPCService::NOTHING_BATCHED);
    helper.startBatching();
    raises([&] { helper.startBatching(); }, BatchedCallHelper::ALREADY_BATCHING);
    raises([&] { (void)helper.retrieveCalls(); }, BatchedCallHelper::RETRIEVE_WHILE_BATCHING);
    // Recording is on but no facade call has been made, so there is no sub-call to take; the error
    // text is that of AbstractRPCService, not of the helper.
    raises([&] { helper.prepareBatchedCall({}); }, AbstractRPCService::NOTHING_BATCHED);
    helper.finishBatching();
    EXPECT_TRUE(helper.retrieveCalls().isEmpty());
    // The mode belongs to the class, so if it stayed on, facades in later tests would record and
    // not send.
    EXPECT_FALSE(AbstractRPCService::batchMode());
}

class RecordingTest : public NetTest {
protected:
    // The smallest facade that can be recorded: it passes one method on to _call, with the user id
    // as its only parameter.
    class ProbeFacade : public AbstractRPCService {
    public:
        ProbeFacade() : AbstractRPCService(QStringLiteral("ProfileService")) {}
        void getLevels(const QString& userId, ResultHandler onResult) {
            _call(0, QStringLiteral("getLevels"), Json::array({toStd(userId)}), std::move(onResult),
                  [](const ServiceFault&) { return QString(); });
        }
    };
};

TEST_F(RecordingTest, AFacadeCallInRecordingModeIsRecordedAndNotSent) {
    ProbeFacade facade;
    BatchedCallHelper helper;
    int answered = 0;
    // The facade isn't told about the helper; it starts recording because the mode is shared by
    // all of its kind.
    helper.startBatching();
    facade.getLevels(QStringLiteral("1234"), [&](const Json&) { ++answered; });
    // The first sub-call hasn't been collected yet, so a second one is refused. The refused call
    // leaves nothing behind: just two elements are found at the end.
    EXPECT_THROW(facade.getLevels(QStringLiteral("1234"), {}), std::logic_error);
    // Collects the pending sub-call under the given name and so makes room for the next one.
    helper.prepareBatchedCall({}, QStringLiteral("getLevels"));
    facade.getLevels(QStringLiteral("1234"), {});
    // Without a name the element keeps the id made of service and method, as the check on calls[1]
    // shows.
    helper.prepareBatchedCall({});
    helper.finishBatching();
    const QList<BatchedRPCElement> calls = helper.retrieveCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].resultField, QStringLiteral("getLevels"));
    EXPECT_EQ(calls[1].resultField, QStringLiteral("ProfileServicegetLevels"));
    clock->advance(1000);
    EXPECT_TRUE(http->requests().empty());
    // The callback given to a recorded call isn't run, neither while recording nor after it.
    EXPECT_EQ(answered, 0);
    // Back out of the mode, the facade sends.
    facade.getLevels(QStringLiteral("1234"), [&](const Json&) { ++answered; });
    clock->advance(1000);
    EXPECT_EQ(answered, 1);
    // A facade without a service name is refused at construction.
    EXPECT_THROW(AbstractRPCService{QString()}, std::logic_error);
}

TEST_F(RecordingTest, TheRecordingBatchServiceSendsNothing) {
    BatchedCallService service;
    int answered = 0;
    const ResultHandler onResult = [&](const Json&) { ++answered; };
    // Raises the same counter as the result handler, so a run of either callback would show in the
    // check below.
    const FaultHandler onFault = [&](const ServiceFault&) { return QString::number(++answered); };
    // An empty list is an error here, while IBatchService sends it as an empty array.
    EXPECT_THROW(service.request({}, onResult, onFault), std::logic_error);
    service.request({BatchRequestBuilder::getGiftsRequest(QString())}, onResult, onFault);
    service.claimDailyRewards(QStringLiteral("x"), onResult, onFault);
    service.queryDailyRewards(QStringLiteral("x"), onResult, onFault);
    clock->advance(1000);
    EXPECT_TRUE(http->requests().empty());
    EXPECT_EQ(answered, 0);
    // The service uses the shared helper and not one of its own.
    EXPECT_EQ(service.batchedCallHelper(), BatchedCallHelper::instance());
}

}  // namespace
