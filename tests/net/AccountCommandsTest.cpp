// The small account requests through their rows: settings, tutorial skip and completion, e-mail,
// daily bonus status, surveys, the support message and the install-attribution report, against the game server on the
// fake clock.

#include "support/NetFixture.h"

#include "assets/KochavaWrapper.h"
#include "assets/LSObject.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/records/SessionDTO.h"
#include "core/records/SettingsDTO.h"
#include "net/TutorialMocks.h"
#include "net/Wiring.h"
#include "net/commands/SendMobileSupportEmailServiceCommand.h"
#include "net/services/KochavaService.h"
#include "net/services/ProfileService.h"
#include "net/services/SurveyService.h"
#include "net/services/SystemService.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Dispatches account requests as service events on the context's bus and reads back the calls that
// reached the fake game server. The base fixture maps the services, sets user 4711 and answers a
// call with its own method name, unless failuresLeft tells it to fail that attempt. Replies and
// faults land in results and faults through the callbacks that request() attaches. Time is the
// fake clock's, so a test dispatches, advances the clock and only then checks. Two derived
// fixtures reuse this path, one to take the support message apart and one to add a local store and
// a scripted attribution source.
class AccountCommands : public NetTest {
protected:
    AccountCommands() {
        // Without latency, advance(0) is enough to bring a first reply in; longer advances in the
        // tests make room for repeats or scripted delays.
        http->setLatency(0);
        auto& injector = context.injector();
        injector.mapSingleton<IProfileService, ProfileService>();
        injector.mapSingleton<ISurveyService, SurveyService>();
        injector.mapSingleton<ISystemService, SystemService>();
        injector.mapSingleton<IKochavaService, KochavaService>();
        mapNetRequests();
        net::mapKochavaEvents(context.commandMap());
        get<IProfileModel>()->setUserId(QStringLiteral("4711"));
        serve([this](const Json& body, const HttpRequest&) {
            // The budget is spent per attempt and not per request, so a repeated call uses up one
            // failure each time it arrives.
            if (failuresLeft > 0) {
                --failuresLeft;
                return failure(HttpReply::Error::Io);
            }
            // Echoing the method name lets a test tie a reply to the call that caused it.
            return reply(Json{{"_returnCode", 0}, {"result", {{"answered", body["methodName"]}}}});
        });
    }

    // Both outcomes are recorded in the fixture, so one request shows up as a new entry in
    // results, as one more fault, or as neither when the command calls nothing back.
    void request(const QString& type, std::any data = {}) {
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            type, std::move(data), [this](const Json& reply) { results.push_back(reply); },
            [this](const ServiceFault&) {
                ++faults;
                return QStringLiteral("failed");
            }));
    }
    // Each call to the game server as "service.method(params)".
    QStringList calls() const {
        QStringList out;
        // Parameters are dumped as JSON text, so the argument type stays visible: startSurvey[12]
        // carries a number, while saveAnswer["12", ...] carries a string.
        for (const Json& call : gameCalls())
            out << QStringLiteral("%1.%2%3").arg(toQString(call["serviceName"]), toQString(call["methodName"]),
                                                 toQString(call["parameters"].dump()));
        return out;
    }

    // Number of coming attempts to fail. With 1 the repeat succeeds; with 3 the whole request
    // fails, because a call is tried three times.
    int failuresLeft = 0;
    std::vector<Json> results;
    // Counts runs of the fault callback, not failed attempts: three failed attempts of one request
    // add 1.
    int faults = 0;
};

// One request with its event data and the call expected from it, in the format of calls(). An
// empty any stands for a request without data.
struct Row {
    QString type;
    std::any data;
    QString call;
};

