// The start-up manager, its observer, the sequence model, the hint steps and the consent check,
// on a booted application with its real wiring.

#include "assets/packages/EmbeddedPackage.h"
#include "assets/packages/PackageLoader.h"
#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/MusicEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TutorialEvent.h"
#include "core/util/Model.h"
#include "features/startup/StartupHelper.h"
#include "features/startup/StartupManagerImpl.h"
#include "features/startup/assets/EmbeddedSwfAssets.h"
#include "features/startup/assets/SwfAssetNames.h"
#include "features/startup/commands/StartupCommands.h"
#include "features/startup/models/StartupSequenceModel.h"
#include "features/startup/util/AgeCheqUtil.h"
#include "features/startup/views/BingoPreloader.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "support/Driver.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace caldmere;
using namespace caldmere::startup;
using namespace caldmere::testing;

namespace {

// Boots the application through the driver and records a chosen set of bus events, so that tests
// act on the real start-up objects and compare what was announced, in order. A test takes its
// objects from the injector, calls them or dispatches on the bus, then reads the recording with
// take(). Since take() also empties the recording, it is called before an action to drop earlier
// events and after it to see the effect. The plain TEST cases further down build or call their
// subjects without booting an application.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        bus = injector().get<Bus>();
        // Only these types reach the recording, so an exact comparison with take() says nothing
        // about other events. A type that a new test wants to see has to be added here.
        const QStringList types = {StartupSequenceModel::STARTUP_COMPLETE,
                                   StartupEvent::LOGOUT_AND_RESET,
                                   MusicEvent::STOP,
                                   StartupEvent::BINGO_LOGIN_FAIL,
                                   StartupEvent::CHECK_DEVICE_ID,
                                   StartupEvent::STARTUP_MANAGER_FINISHED,
                                   StartupEvent::BEGIN_BINGO_LOGIN,
                                   StartupEvent::BINGO_LOGIN_SUCCESS,
                                   ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE,
                                   TutorialEvent::FINISHED};
        for (const QString& type : types)
            recorders.push_back(bus->on(type, [this](const EventPtr& event) {
                heard << event->type();
                // Keeps the newest service event itself and not just its type, so that a test can
                // read the data it carries.
                if (auto service = std::dynamic_pointer_cast<ServiceEvent>(event)) lastService = service;
            }));
    }
    Injector& injector() { return driver.app().context().injector(); }
    // The types heard since the last call, in order.
    QStringList take() { return std::exchange(heard, {}); }

    Driver driver;
    std::shared_ptr<Bus> bus;
    // Declared after the driver and the bus, so the subscriptions are destroyed before either of
    // them.
    std::vector<Subscription> recorders;
    QStringList heard;
    std::shared_ptr<ServiceEvent> lastService;
};

}  // namespace

TEST_F(Startup, LoginEventsMoveTheLoginPartAndTheProgress) {
    auto model = injector().make<StartupSequenceModel>();
    // The login part fills the first 30 points of the total. The last step goes back to the device
    // check, and the progress falls from 27 to 3 with it: the value follows the current login
    // state and is not a high-water mark.
    const std::vector<std::pair<QString, quint32>> steps = {
        {StartupEvent::CHECK_DEVICE_ID, 3},
        {StartupEvent::REQUEST_LOGIN_INTERFACE, 6},
        {StartupEvent::BEGIN_FACEBOOK_LOGIN_EXTERNAL, 9},
        {StartupEvent::FACEBOOK_LOGIN_SUCCESS, 18},
        {StartupEvent::BEGIN_BINGO_LOGIN, 27},
        {StartupEvent::CHECK_DEVICE_ID, 3},
    };
    for (const auto& [type, progress] : steps) {
        bus->dispatch(std::make_shared<StartupEvent>(type));
        EXPECT_EQ(model->progress(), progress) << type.toStdString();
    }
    // The state is three parts joined by commas: login, assets, services. Login events move the
    // first part and leave the other two at their starting values.
    EXPECT_EQ(model->currentState(), StartupSequenceModel::LOGGING_IN + u',' +
                                         StartupSequenceModel::LOADING_NOT_STARTED + u',' +
                                         StartupSequenceModel::ESSENTIAL_STARTUP_SERVICES_INCOMPLETE);
}

