// The start-up batches, the profile they bring, the profile request on a frozen profile and the
// daily bonus claim, against a game server that answers each call as the real one would.

#include "ModelStubs.h"
#include "support/NetFixture.h"

#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileService.h"
#include "core/events/DPGEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "core/models/ProfileModel.h"
#include "net/SessionModel.h"
#include "net/TutorialMocks.h"
#include "net/commands/BatchedLoadLevelsAndProfileCommand.h"
#include "net/commands/BatchedLoadStorePackagesCommand.h"
#include "net/commands/BatchedLoadUserStaticDataCommand.h"
#include "net/commands/ClaimDailyRewardsCommand.h"
#include "net/commands/CompleteTutorialServiceCommand.h"
#include "net/commands/GetProfileServiceCommand.h"
#include "net/commands/ProcessGetProfileResultCommand.h"
#include "net/services/ProfileService.h"

#include <limits>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Answers the prize game request after a few attempts have failed.
class FakePrizeGameCommand : public Command {
public:
    InjectEvent<ServiceEvent> event;
    // Both counters are static because the command map creates the command and the tests hold no
    // instance of it. The fixture resets them before each test.
    static inline int failuresLeft = 0;
    static inline int calls = 0;
    void execute() override {
        ++calls;
        // With failuresLeft at 2, the first and second calls report a fault and the third answers
        // with day 1.
        if (failuresLeft > 0) {
            --failuresLeft;
            event->onFault()(ServiceFault{QStringLiteral("error"), QStringLiteral("DailyPrizeGameService"), 500});
            return;
        }
        event->onResult()(Json{{"result", {{"day", 1}}}});
    }
};

// Runs the real commands and ProfileService against a scripted server. A request event starts a
// command, its reply is turned into result events, and PROFILE_LOADED in turn runs the command
// that fills the models. Tests then read the models, the event names in seen and the callback
// counts.
class StartupLoadsTest : public NetTest {
protected:
    StartupLoadsTest() {
        http->setLatency(0);
        auto& injector = context.injector();
        injector.mapSingleton<IProfileService, ProfileService>();
        // The stubs are mapped as the very objects the fixture holds, so a test steers the
        // commands by changing a stub's fields.
        injector.mapValue<IPackageModel>(packages);
        injector.mapValue<IDPGModel>(dpg);
        injector.mapValue<IDailyBonusModel>(dailyBonus);
        // Made by the injector so that its own dependencies are filled, then mapped so that
        // commands and tests share this one session.
        session = injector.make<SessionModel>();
        injector.mapValue<ISessionModel>(session);
        auto& commands = context.commandMap();
        commands.map<BatchedLoadLevelsAndProfileCommand>(ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE);
        commands.map<BatchedLoadUserStaticDataCommand>(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
        commands.map<BatchedLoadStorePackagesCommand>(ServiceEvent::BATCHED_LOAD_STORE_PACKAGES);
        commands.map<GetProfileServiceCommand>(ServiceEvent::GET_PROFILE);
        // Mapped to a result event, not to a request: whatever dispatches PROFILE_LOADED, a batch
        // or a test, gets the profile applied to the models.
        commands.map<ProcessGetProfileResultCommand>(ServiceResultEvent::PROFILE_LOADED);
        commands.map<CompleteTutorialServiceCommand>(ServiceEvent::COMPLETE_TUTORIAL);
        commands.map<ClaimDailyRewardsCommand>(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
        commands.map<FakePrizeGameCommand>(ServiceEvent::DPG_GET_GAME);
        FakePrizeGameCommand::failuresLeft = 0;
        FakePrizeGameCommand::calls = 0;
        profile = get<IProfileModel>();
        profile->setUserId(QStringLiteral("4711"));
        // Answers every sub-call of a batch with a result naming it; other calls by method.
        serve([this](const Json& body, const HttpRequest&) {
            // A batch is one call named "request" whose parameters are the sub-calls.
            if (body["methodName"] == "request") {
                Json results = Json::object();
                // The reply is keyed by the sub-call's id, not by its position. For getLevels the
                // entry is {"result": "getLevels"}, enough for the batch command to find its part.
                for (const Json& sub : body["parameters"])
                    results[sub["id"].get<std::string>()] = {{"result", sub["methodName"]}};
                return reply(Json{{"_returnCode", 0}, {"result", results}});
            }
            // Read at the time of the call, so a test may set methodReply after the fixture is
            // built. Left unset, a plain call succeeds with a null result.
            return reply(methodReply ? methodReply(body) : Json{{"_returnCode", 0}, {"result", nullptr}});
        });
        // Records the order of events by the part of the name after "::". Both popup events
        // shorten to "displayPopup", so a test that must tell them apart needs subscriptions of
        // its own.
        for (const QString& type :
             {ServiceResultEvent::LEVELS_LOADED, ServiceResultEvent::SETTINGS_LOADED,
              ServiceResultEvent::PROFILE_LOADED, ServiceResultEvent::BILLBOARDS_LIST_LOADED,
              ServiceResultEvent::DPG_GAME_LOADED, ServiceResultEvent::MESSAGES_LOADED,
              ServiceResultEvent::GIFTS_LOADED, ServiceResultEvent::FRIENDS_LOADED,
              ServiceResultEvent::POWER_UPS_LOADED, ServiceResultEvent::CITY_COLLECTIONS_LOADED,
              ServiceResultEvent::ACHIEVEMENTS_LOADED, DPGEvent::DISPLAY_POPUP, DailyBonusEvent::DISPLAY_POPUP,
              QStringLiteral("BGameEvent::activateFriendsFunctionality")})
            subscriptions.push_back(context.bus().on(
                type, [this, type](const EventPtr&) { seen.append(type.section(QStringLiteral("::"), 1)); }));
    }

    // Only dispatches; a test has to advance the clock before it looks for the reply.
    void request(const QString& type, std::any data = {}) {
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            type, std::move(data), [this](const Json& reply) { results.push_back(reply); },
            [this](const ServiceFault&) {
                ++faults;
                return QStringLiteral("failed");
            }));
    }
    // Each sub-call of the last batch as "service.method(params)".
    QStringList lastBatch() const {
        // An entry reads, for example, getLevels=ProfileService.getLevels["4711"], so one
        // comparison covers the id, service, method, parameters and order.
        QStringList out;
        const std::vector<Json> calls = gameCalls();
        // The placeholder makes a missing call show up as a readable mismatch and keeps back() off
        // an empty list.
        if (calls.empty()) return {QStringLiteral("no call")};
        for (const Json& sub : calls.back()["parameters"])
            out << QStringLiteral("%1=%2.%3%4")
                       .arg(toQString(sub["id"]), toQString(sub["serviceName"]), toQString(sub["methodName"]),
                            toQString(sub["parameters"].dump()));
        return out;
    }