TEST_F(AccountCommands, EachRequestCallsItsServiceWithTheEventDataAndTheUserId) {
    // The survey rows fix how ids are read: "12" and 31 go out as numbers, while "12b" and "-4"
    // are not plain digits and become 0. The answer row uses 5012345678, which is above the 32-bit
    // range and is given as a double, and it must still arrive as the plain digits "5012345678"
    // without exponent or fraction.
    const std::vector<Row> rows{
        {ServiceEvent::SKIP_TUTORIAL, QStringLiteral("slots"), "ProfileService.skipTutorial[\"slots\",\"4711\"]"},
        {ServiceEvent::COMPLETE_TUTORIAL, QStringLiteral("bingo"),
         "ProfileService.completeTutorial[\"bingo\",\"4711\"]"},
        {ServiceEvent::GET_SETTINGS, {}, "ProfileService.getClientSettings[\"4711\"]"},
        {ServiceEvent::UPDATE_EMAIL, QStringLiteral("pat@example.test"),
         "ProfileService.updateEmail[\"pat@example.test\",\"4711\"]"},
        {ServiceEvent::GET_DAILY_BONUS_STATUS, {}, "ProfileService.getDailyBonusStatus[\"4711\"]"},
        {ServiceEvent::START_SURVEY, QStringLiteral("12"), "Survey.startSurvey[12]"},
        {ServiceEvent::START_SURVEY, 31, "Survey.startSurvey[31]"},
        {ServiceEvent::START_SURVEY, QStringLiteral("12b"), "Survey.startSurvey[0]"},
        {ServiceEvent::START_SURVEY, QStringLiteral("-4"), "Survey.startSurvey[0]"},
        {ServiceEvent::ANSWER_SURVEY, Json{{"surveyId", 12}, {"answerId", 5012345678.0}},
         "Survey.saveAnswer[\"12\",\"5012345678\",\"4711\"]"},
    };
    // The rows share one fixture, so the call log keeps growing; comparing with the count before
    // the request shows that this row made exactly one call.
    for (const Row& row : rows) {
        const size_t before = gameCalls().size();
        results.clear();
        request(row.type, row.data);
        clock->advance(0);
        // An ASSERT, because calls().back() below would otherwise read an older row's call, or an
        // empty list.
        ASSERT_EQ(gameCalls().size(), before + 1) << row.call.toStdString();
        EXPECT_EQ(calls().back(), row.call);
        ASSERT_EQ(results.size(), 1u) << row.call.toStdString();
        // The echoed method name shows that the callback received the reply to this very call.
        EXPECT_EQ(results[0]["result"]["answered"], gameCalls().back()["methodName"]);
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(AccountCommands, SavingSettingsSendsExactlyTheThreeSwitches) {
    auto configuration = get<IConfigurationModel>();
    // The switches are set on the model and the request carries no data, so the values sent can
    // only have come from the configuration.
    configuration->setEffectsMuted(true);
    configuration->setMusicMuted(false);
    configuration->setVoiceMuted(true);
    request(ServiceEvent::SAVE_SETTINGS);
    clock->advance(0);
    EXPECT_EQ(calls(), (QStringList{"ProfileService.saveClientSettings[{\"effectsMuted\":true,\"musicMuted\":false,"
                                    "\"voiceMuted\":true},\"4711\"]"}));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AccountCommands, SettingsRecordReadsOnlyItsThreeKeys) {
    // The text "false" is read as true, since it is a string that isn't empty and not a boolean.
    // The missing musicMuted becomes false, and the unknown volume is dropped on the way back out.
    const auto settings = makeDTO<SettingsDTO>(Json{{"effectsMuted", true}, {"voiceMuted", "false"}, {"volume", 3}});
    EXPECT_EQ(settings->toObject(), (Json{{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));
    EXPECT_EQ(makeDTO<SettingsDTO>(Json::object())->toObject(),
              (Json{{"effectsMuted", false}, {"musicMuted", false}, {"voiceMuted", false}}));
}

TEST_F(AccountCommands, AFailedCallIsRepeatedUnderItsIdThenReachesTheFaultCallback) {
    // The first attempt fails and the second succeeds, so the caller sees one result and doesn't
    // learn of the failure.
    failuresLeft = 1;
    request(ServiceEvent::GET_DAILY_BONUS_STATUS);
    clock->advance(2000);
    ASSERT_EQ(gameCalls().size(), 2u);
    // The repeat must keep the id of the first attempt, which marks both as the same call.
    EXPECT_EQ(gameCalls()[0]["id"], gameCalls()[1]["id"]);
    // The repeat goes out 500 ms after the failed attempt on the fake clock.
    EXPECT_EQ(gameCallTimes()[1] - gameCallTimes()[0], 500);
    EXPECT_EQ(results.size(), 1u);

    // Three failures use up every attempt. Together with the two calls above, the log then holds 2
    // + 3 = 5 calls.
    failuresLeft = 3;
    results.clear();
    request(ServiceEvent::ANSWER_SURVEY, Json{{"surveyId", 1}, {"answerId", 2}});
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 5u);
    EXPECT_TRUE(results.empty());
    // The fault callback runs once, after the last attempt, and not once per failure.
    EXPECT_EQ(faults, 1);
}

TEST_F(AccountCommands, LoadedSettingsMuteTheirChannelsAndSaveBackUnchanged) {
    net::mapProfileResult(context.commandMap());
    net::mapDailyPrizeGameAndSettingsResults(context.commandMap());
    auto& sound = SoundSingleton::instance();
    // The music starts muted so that the loaded false has something to change; otherwise the check
    // below would pass without any effect.
    sound.musicPlayer->setMuted(true);
    context.bus().dispatch(std::make_shared<ServiceResultEvent>(
        ServiceResultEvent::SETTINGS_LOADED,
        Json{{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));
    EXPECT_TRUE(sound.effectPlayer->muted());
    EXPECT_TRUE(sound.voicePlayer->muted());
    EXPECT_FALSE(sound.musicPlayer->muted());
    // The save request has no data of its own, so getting the same three values back proves that
    // loading stored them in the configuration and didn't just mute the players.
    request(ServiceEvent::SAVE_SETTINGS);
    clock->advance(0);
    EXPECT_EQ(gameCalls().back()["parameters"][0],
              (Json{{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));

    // Missing settings change nothing.
    context.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::SETTINGS_LOADED, Json()));
    // The null payload must not be read as a record of defaults, which would turn all three
    // switches to false and unmute the effects.
    EXPECT_TRUE(get<IConfigurationModel>()->effectsMuted());
    EXPECT_TRUE(sound.effectPlayer->muted());
}

TEST_F(AccountCommands, ASettingsCallAnswersItsCallerFirstThenAppliesTheResult) {
    // Replaces the echoing answer of the fixture, because this test needs a real settings result.
    serve([](const Json&, const HttpRequest&) {
        return reply(Json{{"_returnCode", 0}, {"result", {{"musicMuted", true}}}});
    });
    auto& sound = SoundSingleton::instance();
    sound.musicPlayer->setMuted(false);
    // Starts as true so that a callback which never runs fails the check below; only a run that
    // sees the music still unmuted sets it to false.
    bool mutedWhenAnswered = true;
    context.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_SETTINGS, std::any(), [&](const Json&) { mutedWhenAnswered = sound.musicPlayer->muted(); },
        [](const ServiceFault&) { return QString(); }));
    clock->advance(0);
    // The caller's callback saw the old state, and the mute was in place after it: first the
    // answer, then the result event.
    EXPECT_FALSE(mutedWhenAnswered);
    EXPECT_TRUE(sound.musicPlayer->muted());
    EXPECT_TRUE(get<IConfigurationModel>()->musicMuted());
    // The sound object is shared by the whole process, so the mute is taken back to keep it from
    // reaching later tests.
    sound.musicPlayer->setMuted(false);
}

TEST_F(AccountCommands, TheTutorialSkipIsAnsweredLocallyOnlyInTheTestMode) {
    // TEST_MODE is static. It is switched back before the checks, so that a failing ASSERT can't
    // leave it on for the tests that follow, but after the clock has moved, so that the request is
    // handled under it.
    TutorialMocks::TEST_MODE = true;
    request(ServiceEvent::SKIP_TUTORIAL, QStringLiteral("bingo"));
    clock->advance(0);
    TutorialMocks::TEST_MODE = false;
    EXPECT_TRUE(gameCalls().empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], TutorialMocks::skipTutorial());

    // The same request with the mode off goes to the server, which shows that the flag alone made
    // the difference.
    request(ServiceEvent::SKIP_TUTORIAL, QStringLiteral("bingo"));
    clock->advance(0);
    EXPECT_EQ(calls(), (QStringList{"ProfileService.skipTutorial[\"bingo\",\"4711\"]"}));
}

// The support message: the detail block follows the player's text, one "label : value" line a pair.
class SupportMessage : public AccountCommands {
protected:
    // Fills the profile with values that are easy to tell apart in the message. The zero for keys
    // is deliberate input, as the block writes it differently from other numbers.
    SupportMessage() {
        auto profile = get<IProfileModel>();
        profile->setName(QStringLiteral("Pat"));
        profile->setToken(120);
        profile->setCoin(35);
        profile->setKeys(0);
        auto session = std::make_shared<SessionDTO>();
        session->userId = QStringLiteral("4711");
        get<ISessionModel>()->setSession(session);
    }
    // The lines of the block between its DETAILS heading and its closing rule.
    QStringList sentDetails() {
        // Moves the clock itself, so a test calls it straight after the request. It also sets
        // sentText, which has no valid content before this call.
        clock->advance(0);
        // The parameters are sender, subject and body, so the message text is at index 2.
        const QString body = toQString(gameCalls().back()["parameters"][2].get<std::string>());
        const QString head = QStringLiteral("\n------------\nDETAILS\n------------\n");
        const qsizetype start = body.indexOf(head);
        // A block without its heading or closing rule gives an empty list, which makes the checks
        // on single lines fail instead of cutting the text at a wrong place.
        if (start < 0 || !body.endsWith(QStringLiteral("------------\n"))) return {};
        sentText = body.left(start);
        // The closing rule is twelve hyphens and a line break, hence the 13 characters taken off
        // the end.
        return body.mid(start + head.size()).chopped(13).split(u'\n');
    }
    QString sentText;
};

TEST_F(SupportMessage, TheMobileBlockHoldsItsTwentySevenPairsInOrder) {
    // The empty sender is passed on as it is in the call, while the block shows _unknown_ as the
    // address; the checks below cover both places.
    request(ServiceEvent::SYSTEM_SEND_SUPPORT_EMAIL,
            Json{{"from", ""}, {"subject", "Help"}, {"body", "My cards vanished."}});
    const QStringList lines = sentDetails();
    EXPECT_EQ(sentText, QStringLiteral("My cards vanished."));
    EXPECT_EQ(gameCalls().back()["parameters"][0], "");
    EXPECT_EQ(gameCalls().back()["parameters"][1], "Help");
    QStringList labels;
    // Blank lines and rows of hyphens have no separator and are skipped. A heading or an empty
    // value still counts, since its line ends in " : ". Only the text before the first separator
    // is taken, so a separator inside a value does no harm.
    for (const QString& line : lines)
        if (line.contains(QStringLiteral(" : "))) labels << line.section(QStringLiteral(" : "), 0, 0);
    EXPECT_EQ(labels, (QStringList{"name",
                                   "userId",
                                   "tollemar_SKU",
                                   "tollemar_VERSION",
                                   "tokens",
                                   "coins",
                                   "keys",
                                   "powerups",
                                   "emailAddress",
                                   "device specific info",
                                   "deviceId",
                                   "formFactor",
                                   "deviceManufacturer",
                                   "deviceBrand",
                                   "deviceModel",
                                   "deviceProduct",
                                   "androidSDK",
                                   "androidRelease",
                                   "build specific info",
                                   SendMobileSupportEmailServiceCommand::PUBLISH_VERSION_LABEL,
                                   SendMobileSupportEmailServiceCommand::BUILD_REFERENCE_LABEL,
                                   SendMobileSupportEmailServiceCommand::RUNTIME_VERSION_LABEL,
                                   "common Diagnostic detail",
                                   "freeMemory",
                                   "totalMemory",
                                   "privateMemory",
                                   "serverString"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("name : Pat")));
    EXPECT_TRUE(lines.contains(QStringLiteral("userId : 4711")));
    EXPECT_TRUE(lines.contains(QStringLiteral("tokens : 120")));
    EXPECT_TRUE(lines.contains(QStringLiteral("keys : ")));  // 0 is written as nothing
    EXPECT_TRUE(lines.contains(QStringLiteral("emailAddress : _unknown_")));
    // Inside this JSON value the zeros are written out, unlike the plain keys pair above.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("powerups : {\"singleDaubCount\":0,\"doubleDaubCount\":0,"
                                      "\"instantWinCount\":0,\"coinCount\":0,\"treasureChestCount\":0,"
                                      "\"doubleXPCount\":0,\"doublePayoutCount\":0,"
                                      "\"nextThreeBallsCount\":0,\"superChargedCount\":0}")));
    // Each heading stands after a blank line, its hyphens on the line below.
    const qsizetype heading = lines.indexOf(QStringLiteral("device specific info : "));
    // Guards the index arithmetic: indexOf gives -1 for a missing heading, and a heading at 0
    // would have no line before it.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading - 1], QString());
    EXPECT_EQ(lines[heading + 1], QString(22, u'-'));
    // The amount depends on the machine, so only its form is checked: digits, a point, two
    // decimals and the unit.
    const QRegularExpression megabytes(QStringLiteral("^freeMemory : \\d+\\.\\d\\d Mb$"));
    EXPECT_EQ(lines.filter(megabytes).size(), 1);
}