TEST_F(Startup, CompletionIsAnnouncedOnceAndLogoutStartsAgain) {
    auto model = injector().make<StartupSequenceModel>();
    std::vector<quint32> shown;
    model->setProgressCallback([&](quint32 p) { shown.push_back(p); });
    bus->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    EXPECT_EQ(model->progress(), 90u);  // an empty queue completes the asset part at once
    // Drops what the login success recorded, so that the count below covers the service success
    // alone.
    take();
    model->registerStartupServiceSuccess();
    // Login gives 30, assets 60 and services 10: 90 before this call, 100 after it. The completion
    // is announced when the last of the three parts is done.
    EXPECT_EQ(model->progress(), 100u);
    EXPECT_EQ(shown.back(), 100u);
    EXPECT_EQ(model->currentState(), StartupSequenceModel::STARTUP_COMPLETE);
    EXPECT_EQ(take().count(StartupSequenceModel::STARTUP_COMPLETE), 1);
    // Reporting the services again on a finished model must not announce the completion a second
    // time.
    model->registerStartupServiceSuccess();
    EXPECT_FALSE(take().contains(StartupSequenceModel::STARTUP_COMPLETE));

    model->requestLogoutAndReset(false);
    const QStringList after = take();
    // The logout has to be announced ahead of the music stop.
    EXPECT_LT(after.indexOf(StartupEvent::LOGOUT_AND_RESET), after.indexOf(MusicEvent::STOP));
    EXPECT_EQ(model->startupServicesProgress(), 0u);
    // Only the beginning is compared, because the asset and service parts follow the login part in
    // the same string.
    EXPECT_TRUE(model->currentState().startsWith(StartupSequenceModel::LOGGED_OUT));
}

// The completion enters the loaded state once per run; a new application in the same process is a
// new run and enters it again.
TEST_F(Startup, CompletionEntersTheLoadedStateOncePerRun) {
    // Dispatches the completion twice and returns how often the loaded state was entered
    // meanwhile. The counter is a local subscription, so each call counts from zero, and the bus
    // is read through the fixture, so a call after the restart uses the new one.
    auto loaded = [this] {
        int count = 0;
        auto counter = bus->on(BingoStateEvent::LOADED, [&](const EventPtr&) { ++count; });
        for (int i = 0; i < 2; ++i) bus->dispatch(std::make_shared<Event>(StartupSequenceModel::STARTUP_COMPLETE));
        return count;
    };
    EXPECT_EQ(loaded(), 1);
    driver.restart();
    // The fixture's pointer still refers to the bus of the application that was replaced, so it is
    // fetched again before the second count.
    bus = injector().get<Bus>();
    EXPECT_EQ(loaded(), 1);
}

