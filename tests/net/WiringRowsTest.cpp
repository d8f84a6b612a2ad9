// The server-call layer's rows of the context.

#include "ModelStubs.h"
#include "support/GameRoomFake.h"
#include "support/NetFixture.h"

#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IBatchService.h"
#include "core/contracts/IBatchedCallService.h"
#include "core/contracts/IHeartBeatService.h"
#include "core/contracts/IKochavaService.h"
#include "core/contracts/ILogService.h"
#include "core/contracts/ILoginService.h"
#include "core/contracts/IProfileService.h"
#include "core/contracts/ISurveyService.h"
#include "core/contracts/ISystemService.h"
#include "core/contracts/IVelkaPlatformService.h"
#include "core/events/AMQPEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "net/BatchService.h"
#include "net/BatchedCallService.h"
#include "net/HeartBeatService.h"
#include "net/LogglyPlatformService.h"
#include "net/SessionModel.h"
#include "net/VelkaPlatformService.h"
#include "net/Wiring.h"
#include "net/channel/AMQPConnectionVerifier.h"
#include "net/channel/AMQPReconnectionPopupCommand.h"
#include "net/channel/BroadcastServer.h"
#include "net/commands/GetLobbiesServiceCommand.h"
#include "net/commands/HeartbeatServiceCommand.h"
#include "net/commands/LogCommand.h"
#include "net/services/KochavaService.h"
#include "net/services/LoginService.h"
#include "net/services/ProfileService.h"
#include "net/services/SurveyService.h"
#include "net/services/SystemService.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Adds nothing to NetTest but a name to group the tests. GoogleTest builds a new fixture object
// for each test.
class WiringRows : public NetTest {};