    std::shared_ptr<StubPackageModel> packages = std::make_shared<StubPackageModel>();
    std::shared_ptr<StubDPGModel> dpg = std::make_shared<StubDPGModel>();
    std::shared_ptr<StubDailyBonusModel> dailyBonus = std::make_shared<StubDailyBonusModel>();
    std::shared_ptr<SessionModel> session;
    std::shared_ptr<IProfileModel> profile;
    // Receives the body of a call outside a batch and returns the whole reply, including its
    // _returnCode.
    std::function<Json(const Json&)> methodReply;
    std::vector<Subscription> subscriptions;
    QStringList seen;
    std::vector<Json> results;
    int faults = 0;
};

TEST_F(StartupLoadsTest, LevelsAndProfileBatchAppliesTheLoginAfterLevelsAndSettings) {
    profile->setToken(120);
    profile->setLockedTokens(20);
    // The login already contains the user, so the batch fetches just the levels and settings and
    // takes the profile from this data.
    const Json login{{"user", {{"id", 4711}, {"tokens", 120}, {"xp", 10}}},
                     {"decrements", {{"tokens", 50}, {"keys", 0}, {"powerUps", 0}, {"coins", 0}}}};
    request(ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE, login);
    // A step of 0 is enough to run what is already due, as the fixture set the latency to 0.
    clock->advance(0);
    EXPECT_EQ(lastBatch(), (QStringList{"getLevels=ProfileService.getLevels[\"4711\"]",
                                        "getClientSettings=ProfileService.getClientSettings[\"4711\"]"}));
    // The profile comes last, so whatever listens for it finds the levels and settings loaded.
    EXPECT_EQ(seen, (QStringList{"levelsLoaded", "settingsLoaded", "profileLoaded"}));
    ASSERT_EQ(results.size(), 1u);
    // The bonus comes off the stored 120: 70 stored, 50 shown while 20 stay locked, 70 after release.
    EXPECT_EQ(profile->token(), 50);
    profile->setLockedTokens(0);
    EXPECT_EQ(profile->token(), 70);
    EXPECT_TRUE(profile->isInitialized());
    // Applying the first profile clears this flag; later profiles of the same login are treated
    // differently on account of it.
    EXPECT_FALSE(profile->isFirstServiceCall());
}