// Nine packages, the first two loaded at once: finished before login they are left out of the walk;
// still loading when it begins, they are counted and passed over.
TEST_F(Startup, ImmediatePackagesCountOnlyWhenStillLoadingAtLogin) {
    // The steps are the share of packages done, rounded to the nearest percent. With the two
    // immediate ones left out, seven remain: 1/7 is 14, 2/7 is 29, and so on. With them counted
    // there are nine, and the first value seen is 3/9, or 33, since the two are passed over
    // together with the first package of the walk.
    const struct {
        bool finishedBeforeLogin;
        std::vector<quint32> steps;
    } cases[] = {
        {true, {14, 29, 43, 57, 71, 86, 100}},
        {false, {33, 44, 56, 67, 78, 89, 100}},
    };
    const auto package = EmbeddedPackage::symbols(QStringLiteral("temp"));
    for (const auto& c : cases) {
        auto model = injector().make<StartupSequenceModel>();
        for (int i = 0; i < 9; ++i)
            model->addVisualAssetLoadItem(
                std::make_shared<PackageLoader>(AssetSources{injector().get<Clock>(), nullptr, nullptr, nullptr}),
                std::make_shared<DefinitionSpace>(), std::make_shared<SymbolLibrary>(QStringLiteral("p%1").arg(i)),
                package, i < 2);
        model->forceImmediateAssetLoads();
        // Ten milliseconds are enough for the two immediate packages to finish. In the other case
        // no time passes before login, so they are still loading when the walk begins.
        if (c.finishedBeforeLogin) driver.advance(10);
        std::vector<quint32> steps;
        // The callback's argument is the total progress, which is ignored here: the asset part is
        // read from the model instead. Repeats are dropped, so the list holds one entry for each
        // change of that part.
        model->setProgressCallback([&](quint32) {
            if (steps.empty() || steps.back() != model->assetProgress()) steps.push_back(model->assetProgress());
        });
        bus->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
        driver.advance(5000);
        // Zeros come from callbacks that ran before any package was counted, and are not steps of
        // the walk.
        std::erase(steps, 0u);
        EXPECT_EQ(steps, c.steps) << (c.finishedBeforeLogin ? "finished" : "loading");
        EXPECT_EQ(model->assetProgress(), 100u);
    }
}

// A last package that fails to load still takes the bar to its end.
TEST_F(Startup, AFailedLastPackageStillAnnouncesTheFinishedProgress) {
    auto model = injector().make<StartupSequenceModel>();
    std::vector<quint32> shown;
    model->setProgressCallback([&](quint32 p) { shown.push_back(p); });
    auto loader = std::make_shared<PackageLoader>(AssetSources{});  // no transport: every address fails
    // No embedded package and not immediate, so the loader has only the address to go by, and it
    // fails.
    model->addVisualAssetLoadItem(loader, std::make_shared<DefinitionSpace>(), std::make_shared<SymbolLibrary>(""),
                                  nullptr, false, QUrl(QStringLiteral("https://example.invalid/a.pkg")));
    bus->dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    // The login part is complete at 30 and the one package is still outstanding, so the asset part
    // adds nothing yet.
    EXPECT_EQ(model->progress(), 30u);
    driver.advance(1000);
    EXPECT_EQ(model->assetProgress(), 100u);
    ASSERT_FALSE(shown.empty());
    // 30 for login and 60 for assets. The services have not reported, so the total stops at 90.
    EXPECT_EQ(shown.back(), 90u);
    // Immediate loads have to be asked for before the walk. Here it has already run, and the call
    // throws.
    EXPECT_THROW(model->forceImmediateAssetLoads(), std::logic_error);
}

TEST_F(Startup, TheObserverFinishesOnceWhenLobbiesAndProfileAreIn) {
    // The cast is unchecked and relies on the injector giving a StartupHelper for this interface.
    // The reference also outlives the temporary pointer, so the injector has to keep the helper
    // alive.
    StartupHelper& helper = static_cast<StartupHelper&>(*injector().get<IStartupHelper>());
    helper.init();
    take();
    helper.setGetLobbiesSuccess(true);
    // A repeated success counts once: lobbies reported twice do not stand in for the missing
    // profile.
    helper.setGetLobbiesSuccess(true);
    EXPECT_TRUE(take().isEmpty());
    helper.setGetProfileSuccess(true);
    helper.setGetProfileSuccess(true);
    // The whole list is compared, so a second announcement caused by the repeated profile success
    // would fail here.
    EXPECT_EQ(take(), QStringList{StartupEvent::STARTUP_MANAGER_FINISHED});
}

