// The small account requests through their rows: settings, tutorial skip, e-mail, daily bonus
// status, surveys and the install-attribution report, against the game server on the fake clock.

#include "support/NetFixture.h"

#include "assets/KochavaWrapper.h"
#include "assets/LSObject.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/ServiceEvent.h"
#include "core/records/SettingsDTO.h"
#include "net/Wiring.h"
#include "net/services/KochavaService.h"
#include "net/services/ProfileService.h"
#include "net/services/SurveyService.h"
#include "net/services/SystemService.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class AccountCommands : public NetTest {
protected:
    AccountCommands() {
        http->setLatency(0);
        auto& injector = context.injector();
        injector.mapSingleton<IProfileService, ProfileService>();
        injector.mapSingleton<ISurveyService, SurveyService>();
        injector.mapSingleton<ISystemService, SystemService>();
        injector.mapSingleton<IKochavaService, KochavaService>();
        net::mapServiceEvent(context.commandMap());
        net::mapKochavaEvents(context.commandMap());
        get<IProfileModel>()->setUserId(QStringLiteral("4711"));
        serve([this](const Json& body, const HttpRequest&) {
            if (failuresLeft > 0) {
                --failuresLeft;
                return failure(HttpReply::Error::Io);
            }
            return reply(Json{{"_returnCode", 0}, {"result", {{"answered", body["methodName"]}}}});
        });
    }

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
        for (const Json& call : gameCalls())
            out << QStringLiteral("%1.%2%3").arg(toQString(call["serviceName"]), toQString(call["methodName"]),
                                                 toQString(call["parameters"].dump()));
        return out;
    }

    int failuresLeft = 0;
    std::vector<Json> results;
    int faults = 0;
};

struct Row {
    QString type;
    std::any data;
    QString call;
};

TEST_F(AccountCommands, EachRequestCallsItsServiceWithTheEventDataAndTheUserId) {
    const std::vector<Row> rows{
        {ServiceEvent::SKIP_TUTORIAL, QStringLiteral("slots"), "ProfileService.skipTutorial[\"slots\",\"4711\"]"},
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
    for (const Row& row : rows) {
        const size_t before = gameCalls().size();
        results.clear();
        request(row.type, row.data);
        clock->advance(0);
        ASSERT_EQ(gameCalls().size(), before + 1) << row.call.toStdString();
        EXPECT_EQ(calls().back(), row.call);
        ASSERT_EQ(results.size(), 1u) << row.call.toStdString();
        EXPECT_EQ(results[0]["result"]["answered"], gameCalls().back()["methodName"]);
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(AccountCommands, SavingSettingsSendsExactlyTheThreeSwitches) {
    auto configuration = get<IConfigurationModel>();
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
    const auto settings = makeDTO<SettingsDTO>(Json{{"effectsMuted", true}, {"voiceMuted", "false"}, {"volume", 3}});
    EXPECT_EQ(settings->toObject(), (Json{{"effectsMuted", true}, {"musicMuted", false}, {"voiceMuted", true}}));
    EXPECT_EQ(makeDTO<SettingsDTO>(Json::object())->toObject(),
              (Json{{"effectsMuted", false}, {"musicMuted", false}, {"voiceMuted", false}}));
}

TEST_F(AccountCommands, AFailedCallIsRepeatedUnderItsIdThenReachesTheFaultCallback) {
    failuresLeft = 1;
    request(ServiceEvent::GET_DAILY_BONUS_STATUS);
    clock->advance(2000);
    ASSERT_EQ(gameCalls().size(), 2u);
    EXPECT_EQ(gameCalls()[0]["id"], gameCalls()[1]["id"]);
    EXPECT_EQ(gameCallTimes()[1] - gameCallTimes()[0], 500);
    EXPECT_EQ(results.size(), 1u);

    failuresLeft = 3;
    results.clear();
    request(ServiceEvent::ANSWER_SURVEY, Json{{"surveyId", 1}, {"answerId", 2}});
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 5u);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(faults, 1);
}

// The attribution report with a local store and the attribution wrapper of this run.
class AttributionReport : public AccountCommands {
protected:
    AttributionReport() {
        LSObject::install(std::make_shared<Storage>(dir.path()));
        auto& injector = context.injector();
        injector.get<Settings>()->set(KochavaWrapper::APP_GUID_SETTING, QStringLiteral("cdbingo-android-4f2e"));
        injector.mapValue<AttributionExtension>(extension);
        extension->scriptAnswer(attribution, 1000);
        wrapper = KochavaWrapper::getInstance();
    }
    ~AttributionReport() override {
        wrapper.reset();
        context.injector().unmap<KochavaWrapper>();
        LSObject::install(nullptr);
    }
    bool registered() { return LSObject::instance().getObject(LSObject::REGISTERED_KOCHAVA).toBool(); }

    QTemporaryDir dir;
    const QString attribution = QStringLiteral("{\"network\":\"test\"}");
    std::shared_ptr<DesktopAttributionExtension> extension = std::make_shared<DesktopAttributionExtension>(clock);
    std::shared_ptr<KochavaWrapper> wrapper;
};

TEST_F(AttributionReport, BeforeLoginItWaitsForThePlayerAndReportsOnce) {
    clock->advance(1000);  // the data arrive
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    clock->advance(5000);
    EXPECT_TRUE(gameCalls().empty());
    wrapper->setAttributionUser(QStringLiteral("4711"));
    clock->advance(1000);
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
    request(ServiceEvent::ATTRIBUTION_TRACKING, QString());
    clock->advance(1000);
    EXPECT_TRUE(gameCalls().empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(registered());

    LSObject::instance().remove(LSObject::REGISTERED_KOCHAVA);
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    clock->advance(0);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_TRUE(registered());
}

TEST_F(AttributionReport, ThreeFailuresLeaveTheFlagUnsetForTheNextRun) {
    clock->advance(1000);
    wrapper->setAttributionUser(QStringLiteral("4711"));
    failuresLeft = 3;
    request(ServiceEvent::ATTRIBUTION_TRACKING, attribution);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(faults, 1);
    EXPECT_FALSE(registered());
}

}  // namespace