TEST_F(SupportMessage, AGivenSenderIsTheAddressOfTheBlock) {
    // The request has no body at all. The player's text is then empty, but the detail block is
    // still sent.
    request(ServiceEvent::SYSTEM_SEND_SUPPORT_EMAIL, Json{{"from", "pat@example.test"}, {"subject", "Hi"}});
    const QStringList lines = sentDetails();
    EXPECT_TRUE(lines.contains(QStringLiteral("emailAddress : pat@example.test")));
    EXPECT_EQ(sentText, QString());
    EXPECT_EQ(gameCalls().back()["parameters"][0], "pat@example.test");
}

// The attribution report with a local store and the attribution wrapper of this run.
class AttributionReport : public AccountCommands {
protected:
    // The store, the setting and the scripted extension are put in place before getInstance() is
    // called, so the wrapper finds them from its first moment. The script gives the attribution
    // text with a delay of 1000 ms, which is why the tests start by advancing that far.
    AttributionReport() {
        LSObject::install(std::make_shared<Storage>(dir.path()));
        auto& injector = context.injector();
        injector.get<Settings>()->set(KochavaWrapper::APP_GUID_SETTING, QStringLiteral("cdbingo-android-4f2e"));
        injector.mapValue<AttributionExtension>(extension);
        extension->scriptAnswer(attribution, 1000);
        wrapper = KochavaWrapper::getInstance();
    }
    // The wrapper and the store are reached through shared places, so both are taken out here.
    // This body runs before the members are destroyed, so the store is uninstalled while its
    // temporary directory still exists.
    ~AttributionReport() override {
        wrapper.reset();
        context.injector().unmap<KochavaWrapper>();
        LSObject::install(nullptr);
    }
    // Reads the stored flag anew at each call; a flag that was never set or has been removed
    // counts as false.
    bool registered() { return LSObject::instance().getObject(LSObject::REGISTERED_KOCHAVA).toBool(); }