// A refused login brings the login screen back instead of leaving the loading screen up.
TEST_F(Startup, ALoginErrorReturnsToTheLoginScreen) {
    auto manager = injector().get<IStartupManager>();
    take();
    manager->onLoginResult(Json::parse(R"({"error":{"code":-3,"message":"no"}})"));
    // The order matters as well: the failure is announced first, then the device check that leads
    // back to the login screen.
    EXPECT_EQ(take(), (QStringList{StartupEvent::BINGO_LOGIN_FAIL, StartupEvent::CHECK_DEVICE_ID}));
    // An error record with code 0 is a success.
    manager->onLoginResult(Json::parse(R"({"error":{"code":0},"result":{"sessionId":"s","user":{"id":"7"}}})"));
    EXPECT_TRUE(take().contains(StartupEvent::BINGO_LOGIN_SUCCESS));
}

// A login reply without a player the client can use is a failed login: the login screen comes
// back and the player signed in before keeps their id, rather than every later call going out for
// the player "".
TEST_F(Startup, ALoginWithoutAValidUserFailsAndKeepsThePlayer) {
    auto manager = injector().get<IStartupManager>();
    auto profile = injector().get<IProfileModel>();
    // Signs in player 7 first, so that the refused replies below have an id they could wrongly
    // replace.
    manager->onLoginResult(Json::parse(R"({"result":{"sessionId":"s","user":{"id":"7"}}})"));
    ASSERT_EQ(profile->userId(), QStringLiteral("7"));
    // The ways a user can be unusable: a string, an array, an object without an id, an empty id, a
    // null id, an id that is itself an object, and no user at all. The session id and a return
    // code of 0 are present throughout, so the user alone decides.
    for (const char* result : {R"({"sessionId":"s2","user":"Ann_1"})", R"({"sessionId":"s2","user":[{"id":"8"}]})",
                               R"({"sessionId":"s2","user":{"name":"Ann_1"}})",
                               R"({"sessionId":"s2","user":{"id":""}})", R"({"sessionId":"s2","user":{"id":null}})",
                               R"({"sessionId":"s2","user":{"id":{"a":1}}})", R"({"sessionId":"s2"})"}) {
        SCOPED_TRACE(result);
        take();
        manager->onLoginResult(Json{{"_returnCode", 0}, {"result", Json::parse(result)}});
        EXPECT_EQ(take(), (QStringList{StartupEvent::BINGO_LOGIN_FAIL, StartupEvent::CHECK_DEVICE_ID}));
        EXPECT_EQ(profile->userId(), QStringLiteral("7"));
        // The id is also readable through the static Model::userId(), and both places have to keep
        // the old player.
        EXPECT_EQ(Model::userId(), QStringLiteral("7"));
    }
}

TEST_F(Startup, AReadyDailyBonusIsHeldBackThroughTheDecrements) {
    auto manager = injector().get<IStartupManager>();
    // A bonus with "in" at 0 is ready, and its parts are added up per currency: 100 + 20 + 5 gives
    // 125 tokens to hold back. With 30 still to go nothing is held back, and the four currencies
    // are sent as zeros rather than left out.
    const struct {
        const char* bonus;
        Json decrements;
    } cases[] = {
        {R"({"in":0,"amounts":{"base":{"tokens":100},"email":{"tokens":20},"collection":{"tokens":5}}})",
         Json{{"tokens", 125}, {"powerUps", 0}, {"keys", 0}, {"coins", 0}}},
        {R"({"in":30,"amounts":{"base":{"tokens":100}}})",
         Json{{"tokens", 0}, {"powerUps", 0}, {"keys", 0}, {"coins", 0}}},
    };
    for (const auto& c : cases) {
        // Clears the event of the previous case, which would otherwise satisfy the assertion below
        // if this login sent none.
        lastService.reset();
        Json reply = {{"result", {{"sessionId", "s"}, {"user", {{"id", "42"}}}, {"dailyBonus", Json::parse(c.bonus)}}}};
        manager->onLoginResult(reply);
        ASSERT_TRUE(lastService);
        EXPECT_EQ(lastService->type(), ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE);
        // The cast needs the event's data to hold exactly a Json, and throws std::bad_any_cast for
        // any other type.
        EXPECT_EQ(std::any_cast<Json>(lastService->data())["decrements"], c.decrements) << c.bonus;
    }
}