TEST_F(StartupLoadsTest, StaticDataBatchForGuestAndFacebookPlayers) {
    // A guest's batch has no getFriends, and neither friendsLoaded nor the activation of the
    // friends functions appears among the events.
    profile->setIsFacebookUser(false);
    request(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
    clock->advance(0);
    const QStringList guest{"getAchievements=ProfileService.getAchievements[\"4711\"]",
                            "getRegisteredGifts=GiftService.getGifts[]",
                            "getMessages=ProfileService.getMessages[\"4711\"]",
                            "getClientsideBillboards=BillboardService.getClientsideBillboards[\"4711\"]",
                            "getDPGGame=DailyPrizeGameService.getGame[\"4711\"]",
                            "getPowerUps=ProfileService.getPowerups[\"4711\"]",
                            "getCityCollections=ProfileService.getCityCollections[\"4711\"]"};
    EXPECT_EQ(lastBatch(), guest);
    // The order of events is not that of the sub-calls: achievements are asked for first and
    // announced last. The prize game is announced twice even though no popup lies between.
    EXPECT_EQ(seen, (QStringList{"billboardsLoaded", "dpgGameLoaded", "dpgGameLoaded", "messagesLoaded", "giftsLoaded",
                                 "powerUpsLoaded", "cityCollectionsLoaded", "achievementsLoaded"}));

    // The list keeps growing across requests, so it is emptied before the second batch is checked.
    seen.clear();
    profile->setIsFacebookUser(true);
    // A free game puts the prize popup between the two dpgGameLoaded events.
    dpg->freeGame = true;
    request(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
    clock->advance(0);
    // The friends call is added at the end of the batch, yet friendsLoaded is announced between
    // the gifts and the power-ups.
    EXPECT_EQ(lastBatch(), guest + QStringList{"getFriends=ProfileService.getFriends[\"4711\",10]"});
    EXPECT_EQ(seen, (QStringList{"activateFriendsFunctionality", "billboardsLoaded", "dpgGameLoaded", "displayPopup",
                                 "dpgGameLoaded", "messagesLoaded", "giftsLoaded", "friendsLoaded", "powerUpsLoaded",
                                 "cityCollectionsLoaded", "achievementsLoaded"}));
    // Each batch reports to its result callback once, however many events it sets off.
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(StartupLoadsTest, StorePackagesBatchOfThisBuild) {
    request(ServiceEvent::BATCHED_LOAD_STORE_PACKAGES);
    clock->advance(0);
    // Keys and power-ups come from the StoreService, while boosts and the three kinds bought for
    // money come from the PaymentService.
    EXPECT_EQ(lastBatch(),
              (QStringList{"getKeyPackages=StoreService.getPackages[\"keys\",\"4711\"]",
                           "getPowerUpPackages=StoreService.getPackages[\"power-up\",\"4711\"]",
                           "getBingoPowerUpPackages=StoreService.getPackages[\"power-up-packages-caldmere\",\"4711\"]",
                           "getBoostPackages=PaymentService.getBoostPackages[\"4711\"]",
                           "getTokenPackages=PaymentService.getPackages[\"android\",\"4711\"]",
                           "getCoinPackages=PaymentService.getPackages[\"android-coins\",\"4711\"]",
                           "getPromoPackages=PaymentService.getPackages[\"android-promo\",\"4711\"]"}));
    EXPECT_EQ(results.size(), 1u);
}

// The classic-slots-only variant loads no prize game, power-ups or collections, yet still asks for
// the prize popup on what the model holds; the tutorial editions hold the first prize game pass
// back while the tutorial runs.
TEST_F(StartupLoadsTest, StaticDataBatchOfTheSlotsVariantAndOfARunningTutorial) {
    profile->setIsFacebookUser(false);
    dpg->freeGame = true;
    {
        // Starts from the shipped switches and changes one, so any difference in the batch is due
        // to that switch. The inner block ends the override before the next build is set up.
        BuildSwitches switches = BuildSwitches::shipped();
        switches.variant.isClassicSlots = true;
        BuildSwitches::Override slotsOnly(switches);
        request(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
        clock->advance(0);
        EXPECT_EQ(lastBatch(),
                  (QStringList{"getAchievements=ProfileService.getAchievements[\"4711\"]",
                               "getRegisteredGifts=GiftService.getGifts[]",
                               "getMessages=ProfileService.getMessages[\"4711\"]",
                               "getClientsideBillboards=BillboardService.getClientsideBillboards[\"4711\"]"}));
        // The popup comes without any dpgGameLoaded beside it, since it depends on the stub's free
        // game and not on a reply.
        EXPECT_EQ(seen, (QStringList{"billboardsLoaded", "displayPopup", "messagesLoaded", "giftsLoaded",
                                     "achievementsLoaded"}));
    }

    // The free game set above stays on in both rounds, so the running tutorial alone accounts for
    // the missing popup.
    for (const bool tutorialRunning : {true, false}) {
        seen.clear();
        BuildSwitches switches = BuildSwitches::shipped();
        switches.edition.corraBehavior = true;
        BuildSwitches::Override scripture(switches);
        get<IConfigurationModel>()->setTutorialEnabled(tutorialRunning);
        request(ServiceEvent::BATCHED_LOAD_USER_STATIC_DATA);
        clock->advance(0);
        // While the tutorial runs, one dpgGameLoaded remains of the three events; the popup and
        // the announcement before it are held back.
        const QStringList prizeGame = tutorialRunning ? QStringList{"dpgGameLoaded"}
                                                      : QStringList{"dpgGameLoaded", "displayPopup", "dpgGameLoaded"};
        const QStringList expected = QStringList{"billboardsLoaded"} + prizeGame +
                                     QStringList{"messagesLoaded", "giftsLoaded", "powerUpsLoaded",
                                                 "cityCollectionsLoaded", "achievementsLoaded"};
        EXPECT_EQ(seen, expected) << tutorialRunning;
    }
    get<IConfigurationModel>()->setTutorialEnabled(false);
    // One result for the slots variant and one for each of the two tutorial rounds.
    EXPECT_EQ(results.size(), 3u);
}

// The store batch of the other builds: without boosts, with a partner currency, and with a store
// whose packages are not fixed.
TEST_F(StartupLoadsTest, StorePackagesBatchOfTheOtherBuilds) {
    // The id given here must come back as the first parameter of the partner's getPackages call.
    auto currency = std::make_shared<StubThirdPartyCurrencyModel>();
    currency->packageId = QStringLiteral("tavlo-coins");
    context.injector().mapValue<IThirdPartyCurrencyModel>(currency);
    int variablePurchases = 0;
    auto variable =
        context.bus().on(ServiceEvent::GET_VARIABLE_PURCHASE_SERVICES, [&](const EventPtr&) { ++variablePurchases; });
    // These three calls are the same in all four builds below; only what follows them varies.
    const QStringList common{
        "getKeyPackages=StoreService.getPackages[\"keys\",\"4711\"]",
        "getPowerUpPackages=StoreService.getPackages[\"power-up\",\"4711\"]",
        "getBingoPowerUpPackages=StoreService.getPackages[\"power-up-packages-caldmere\",\"4711\"]"};
    const QString boosts = QStringLiteral("getBoostPackages=PaymentService.getBoostPackages[\"4711\"]");
    // The service is a parameter because a partner currency moves these three calls from the
    // PaymentService to the StoreService, and the PaymentService then serves the partner's
    // packages.
    const auto money = [](const char* service) {
        return QStringList{
            QStringLiteral("getTokenPackages=%1.getPackages[\"android\",\"4711\"]").arg(QLatin1String(service)),
            QStringLiteral("getCoinPackages=%1.getPackages[\"android-coins\",\"4711\"]").arg(QLatin1String(service)),
            QStringLiteral("getPromoPackages=%1.getPackages[\"android-promo\",\"4711\"]").arg(QLatin1String(service))};
    };
    // With a store whose packages are not fixed, the money calls drop out and one
    // GET_VARIABLE_PURCHASE_SERVICES event goes out instead. The last case shows that this
    // outweighs the partner currency: its packages are not requested either.
    const struct {
        const char* build;
        bool boosts;
        bool partner;
        QString purchasing;
        QStringList batch;
        int variablePurchases;
    } cases[] = {
        {"no boosts", false, false, AppStore::GOOGLE_PLAY, common + money("PaymentService"), 0},
        {"partner currency", true, true, AppStore::GOOGLE_PLAY,
         common + QStringList{boosts} + money("StoreService") +
             QStringList{"get3rdPartyCurrencyPackages=PaymentService.getPackages[\"tavlo-coins\",\"4711\"]"},
         0},
        {"no fixed packages", true, false, AppStore::FORTUMO_ANDROID, common + QStringList{boosts}, 1},
        {"partner currency, no fixed packages", true, true, AppStore::FORTUMO_ANDROID, common + QStringList{boosts}, 1},
    };
    for (const auto& c : cases) {
        // Taken afresh in each round, so no switch carries over from the case before.
        BuildSwitches switches = BuildSwitches::shipped();
        switches.features.isBoostEnabled = c.boosts;
        switches.features.hasThirdPartyCurrency = c.partner;
        switches.store.InAppPurchasingName = c.purchasing;
        BuildSwitches::Override build(switches);
        // Both counters are reset per case, since the expected values are those of a single batch.
        variablePurchases = 0;
        results.clear();
        request(ServiceEvent::BATCHED_LOAD_STORE_PACKAGES);
        clock->advance(0);
        EXPECT_EQ(lastBatch(), c.batch) << c.build;
        EXPECT_EQ(variablePurchases, c.variablePurchases) << c.build;
        EXPECT_EQ(results.size(), 1u) << c.build;
    }
}

TEST_F(StartupLoadsTest, ABatchReplyWithoutResultIsRetriedThenFails) {
    // Replaces the fixture's handler. The code 0 reports success, but with no result in it the
    // reply has to count as a failed attempt.
    serve([](const Json&, const HttpRequest&) { return reply(Json{{"_returnCode", 0}}); });
    request(ServiceEvent::BATCHED_LOAD_LEVELS_AND_PROFILE, Json{{"user", {{"id", 1}}}});
    // Covers the attempts at 0, 500 and 1000 ms with time to spare for a fourth, which must not
    // come.
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 3u);
    // Not even profileLoaded is announced, although the user was handed in with the request: a
    // failed batch applies nothing.
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(faults, 1);
}

TEST_F(StartupLoadsTest, AProfileRequestOnAFrozenProfileWaitsForTheThaw) {
    methodReply = [](const Json&) { return Json{{"_returnCode", 0}, {"result", {{"user", {{"tokens", 30}}}}}}; };
    profile->setIsModelUpdateFrozen(true);
    request(ServiceEvent::GET_PROFILE);
    // A whole second passes without a call, so the request is waiting and not merely delayed by a
    // step of the clock.
    clock->advance(1000);
    EXPECT_TRUE(gameCalls().empty());
    profile->setIsModelUpdateFrozen(false);
    // The thaw itself releases the request; no further time has to pass and no second event is
    // needed.
    clock->advance(0);
    ASSERT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(gameCalls()[0]["methodName"], "getProfile");
    EXPECT_EQ(results.size(), 1u);
    // The reply was also applied to the profile, which the freeze would have prevented had the
    // request gone out earlier.
    EXPECT_EQ(profile->token(), 30);
}

TEST_F(StartupLoadsTest, AFailedPrizeGameFetchDoesNotSendThePaidClaimAgain) {
    methodReply = [](const Json&) {
        return Json{
            {"_returnCode", 0},
            {"result",
             {{"in", 0},
              {"next",
               {{"time", 5}, {"in", 90}, {"amounts", {{"base", {{"tokens", 100}}}, {"email", {{"tokens", 50}}}}}}}}}};
    };
    // Two faults and then an answer make three fetches. They are repeated on their own, apart from
    // the claim, because sending the claim again would ask for the payment twice.
    FakePrizeGameCommand::failuresLeft = 2;
    request(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 1u);  // one claim only
    EXPECT_EQ(FakePrizeGameCommand::calls, 3);
    // The single popup is the bonus; the stub's free game is off, so the prize game adds none.
    EXPECT_EQ(seen.count("displayPopup"), 1);
    EXPECT_EQ(session->secondsTillDailyBonus(), 90);
    // The amounts of the next bonus are added up: 100 base and 50 email give 150.
    EXPECT_EQ(session->dailyBonusAmount(), 150);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].contains("bonus"));
    // The completion joins both answers, the claim's reply under "bonus" and the prize game's
    // under "dpg".
    EXPECT_EQ(results[0]["dpg"]["result"]["day"], 1);
    EXPECT_EQ(faults, 0);
}

// The prize game is not part of every build: the claim then pays and reports without it.
TEST_F(StartupLoadsTest, AClaimWithoutThePrizeGamePaysAndReportsAtOnce) {
    // The missing model is what tells the command that this build has no prize game. The fake
    // stays mapped, so a call count of 0 shows that the event was not sent.
    context.injector().unmap<IDPGModel>();
    methodReply = [](const Json&) {
        return Json{{"_returnCode", 0},
                    {"result", {{"in", 0}, {"next", {{"in", 90}, {"amounts", {{"base", {{"tokens", 25}}}}}}}}}};
    };
    request(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 1u);
    EXPECT_EQ(FakePrizeGameCommand::calls, 0);
    EXPECT_EQ(seen, QStringList{QStringLiteral("displayPopup")});
    EXPECT_EQ(session->secondsTillDailyBonus(), 90);
    EXPECT_EQ(session->dailyBonusAmount(), 25);
    ASSERT_EQ(results.size(), 1u);
    // True for a null entry as well as for a missing one, because operator[] on a non-const object
    // adds a null for an absent key.
    EXPECT_TRUE(results[0]["dpg"].is_null());
    EXPECT_EQ(faults, 0);
}

TEST_F(StartupLoadsTest, AClaimThatFailsForGoodReachesTheFaultCallback) {
    // Here the claim itself fails. It is repeated up to three attempts like other calls, and the
    // prize game is not fetched after it, so the caller hears one fault and no result.
    serve([](const Json&, const HttpRequest&) { return failure(HttpReply::Error::Io); });
    request(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
    clock->advance(2000);
    EXPECT_EQ(gameCalls().size(), 3u);
    EXPECT_EQ(FakePrizeGameCommand::calls, 0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(faults, 1);
}

// The first profile of a login decides the tutorials; a later one re-fetches lobbies and the prize
// game when the subscription changed.
TEST_F(StartupLoadsTest, TheFirstProfileOfTheFirstGameEditionStartsTheTutorialOverQuieterMusic) {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.edition.fennBehavior = true;
    switches.features.isClassicSlotsEnabled = true;
    BuildSwitches::Override fenn(switches);
    // The player belongs to a singleton that outlives the test, so the volume starts from a known
    // 100 and is put back to 100 at the end.
    auto& music = *SoundSingleton::instance().musicPlayer;
    music.setVolumePercent(100);
    int lobbies = 0;
    auto lobbyRequests = context.bus().on(ServiceEvent::GET_LOBBIES, [&](const EventPtr&) { ++lobbies; });
    int welcomes = 0;
    auto welcome = context.bus().on(StartupEvent::SHOW_WELCOME_POPUP, [&](const EventPtr&) { ++welcomes; });
    auto configuration = get<IConfigurationModel>();
    // Dispatches the result event directly, so the profile is processed at once without a server
    // call or a step of the clock.
    const auto loaded = [this](Json user) {
        context.bus().dispatch(
            std::make_shared<ServiceResultEvent>(ServiceResultEvent::PROFILE_LOADED, Json{{"user", std::move(user)}}));
    };

    loaded(Json{
        {"xp", 0}, {"completedTutorial", false}, {"completedSlotsTutorial", false}, {"isPlatinumSubscriber", false}});
    EXPECT_TRUE(configuration->tutorialEnabled());
    EXPECT_TRUE(configuration->slotsTutorialEnabled());
    EXPECT_EQ(welcomes, 1);
    // The tutorial lowers the music to a quarter of its volume, from 100 to 25.
    EXPECT_EQ(music.volumePercent(), 25u);
    EXPECT_EQ(lobbies, 0);

    // Completing it brings the music back as soon as the request goes out.
    request(ServiceEvent::COMPLETE_TUTORIAL, QStringLiteral("bingo"));
    // Checked with no clock step after the request, so the volume cannot be waiting for the reply.
    EXPECT_EQ(music.volumePercent(), 100u);

    // The subscriber flag goes from false to true, which costs one lobby request and one prize
    // game fetch. The completed flags change nothing, as the tutorial choice was made with the
    // first profile.
    loaded(
        Json{{"xp", 0}, {"completedTutorial", true}, {"completedSlotsTutorial", true}, {"isPlatinumSubscriber", true}});
    EXPECT_TRUE(configuration->tutorialEnabled());  // only the first profile decides
    EXPECT_TRUE(configuration->slotsTutorialEnabled());
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(FakePrizeGameCommand::calls, 1);

    // In the test mode every player of a new login counts as new.
    configuration->setTutorialEnabled(false);
    // Makes the next profile count as the first of a new login; otherwise the test mode below
    // would have no decision to influence.
    profile->setIsFirstServiceCall(true);
    // Static, so it is switched off again right after the one profile that needs it and does not
    // reach other tests.
    TutorialMocks::TEST_MODE = true;
    // An xp of 900 is clearly not a new player's, yet the tutorial starts and a second welcome is
    // shown.
    loaded(Json{{"xp", 900}, {"completedTutorial", false}});
    TutorialMocks::TEST_MODE = false;
    EXPECT_TRUE(configuration->tutorialEnabled());
    EXPECT_EQ(welcomes, 2);
    music.setVolumePercent(100);
}

// A profile after the first of the login: what it lacks it leaves alone.
TEST_F(StartupLoadsTest, ALaterProfileTakesOnlyWhatItCarries) {
    int lobbies = 0;
    auto lobbyRequests = context.bus().on(ServiceEvent::GET_LOBBIES, [&](const EventPtr&) { ++lobbies; });
    auto powerups = get<IPowerupModel>();
    const auto loaded = [this](Json data) {
        context.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::PROFILE_LOADED, data));
    };
    // Starts as a subscriber, so a profile without the key would look like a change if the missing
    // value were read as false.
    profile->setIsPlatinumSubscriber(true);
    profile->setIsFirstServiceCall(false);
    // A count the first profile below does not mention; it has to be still 4 afterwards.
    powerups->setSingleDaubCount(4);

    // No decrements, no subscription key, no power-ups: the balances are the user's own, nothing
    // is fetched again (though the user's flag is copied) and the power-up counts stay.
    loaded(Json{{"user", {{"tokens", 120}, {"coins", 300}, {"keys", 6}}}});
    EXPECT_EQ(profile->token(), 120);
    EXPECT_EQ(profile->coin(), 300);
    EXPECT_EQ(profile->keys(), 6);
    EXPECT_EQ(lobbies, 0);
    EXPECT_EQ(FakePrizeGameCommand::calls, 0);
    EXPECT_EQ(powerups->singleDaubCount(), 4);

    // Decrements come off each balance; the power-up decrement off the counts the user brings.
    loaded(Json{{"user", {{"tokens", 120}, {"coins", 300}, {"keys", 6}, {"powerUps", {{"1010", 9}}}}},
                {"decrements", {{"tokens", 20}, {"keys", 1}, {"coins", 100}}}});
    // 120 less 20 leaves 100, 300 less 100 leaves 200, and 6 less 1 leaves 5. The base is the
    // balance the user brings, not the one stored before.
    EXPECT_EQ(profile->token(), 100);
    EXPECT_EQ(profile->coin(), 200);
    EXPECT_EQ(profile->keys(), 5);
    // The user's entry "1010" sets this count. No powerUps decrement was given, so the 9 stays
    // whole.
    EXPECT_EQ(powerups->singleDaubCount(), 9);

    // Data without a user changes nothing at all.
    loaded(Json{{"decrements", {{"tokens", 50}}}});
    // An empty value takes the same path as data without a user. Had the decrement above been
    // applied, the tokens would be 50.
    loaded(Json());
    EXPECT_EQ(profile->token(), 100);
}

// Decrements from outside take a balance to its end at most, never round to the other sign.
TEST_F(StartupLoadsTest, AProfilesDecrementsHoldTheBalancesInRange) {
    const auto loaded = [this](Json data) {
        context.bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::PROFILE_LOADED, data));
    };
    // The smallest 32-bit value cannot be negated in 32 bits, which makes it the hardest decrement
    // to subtract. It is kept in 64 bits here.
    const qint64 bottom = std::numeric_limits<qint32>::min();
    loaded(Json{{"user", {{"id", 4711}, {"tokens", 120}, {"coins", 300}, {"keys", 6}}},
                {"decrements", {{"tokens", bottom}, {"keys", bottom}, {"coins", bottom}}}});
    // 120 less -2147483648 is 2147483768, past the largest balance of 2147483647, so the balance
    // stops there and does not turn negative.
    EXPECT_EQ(profile->token(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(profile->coin(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(profile->keys(), std::numeric_limits<qint32>::max());
    loaded(Json{{"user", {{"id", 4711}, {"tokens", -5}, {"coins", -5}, {"keys", -5}}},
                {"decrements", {{"tokens", 2147483647}, {"keys", 2147483647}, {"coins", 2147483647}}}});
    // The other end: -5 less 2147483647 is -2147483652, below the range, so the balance stops at
    // -2147483648.
    EXPECT_EQ(profile->token(), bottom);
    EXPECT_EQ(profile->coin(), bottom);
    EXPECT_EQ(profile->keys(), bottom);
}

// What each kind of claim reply opens, and when the caller hears.
TEST_F(StartupLoadsTest, OnlyAReadyClaimOpensTheBonusAndOnlyAFirstFreeGameThePrizeGame) {
    // One claim reply with the state of the prize game, the popups expected in order and the
    // seconds the session should hold afterwards.
    struct Case {
        const char* name;
        Json reply;
        bool freeGame, firstOpen;
        QStringList popups;
        int seconds;
    };
    const Json next{{"in", 90}, {"amounts", {{"base", {{"tokens", 100}}}}}};
    // The bonus opens when "in" is 0 and the reply has no error. The refused claim has no next
    // part, so the session keeps its -1. The prize game opens for a free game while firstOpen is
    // false; the last case has it true and opens nothing.
    const std::vector<Case> cases{
        {"ready", Json{{"_returnCode", 0}, {"result", {{"in", 0}, {"next", next}}}}, false, false, {"bonus"}, 90},
        {"not ready", Json{{"_returnCode", 0}, {"result", {{"in", 40}, {"next", next}}}}, false, false, {}, 90},
        {"refused",
         Json{{"_returnCode", 0}, {"result", {{"in", 0}}}, {"error", {{"code", 7}}}},
         true,
         false,
         {"prize game"},
         -1},
        {"free game seen", Json{{"_returnCode", 0}, {"result", {{"in", 40}, {"next", next}}}}, true, true, {}, 90},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Captures the case by reference, which holds because the clock runs the whole claim
        // inside this round.
        methodReply = [&each](const Json&) { return each.reply; };
        dpg->freeGame = each.freeGame;
        dpg->firstOpen = each.firstOpen;
        // A value that none of the replies carries, so it shows whether the claim touched the
        // session at all.
        session->setSecondsTillDailyBonus(-1);
        results.clear();
        QStringList popups;
        bool answeredAfterPopups = false;
        // Separate subscriptions, because the fixture's list writes both popups under the same
        // name.
        auto bonus = context.bus().on(DailyBonusEvent::DISPLAY_POPUP, [&](const EventPtr&) { popups << "bonus"; });
        auto game = context.bus().on(DPGEvent::DISPLAY_POPUP, [&](const EventPtr&) { popups << "prize game"; });
        // Dispatched here and not through request(), because the callback has to compare the
        // popups at the very moment the result arrives.
        context.bus().dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, std::any(),
            [&](const Json& completion) {
                results.push_back(completion);
                answeredAfterPopups = popups == each.popups;
            },
            [](const ServiceFault&) { return QString(); }));
        clock->advance(2000);
        EXPECT_EQ(popups, each.popups);
        // When there is a next part, its 90 is stored, even for the claims that answered with 40
        // seconds still to wait.
        EXPECT_EQ(session->secondsTillDailyBonus(), each.seconds);
        ASSERT_EQ(results.size(), 1u);
        // The caller hears last: all expected popups had been asked for by the time the result
        // came.
        EXPECT_TRUE(answeredAfterPopups);
        // The reply is handed on unchanged, so the caller of a refused claim finds the error in
        // it.
        EXPECT_EQ(results[0]["bonus"], each.reply);
        // The prize game is fetched after each of these replies, the refused one included.
        EXPECT_EQ(results[0]["dpg"]["result"]["day"], 1);
    }
}

}  // namespace