    // A fresh directory for each test, so a flag stored by one isn't found by the next.
    QTemporaryDir dir;
    const QString attribution = QStringLiteral("{\"network\":\"test\"}");
    // Shares the fixture's clock, so the scripted answer arrives in fake time.
    std::shared_ptr<DesktopAttributionExtension> extension = std::make_shared<DesktopAttributionExtension>(clock);
    std::shared_ptr<KochavaWrapper> wrapper;
};

TEST_F(AttributionReport, BeforeLoginItWaitsForThePlayerAndReportsOnce) {
    clock->advance(1000);  // the data arrive
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    // The data are there but no user is set, so even five seconds bring no call.
    clock->advance(5000);
    EXPECT_TRUE(gameCalls().empty());
    // Setting the user is what releases the waiting report.
    wrapper->setAttributionUser(QStringLiteral("4711"));
    clock->advance(1000);
    // The attribution travels as one string argument and isn't unpacked into JSON, hence the
    // escaped quotes.
    EXPECT_EQ(calls(), (QStringList{"KochavaService.processClientSidePayload[\"{\\\"network\\\":\\\"test\\\"}\","
                                    "\"4711\"]"}));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(registered());

    // Reported: a later event sends nothing and calls back nothing.
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    clock->advance(1000);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AttributionReport, AfterLoginItReportsAtOnceAndEmptyDataOnlySetsTheFlag) {
    clock->advance(1000);
    wrapper->setAttributionUser(QStringLiteral("4711"));
    // Empty data count as done: nothing is sent and no callback runs, yet the flag is set.
    request(ServiceEvent::ATTRIBUTION_TRACKING, QString());
    clock->advance(1000);
    EXPECT_TRUE(gameCalls().empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(registered());

    // The flag has to go first, because with it set the next event would send nothing.
    LSObject::instance().remove(LSObject::REGISTERED_KOCHAVA);
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    // The user is already known, so no waiting time is needed before the call.
    clock->advance(0);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_TRUE(registered());
}

TEST_F(AttributionReport, ThreeFailuresLeaveTheFlagUnsetForTheNextRun) {
    clock->advance(1000);
    wrapper->setAttributionUser(QStringLiteral("4711"));
    // Enough failures for all three attempts. The flag is set only on success, so a report that
    // failed stays open.
    failuresLeft = 3;
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(faults, 1);
    EXPECT_FALSE(registered());
}

}  // namespace