TEST_F(Startup, HintsStepToTheEndAndStop) {
    auto configuration = injector().get<IConfigurationModel>();
    // 4 is one step before the end: the next completed step moves the state to 5 and announces the
    // finish. A further step at 5 changes nothing and announces nothing.
    configuration->setTutorialCompletionState(4);
    take();
    bus->dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
    EXPECT_EQ(take(), QStringList{TutorialEvent::FINISHED});
    EXPECT_EQ(configuration->tutorialCompletionState(), 5);
    bus->dispatch(std::make_shared<TutorialEvent>(TutorialEvent::STEP_COMPLETED));
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(configuration->tutorialCompletionState(), 5);
}

TEST_F(Startup, TheBackKeyIsTakenAndExitsWithNothingOpen) {
    auto lifecycle = injector().get<Lifecycle>();
    QSignalSpy exits(lifecycle.get(), &Lifecycle::exitRequested);
    int othersHeard = 0;
    // Stands for any other listener. The letter key reaches it, which shows that it is subscribed,
    // while the back key is taken before it and leaves the count at 1.
    auto other = lifecycle->onKeyDown(0, [&](KeyPress&) { ++othersHeard; });
    lifecycle->keyDown(Qt::Key_A);
    EXPECT_EQ(othersHeard, 1);
    lifecycle->keyDown(Lifecycle::BackKey);
    EXPECT_EQ(othersHeard, 1);
    EXPECT_EQ(exits.count(), 0) << "answered 25 ms later";
    driver.advance(25);
    EXPECT_EQ(exits.count(), 1);
}