TEST_F(WiringRows, EachContractIsOneInstanceOfItsServiceAndBothRequestsHaveTheirCommand) {
    net::mapPlatformServices(context.injector());
    net::mapRemoteServices(context.injector());
    // A cast to the wrong class gives a null pointer, which EXPECT_TRUE rejects, so each of these
    // lines ties a contract to the class that serves it.
    EXPECT_TRUE(std::dynamic_pointer_cast<VelkaPlatformService>(get<IVelkaPlatformService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LegacyPlatformService>(get<IBingoService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LogglyPlatformService>(get<ILogService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HeartBeatService>(get<IHeartBeatService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BatchedCallService>(get<IBatchedCallService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BatchService>(get<IBatchService>()));
    // Shared pointers compare by address, so two reads are equal only when the injector hands out
    // the same instance both times.
    EXPECT_EQ(get<IBingoService>(), get<IBingoService>());
    EXPECT_EQ(get<IHeartBeatService>(), get<IHeartBeatService>());

    // The fixture's context already has a row for the log command. An empty context makes sure
    // that the rows found and the count below come from these eight mapping calls alone.
    Context fresh;
    net::mapBatchedLoads(fresh.commandMap());
    net::mapProfileAndTutorialRequests(fresh.commandMap());
    net::mapDailyRewardsRequest(fresh.commandMap());
    net::mapLobbyAndSettingsRequests(fresh.commandMap());
    net::mapHeartbeatRequest(fresh.commandMap());
    net::mapDailyBonusAndSupportRequests(fresh.commandMap());
    net::mapLogRequest(fresh.commandMap());
    net::mapEmailAndSurveyRequests(fresh.commandMap());
    EXPECT_TRUE(fresh.commandMap().hasRow<HeartbeatServiceCommand>(ServiceEvent::PING));
    EXPECT_TRUE(fresh.commandMap().hasRow<LogCommand>(LogEvent::LOG));
    EXPECT_TRUE(fresh.commandMap().hasRow<GetLobbiesServiceCommand>(ServiceEvent::GET_LOBBIES));
    // Counts the event types over all eight calls, so a type added to or dropped from any of them
    // changes this number and has to be reflected here.
    EXPECT_EQ(fresh.commandMap().mappedTypes().size(), 18);
}

TEST_F(WiringRows, TheSessionTheChannelAndTheAccountServicesAreOneInstanceEach) {
    auto& injector = context.injector();
    // The game room is given as a fake before anything is resolved, so whatever asks the injector
    // for that contract here gets the fake.
    injector.mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    net::mapModels(injector);
    net::mapPlatformServices(injector);
    net::mapRemoteServices(injector);
    net::mapSingletons(injector);
    EXPECT_TRUE(std::dynamic_pointer_cast<SessionModel>(injector.get<ISessionModel>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BroadcastServer>(injector.get<IBroadcastServer>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<AMQPConnectionVerifier>(injector.get<IAMQPConnectionVerifier>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginService>(injector.get<ILoginService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfileService>(injector.get<IProfileService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<SurveyService>(injector.get<ISurveyService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<SystemService>(injector.get<ISystemService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<KochavaService>(injector.get<IKochavaService>()));
    // The casts above would also pass if every read built a new object. Comparing two reads is
    // what shows that the session, the channel and its verifier are shared.
    EXPECT_EQ(injector.get<ISessionModel>(), injector.get<ISessionModel>());
    EXPECT_EQ(injector.get<IBroadcastServer>(), injector.get<IBroadcastServer>());
    EXPECT_EQ(injector.get<IAMQPConnectionVerifier>(), injector.get<IAMQPConnectionVerifier>());
}

// Every row of the layer runs its command when its type is dispatched; the command shows as the last
// one executed.
TEST_F(WiringRows, EachCommandRowFiresOnItsType) {
    // No delay on the test's http side, since the loop below dispatches one event after another
    // without waiting in between.
    http->setLatency(0);
    auto& injector = context.injector();
    // Stubs and a fake answer for these four models, so the commands can be run without the real
    // ones.
    injector.mapValue<IPackageModel>(std::make_shared<StubPackageModel>());
    injector.mapValue<IDPGModel>(std::make_shared<StubDPGModel>());
    injector.mapValue<IDailyBonusModel>(std::make_shared<StubDailyBonusModel>());
    injector.mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
    net::mapPlatformServices(injector);
    net::mapRemoteServices(injector);
    net::mapSingletons(injector);
    // With this row gone, the check for LogCommand near the end can pass only through a row that
    // the mapping calls below put back.
    context.commandMap().unmap<LogCommand>(LogEvent::LOG);  // the fixture's own row
    net::mapApplicationEvent(context.commandMap());
    net::mapAMQPNotifications(context.commandMap());
    mapNetRequests();
    net::mapProfileResult(context.commandMap());
    net::mapDailyPrizeGameAndSettingsResults(context.commandMap());
    // The session and the user id are in place before the first dispatch, so each command runs as
    // it would for a signed-in user.
    signIn(QStringLiteral("S-1"));
    get<IProfileModel>()->setUserId(QStringLiteral("4711"));

    // Pairs the text of an event type with the command name that the application state must hold
    // after that event is dispatched.
    struct Row {
        QString type;
        QString command;
    };
    // The types are spelled out rather than taken from the event classes' constants, so a constant
    // whose text changes shows up here as a row that does not fire. The part before the colons
    // also decides which event class the loop builds, so a new entry needs one of the three
    // prefixes used here.
    const std::vector<Row> rows{
        {QStringLiteral("ServiceEvent::loadStorePackages"), QStringLiteral("BatchedLoadStorePackagesCommand")},
        {QStringLiteral("ServiceEvent::loadUserStaticData"), QStringLiteral("BatchedLoadUserStaticDataCommand")},
        {QStringLiteral("ServiceEvent::loadLevelAndProfile"), QStringLiteral("BatchedLoadLevelsAndProfileCommand")},
        {QStringLiteral("ServiceEvent::batchedLoadFriendData"), QStringLiteral("BatchedLoadFriendDataCommand")},
        {QStringLiteral("ServiceEvent::getProfile"), QStringLiteral("GetProfileServiceCommand")},
        {QStringLiteral("ServiceEvent::dailyTimerClaimRewards"), QStringLiteral("ClaimDailyRewardsCommand")},
        {QStringLiteral("ServiceEvent::ping"), QStringLiteral("HeartbeatServiceCommand")},
        {QStringLiteral("ServiceEvent::completeTutorial"), QStringLiteral("CompleteTutorialServiceCommand")},
        {QStringLiteral("ServiceEvent::getSettings"), QStringLiteral("GetSettingsServiceCommand")},
        {QStringLiteral("ServiceEvent::systemSendSupportEmail"),
         QStringLiteral("SendMobileSupportEmailServiceCommand")},
        {QStringLiteral("ServiceResultEvent::profileLoaded"), QStringLiteral("ProcessGetProfileResultCommand")},
        {QStringLiteral("ServiceResultEvent::settingsLoaded"), QStringLiteral("ProcessGetSettingsResultCommand")},
        {QStringLiteral("AMQPEvent::sendPing"), QStringLiteral("SendAMQPPingCommand")},
        {QStringLiteral("AMQPEvent::notificationReceived"), QStringLiteral("NotificationReceivedCommand")},
    };
    auto state = get<IApplicationStateModel>();
    for (const Row& row : rows) {
        // Clears the record before each dispatch. Without it, a row that does not fire would leave
        // the previous command's name behind, and two neighbouring entries with the same command
        // could pass on one run. A missing ping row, for example, reads as none.
        state->setLastExecutedCommand(QStringLiteral("none"));
        std::shared_ptr<Event> event;
        // The event class must suit the type, and the prefix tells which one.
        // ServiceResultEvent::profileLoaded does not start with ServiceEvent::, so the first two
        // tests cannot be confused; everything else becomes an AMQPEvent. The payloads are bare:
        // an empty request with callbacks that do nothing, a null result, or a chat message
        // without data.
        if (row.type.startsWith(QStringLiteral("ServiceEvent::")))
            event = std::make_shared<ServiceEvent>(
                row.type, std::any{}, [](const Json&) {}, [](const ServiceFault&) { return QString(); });
        else if (row.type.startsWith(QStringLiteral("ServiceResultEvent::")))
            event = std::make_shared<ServiceResultEvent>(row.type, Json{{"result", nullptr}});
        else
            event = std::make_shared<AMQPEvent>(row.type, Json{{"type", "game-chat"}, {"data", Json::object()}});
        // The record is read on the very next line, so a command has to be started and noted
        // within the dispatch itself, not on a later turn of the event loop.
        context.bus().dispatch(event);
        EXPECT_EQ(state->lastExecutedCommand(), row.command) << row.type.toStdString();
    }

    // The remote-log command keeps itself out of that record.
    EXPECT_TRUE(context.commandMap().hasRow<LogCommand>(LogEvent::LOG));
    // The notice's own row is run on the application (the reconnection journeys); here the lost ping
    // only shows that it raises the reconnection notice.
    EXPECT_TRUE(context.commandMap().hasRow<AMQPReconnectionPopupCommand>(AMQPEvent::RECONNECTION));
    // The row has just been shown to exist. Taking it off keeps the popup command from running
    // when the lost ping raises the notice.
    context.commandMap().unmap<AMQPReconnectionPopupCommand>(AMQPEvent::RECONNECTION);
    QStringList seen;
    // The listener writes to seen by reference. The list is declared before the subscription and
    // is therefore destroyed after it.
    auto subscription = context.bus().on(AMQPEvent::RECONNECTION, [&](const EventPtr& e) { seen << e->type(); });
    context.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::PING_LOST));
    // Comparing the whole list asks for exactly one notice: none, or a second one for the same
    // lost ping, fails.
    EXPECT_EQ(seen, QStringList{AMQPEvent::RECONNECTION});
}

}  // namespace
