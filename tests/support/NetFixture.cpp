/*
 * Builds the injector context that server-call tests run in, then reads back what the code under
 * test sent. The constructor maps clock, transport, settings, models and services. Posts to the
 * game address are timed, parsed and handed to the test's server function, or answered with an
 * empty success. The readers gameCalls() and logRecords() keep no list of their own: they filter
 * the requests held by the fake transport by address. With a real transport mapped instead, the
 * fake sees no traffic and both come back empty.
 */
#include "support/NetFixture.h"

#include "core/contracts/IBatchService.h"
#include "core/contracts/ILogService.h"
#include "core/events/LogEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/BoostsModel.h"
#include "core/models/ConfigurationModel.h"
#include "core/models/FlashVarsModel.h"
#include "core/models/LevelModel.h"
#include "core/models/LobbyModel.h"
#include "core/models/PowerupModel.h"
#include "core/models/ProfileModel.h"
#include "core/statemachine/StateMachine.h"
#include "core/util/BuildInfo.h"
#include "core/util/Model.h"
#include "net/BatchService.h"
#include "net/LegacyPlatformService.h"
#include "net/LogglyPlatformService.h"
#include "net/Wiring.h"
#include "net/commands/LogCommand.h"

namespace caldmere::testing {

namespace {
class RecordingLog : public ILogService {
public:
    explicit RecordingLog(std::vector<LoggedMessage>& into) : into_(into) {}
    void sendMessage(const QString& value, const LogCaller& caller, const std::any& data) override {
        into_.push_back({value, caller, data});
    }

private:
    std::vector<LoggedMessage>& into_;
};
}  // namespace

NetTest::NetTest(const Setup& setup) : clock(setup.clock ? setup.clock : Clock::fake()) {
    // The reset runs before the first model is made and again in the destructor, so it brackets
    // the life of each test's models.
    Model::resetForTesting();
    BuildInfo::setVersionAndSKU(QStringLiteral("2.13.0"), QStringLiteral("GOOGLE_CALDMERE"));
    http = std::make_shared<FakeHttp>(clock, [this](const HttpRequest& request) {
        // Only the exact game address counts as a call. Any other request, such as a log record,
        // gets a plain 200 and leaves no entry in the call times.
        if (request.url.toString() != GameUrl) return HttpReply{HttpReply::Error::None, 200, "ok", {}};
        callTimes_.push_back(clock->elapsed());
        // Parsing with exceptions off turns a malformed body into a discarded JSON value, so the
        // server function still gets called and nothing is thrown inside the transport.
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        // The server function is looked up at each call, so a test may set or change it with
        // serve() after construction.
        return server_ ? server_(body, request) : reply(Json{{"_returnCode", 0}, {"result", nullptr}});
    });

    auto& injector = context.injector();
    injector.mapValue<Clock>(clock);
    injector.mapValue<Http>(setup.transport ? setup.transport : std::static_pointer_cast<Http>(http));
    injector.mapValue<Random>(std::make_shared<Random>(7));
    auto settings = std::make_shared<Settings>();
    settings->set(LogglyPlatformService::URL_SETTING, setup.logUrl);
    settings->set(LogglyPlatformService::TOKEN_SETTING, LogToken);
    injector.mapValue<Settings>(settings);
    injector.mapSingleton<IStateMachine, StateMachine>();
    injector.mapSingleton<IBingoStateModel, BingoStateModel>();
    injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
    injector.mapSingleton<ILobbyModel, LobbyModel>();
    injector.mapSingleton<ILevelModel, LevelModel>();
    injector.mapSingleton<IBoostsModel, BoostsModel>();
    injector.mapSingleton<IPowerupModel, PowerupModel>();
    injector.mapSingleton<IProfileModel, ProfileModel>();
    injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
    injector.mapSingleton<IConfigurationModel, ConfigurationModel>();
    // The fixture keeps the same session model that it maps, so what signIn() sets is what code
    // asking for ISessionModel reads.
    sessionModel = injector.make<FakeSessionModel>();
    injector.mapValue<ISessionModel>(sessionModel);
    // The recorder holds a reference to the logged list, so a message shows there as soon as the
    // service is called, without a request being sent.
    if (setup.realLog)
        injector.mapSingleton<ILogService, LogglyPlatformService>();
    else
        injector.mapValue<ILogService>(std::make_shared<RecordingLog>(logged));
    injector.mapSingleton<IBingoService, LegacyPlatformService>();
    injector.mapSingleton<IBatchService, BatchService>();
    context.commandMap().map<LogCommand>(LogEvent::LOG);
    // This has to follow the mapping of IConfigurationModel, since it asks the injector for that
    // model.
    get<IConfigurationModel>()->setBingo_rpc_server(setup.gameUrl);
}

NetTest::~NetTest() { Model::resetForTesting(); }

// Bodies come in the order the transport recorded them; one that is not JSON still takes its place
// as a discarded value, so the indexes keep matching the calls.
std::vector<Json> NetTest::gameCalls() const {
    std::vector<Json> out;
    for (const HttpRequest& request : http->requests())
        if (request.url.toString() == GameUrl) out.push_back(Json::parse(request.body.toStdString(), nullptr, false));
    return out;
}

std::vector<QList<QPair<QString, QString>>> NetTest::logRecords() const {
    std::vector<QList<QPair<QString, QString>>> out;
    for (const HttpRequest& request : http->requests()) {
        if (!request.url.toString().startsWith(LogUrl)) continue;
        QList<QPair<QString, QString>> form;
        // The body is split before it is decoded, so an encoded ampersand stays in its value:
        // "m=a%26b" gives ("m", "a&b"). Only the first equals sign separates, so "k=a=b" gives
        // ("k", "a=b").
        for (const QByteArray& pair : request.body.split('&')) {
            const qsizetype equals = pair.indexOf('=');
            form.append(
                {QUrl::fromPercentEncoding(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1))});
        }
        out.push_back(form);
    }
    return out;
}

// The first pair of that name wins. The marker for a missing field keeps it apart from one that
// was sent empty.
QString NetTest::field(const QList<QPair<QString, QString>>& form, const QString& name) {
    for (const auto& [key, value] : form)
        if (key == name) return value;
    return QStringLiteral("<absent>");
}

bool NetTest::hasField(const QList<QPair<QString, QString>>& form, const QString& name) {
    return std::any_of(form.begin(), form.end(), [&](const auto& each) { return each.first == name; });
}

// Each call puts a new session object in place of the last; until the first call the session is
// null.
void NetTest::signIn(const QString& sessionId) {
    auto session = std::make_shared<SessionDTO>();
    session->sessionId = sessionId;
    sessionModel->setSession(session);
}

// The constructor maps only LogCommand, so a test that relies on these request mappings has to
// call this itself.
void NetTest::mapNetRequests() {
    CommandMap& commandMap = context.commandMap();
    net::mapBatchedLoads(commandMap);
    net::mapProfileAndTutorialRequests(commandMap);
    net::mapDailyRewardsRequest(commandMap);
    net::mapLobbyAndSettingsRequests(commandMap);
    net::mapHeartbeatRequest(commandMap);
    net::mapDailyBonusAndSupportRequests(commandMap);
    net::mapLogRequest(commandMap);
    net::mapEmailAndSurveyRequests(commandMap);
}

}  // namespace caldmere::testing