// The flags are static and outlive a test, hence the reset at both ends. With the check switched
// off, the setters have no visible effect: each flag set to true still reads false.
TEST(AgeCheq, SwitchedOffEveryFlagReadsFalseAndTheRepeatCheckFails) {
    AgeCheqUtil::reset();
    AgeCheqUtil::setStartupCheckInvalid(true);
    AgeCheqUtil::setRemoteOnlyGuestAccount(true);
    EXPECT_FALSE(AgeCheqUtil::startupCheckInvalid());
    EXPECT_FALSE(AgeCheqUtil::remoteOnlyGuestAccount());
    EXPECT_FALSE(AgeCheqUtil::isApplicable());
    bool failed = false;
    // The failure callback runs during the call itself, as the result is checked with no waiting
    // in between. The success callback must not run.
    AgeCheqUtil::performRepeatLoginCheck(
        QStringLiteral("1234"), [] { FAIL(); }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(AgeCheqUtil::wasBlockedRepeatCheck);
    const Json refused =
        Json::parse(R"({"rtn":"fail","data":{"parentverified":1,"appauthorized":true,"appblocked":true}})");
    EXPECT_FALSE(AgeCheqUtil::parentIsVerfied(refused));
    EXPECT_FALSE(AgeCheqUtil::isAuthorizedResponse(refused));
    // Here the reply is passed as a JSON string holding the text, not as a parsed object.
    EXPECT_FALSE(AgeCheqUtil::isBlockedResponse(Json(refused.dump())));
    AgeCheqUtil::reset();
}

TEST(EmbeddedAssets, AnswersByPackageName) {
    EmbeddedSwfAssets_CM_mobile_normal source;
    EXPECT_TRUE(source.getAssetEmbed(SwfAssetNames::POPUP_BOOST));
    // A known name without an embedded package, and a null name, answer with an empty result. A
    // name the source does not know throws instead, as the music package shows.
    EXPECT_FALSE(source.getAssetEmbed(SwfAssetNames::VOICE_ASSETS));
    EXPECT_FALSE(source.getAssetEmbed(QString()));
    try {
        source.getAssetEmbed(SwfAssetNames::MUSIC_ASSETS);
        // Reached only when nothing was thrown. The exception is caught by hand because its text,
        // which carries the package name, is checked too.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown embedded asset named 'MusicAssets.swf'");
    }
    EXPECT_TRUE(source.getAssetUrl(SwfAssetNames::UI_ASSETS).isEmpty());
    // Each call makes a new loader context.
    EXPECT_NE(source.getLoaderContext(), source.getLoaderContext());
}

TEST(Preloader, ProgressMapsOntoTheBarFrames) {
    startup::BingoPreloader preloader;
    // The platform's load covers frames 0 to 80 and the application's start-up 80 to 100, rounded
    // to the nearest frame. For the platform 50 gives 50 * 0.8 = 40 and 1 gives 0.8, so 1. For
    // start-up 97 gives 80 + 19.4, so 99, while 98 gives 99.6, so 100. Beyond 100 percent the bar
    // stays at its last frame. One preloader serves all rows, so the bar may also move back.
    const struct {
        bool startup;
        quint32 percent;
        int frame;
    } cases[] = {{true, 0, 80},   {true, 50, 90},   {true, 97, 99}, {true, 98, 100}, {true, 150, 100},
                 {false, 50, 40}, {false, 100, 80}, {false, 1, 1},  {true, 3, 81}};
    for (const auto& c : cases) {
        if (c.startup)
            preloader.setExplicitProgressApp(c.percent);
        else
            preloader.setPlatformProgress(c.percent);
        EXPECT_EQ(preloader.barFrame(), c.frame) << c.startup << " " << c.percent;
    }
}

// The remote log's load progress is the loading screen's, read when asked.
TEST_F(Startup, TheApplicationStateReadsTheLoadingScreensProgress) {
    auto state = injector().get<IApplicationStateModel>();
    ASSERT_TRUE(startup::BingoPreloader::getInstance());
    // Set twice with different values, so that a value copied once by the state model would be
    // noticed.
    startup::BingoPreloader::getInstance()->setLoadProgress(42);
    EXPECT_EQ(state->loadProgress(), 42);
    startup::BingoPreloader::getInstance()->setLoadProgress(57);
    EXPECT_EQ(state->loadProgress(), 57);
}

TEST(Preloader, AnOverlayFillsTheHeightAndKeepsItsFirstSettings) {
    startup::BingoPreloader preloader;
    preloader.setSize(QSizeF(1280, 720));
    QQuickItem content;
    content.setSize(QSizeF(860, 700));
    preloader.addOverlay(&content, quint32(0xFFD926), 1, QRectF(0, 0, 860, 700));
    ASSERT_TRUE(preloader.hasOverlay(&content));
    const QRectF bounds = *preloader.overlayBounds(&content);
    // The content is scaled until its height fills the 720 of the preloader: 860 * 720 / 700 =
    // 884.57.
    EXPECT_NEAR(bounds.width(), 884.57, 0.01);
    EXPECT_EQ(bounds.height(), 720);
    QQuickItem* holder = content.parentItem();
    ASSERT_NE(holder, nullptr);
    // Centred across the width, (1280 - 884.57) / 2 = 197.7, and placed on a whole pixel.
    EXPECT_EQ(holder->position(), QPointF(198, 0));
    preloader.addOverlay(&content, 0x000000, 0.5);
    EXPECT_EQ(content.parentItem(), holder) << "one holder, moved to the top";
    EXPECT_EQ(preloader.overlayContainer()->childItems().size(), 1);
    preloader.removeOverlay(&content);
    EXPECT_FALSE(preloader.overlayContainer()->isVisible());
    // Removal detaches the content from its holder and leaves it to its owner, here the test's own
    // stack.
    EXPECT_EQ(content.parentItem(), nullptr);
}
