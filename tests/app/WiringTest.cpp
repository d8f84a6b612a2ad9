// The context's configurations as the application declares them: the order they need, the rows
// they write, and the conditions that decide the conditional ones.

#include "app/Options.h"
#include "app/config/BootstrapConfig.h"
#include "app/config/CommandConfig.h"
#include "app/config/LocaleConfig.h"
#include "app/config/MediatorConfig.h"
#include "app/config/ModelConfig.h"
#include "app/config/PostConfig.h"
#include "app/config/ServiceConfig.h"
#include "app/config/SingletonConfig.h"
#include "app/config/StateConfig.h"
#include "app/config/WiringConditions.h"
#include "assets/LocaleManager.h"
#include "core/commands/ErrorUtil.h"
#include "core/config/BuildConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IFlashVarsModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IStateMachine.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/extensions/DeviceId.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace caldmere;

namespace {

using Step = void (*)(Context&);
// Runs the application's configurations in chosen orders against a context with a fake clock,
// seeded randomness and temporary storage, and checks what the start-up then provides. Each
// configuration type becomes a plain function pointer, so an order is just a vector that a test
// can copy, extend or rearrange. The fixture maps the platform values first, the steps add their
// configurations, and starting the context comes last. Probe commands report through one shared
// journal, which the fixture empties for each test. The wiring conditions are tested apart from
// this, with temporary switch settings and no context.
template <class C>
void step(Context& context) {
    // The type is fixed when the template is instantiated, which gives every configuration the
    // same signature and lets them share one list.
    context.configure<C>();
}

// The list the application declares, without the post-boot configuration.
const std::vector<Step> declared{&step<BootstrapConfig>, &step<LocaleConfig>,    &step<ModelConfig>,
                                 &step<ServiceConfig>,   &step<SingletonConfig>, &step<CommandConfig>,
                                 &step<MediatorConfig>,  &step<StateConfig>};

// Shared by both probe commands and outlives each test, so entries would carry over into the next
// one if the fixture did not clear it.
QStringList journal;

// Stands in for the start-up's boot command: it needs the models and helpers mapped before it.
struct ProbeBootCommand : Command {
    // This member and the next are not read by execute; they are declared so that the command
    // depends on a model and a helper which the earlier configurations must have mapped.
    Inject<IConfigurationModel> configurationModel;
    Inject<ErrorUtil> errorUtil;
    Inject<IBingoStateModel> bingoStateModel;
    // The state is read at the moment the command runs, so the entry shows both that the boot
    // command ran and which state the room was in by then.
    void execute() override { journal << QStringLiteral("boot in ") + bingoStateModel->currentState(); }
};

struct ProbeCommand : Command {
    void execute() override { journal << QStringLiteral("probe"); }
};

// Supplies a context that holds the platform values but no configuration yet; each test picks its
// own steps. Members are destroyed in reverse order, so the injector scope ends before the
// context, and the temporary folder goes last, after the context whose device id keeps its storage
// there. Model state, the tracking flag and the boot command are static and outlive a fixture,
// which is why the constructor and destructor deal with them.
class Wiring : public ::testing::Test {
protected:
    Wiring() {
        // Comes before anything is mapped or configured, so that models made by an earlier test do
        // not affect this one.
        Model::resetForTesting();
        TrackingEvents::enabled = false;
        journal.clear();
        auto& injector = context.injector();
        // Copies the defaults into a value of its own, and the context then gets a shared object
        // made from that copy.
        Settings settings = *Settings::defaults(settingsTable(), nullptr);
        injector.mapValue<Settings>(std::make_shared<Settings>(settings));
        injector.mapValue<DeviceFacts>(std::make_shared<DeviceFacts>(DeviceFacts::tablet()));
        injector.mapValue<Clock>(clock);
        injector.mapValue<Random>(random);
        // Built from the same fake clock and seeded random source as the rest, with storage in the
        // temporary folder, so no id is read from or written to the user's own data.
        injector.mapValue<DeviceId>(
            std::make_shared<DesktopDeviceId>(clock, std::make_shared<Storage>(dir.path()), random));
    }
    // The boot command is set on the PostConfig class, not on a context, so one test's probe would
    // otherwise still be set in the next.
    ~Wiring() override { PostConfig::setBootCommand(nullptr); }

    // Adds the configurations in the order given and only then starts the context. A test that
    // needs its own mapping in place during the start makes it before calling this.
    void start(const std::vector<Step>& steps) {
        for (Step each : steps) each(context);
        context.start();
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context.injector().get<T>();
    }

    QTemporaryDir dir;
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Random> random = std::make_shared<Random>(3);
    Context context;
    Injector::Scope scope{context.injector()};
};

}  // namespace

// Each case runs in its own context, and a failing order is recognised by the contract named in
// the injection error. For example, with the services placed before the bootstrap step, the start
// must throw an error that mentions IConfigurationModel.
TEST_F(Wiring, TheDeclaredOrderMeetsEveryPrecedenceAndMovingOneConfigurationAheadOfItsNeedsStopsTheStartUp) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* missing;  // empty when the start-up goes through
    };
    // The failing cases list only the steps needed to show one broken precedence, while the two
    // passing ones list all eight. In the swapped order the commands come first, yet models still
    // precede services, and singletons and models still precede the state table.
    const std::vector<Case> cases{
        {"declared order", declared, ""},
        // The services make the profile model, which needs the models; their guard reads the
        // configuration model of the boot step.
        {"services before models", {&step<BootstrapConfig>, &step<ServiceConfig>, &step<ModelConfig>}, "IProfileModel"},
        {"services before boot",
         {&step<ModelConfig>, &step<ServiceConfig>, &step<BootstrapConfig>},
         "IConfigurationModel"},
        // The state table makes the room-state model, which needs the machine of the singletons.
        {"states before singletons", {&step<ModelConfig>, &step<StateConfig>, &step<SingletonConfig>}, "IStateMachine"},
        {"states before models", {&step<SingletonConfig>, &step<StateConfig>, &step<ModelConfig>}, "IBingoStateModel"},
        // Locale, models, singletons and commands force nothing on each other.
        {"independent steps swapped",
         {&step<CommandConfig>, &step<SingletonConfig>, &step<ModelConfig>, &step<LocaleConfig>, &step<BootstrapConfig>,
          &step<ServiceConfig>, &step<StateConfig>, &step<MediatorConfig>},
         ""},
    };
    // A new context for each case keeps mappings from one order from satisfying a need in the
    // next. The fixture's own context serves only as the source of the platform values and is
    // never started here.
    for (const Case& each : cases) {
        Context fresh;
        auto& injector = fresh.injector();
        injector.mapValue<Settings>(get<Settings>());
        injector.mapValue<DeviceFacts>(get<DeviceFacts>());
        injector.mapValue<Clock>(clock);
        injector.mapValue<Random>(random);
        injector.mapValue<DeviceId>(get<DeviceId>());
        // Declared after the fresh context, so it ends first, and nested inside the fixture's
        // scope, which stays open for the whole test.
        Injector::Scope freshScope(injector);
        // The steps run outside the try block below, so an error thrown while a configuration is
        // being added fails the test. The expected error has to come from the start itself.
        for (Step step : each.steps) step(fresh);
        if (*each.missing == '\0') {
            EXPECT_NO_THROW(fresh.start()) << each.name;
            continue;
        }
        // Only an InjectionError counts as the expected outcome. A start that goes through reaches
        // the explicit failure, and an exception of another type leaves the test body and fails
        // it.
        try {
            fresh.start();
            ADD_FAILURE() << each.name << " started";
        } catch (const InjectionError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromLatin1(each.missing)))
                << each.name << ": " << error.what();
        }
    }
}

TEST_F(Wiring, ThePostBootConfigurationLastRunsTheBootCommandThenPostsTheLoadingState) {
    // Has to be set before the start, because the post-boot configuration runs the command during
    // it.
    PostConfig::setBootCommand<ProbeBootCommand>();
    // A second row on the loading event, beside the one the application maps itself; both are
    // expected to run.
    context.commandMap().map<ProbeCommand>(BingoStateEvent::LOADING);
    std::vector<Step> steps = declared;
    steps.push_back(&step<PostConfig>);
    start(steps);
    // The loading state's own command has run (it records itself) and the room stays loading.
    EXPECT_EQ(journal, QStringList({"boot in loadingState", "probe"}));
    // The journal shows only the probes, so this is the check that the application's own loading
    // command ran too.
    EXPECT_EQ(get<IApplicationStateModel>()->lastExecutedCommand(), "ChangeLoadStateCommand");
    EXPECT_EQ(get<IBingoStateModel>()->currentState(), BingoStateEvent::LOADING);
}

TEST_F(Wiring, EveryMappedContractIsOneInstanceAndTheServicesMadeTheProfileWithTheModelsItHolds) {
    start(declared);
    // Made during configuration: the profile by the services, the room-state model by the state table.
    auto profile = get<IProfileModel>();
    // Compares addresses, not contents: a second profile with equal values would fail.
    EXPECT_EQ(profile.get(), get<IProfileModel>().get());
    EXPECT_EQ(get<IBingoStateModel>()->currentState(), BingoStateEvent::LOADING);
    // Models, helpers by contract and by class, and the locale manager: asked twice, one object.
    auto same = [this]<class T>(T*) { return get<T>().get() == get<T>().get() && get<T>() != nullptr; };
    // The null pointer only carries the type into the template lambda and is never dereferenced.
    // The lambda also checks for null, since two failed lookups would otherwise compare equal and
    // pass.
    EXPECT_TRUE(same(static_cast<IApplicationStateModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<IFlashVarsModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<ILevelModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<ILobbyModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<IPowerupModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<IBoostsModel*>(nullptr)));
    EXPECT_TRUE(same(static_cast<IStateMachine*>(nullptr)));
    EXPECT_TRUE(same(static_cast<ErrorUtil*>(nullptr)));
    EXPECT_TRUE(same(static_cast<PopupQueue*>(nullptr)));
    EXPECT_TRUE(same(static_cast<LocaleManager*>(nullptr)));
}

// Dispatches real events on the context's bus and reads the effect from the models, so a row
// counts as present only if its command did its work. The 40 coins in the player object must come
// back as 40 from the profile model.
TEST_F(Wiring, TheCoreRowsFire) {
    start(declared);
    // A command row: the profile refresh from a player object.
    context.bus().dispatch(
        std::make_shared<BGameEvent>(BGameEvent::UPDATE_PROFILE_WITH_USER_VO, makeVO<UserVO>(Json{{"coins", 40}})));
    EXPECT_EQ(get<IProfileModel>()->coin(), 40);
    EXPECT_EQ(get<IApplicationStateModel>()->lastExecutedCommand(), "UpdateProfileWithUserVOCommand");
    // The state rows: the loaded state runs on to the lobby within the one dispatch.
    context.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::LOADED));
    // The dispatch returns only after the follow-on change, so the loaded state itself is not what
    // a caller sees afterwards.
    EXPECT_EQ(get<IBingoStateModel>()->currentState(), BingoStateEvent::ENTERED_LOBBY);
    // Each type with a row has exactly one.
    EXPECT_EQ(context.commandMap().rowCount(BGameEvent::UPDATE_PROFILE_WITH_USER_VO), 1);
    EXPECT_EQ(context.commandMap().rowCount(BingoStateEvent::LOADING), 1);
}

TEST_F(Wiring, AOnceRowOfTheCommandConfigurationFiresOnce) {
    start(declared);
    // Another instance made by the injector after the start, used to reach the configuration's own
    // mapping helper; its rows land in the same command map.
    auto config = context.injector().make<CommandConfig>();
    // The final argument marks the row as firing once; the next call leaves it out and gets a
    // lasting row.
    config->mapCommand<ProbeCommand>(QStringLiteral("probe::once"), true);
    config->mapCommand<ProbeCommand>(QStringLiteral("probe::always"));
    for (int i = 0; i < 2; ++i) {
        context.bus().dispatch(std::make_shared<Event>(QStringLiteral("probe::once")));
        context.bus().dispatch(std::make_shared<Event>(QStringLiteral("probe::always")));
    }
    // The first pass fires both rows and the second only the lasting one, which makes 2 + 1 = 3
    // entries. All entries read alike, so the row count below is what shows that the once row was
    // the one removed.
    EXPECT_EQ(journal, QStringList({"probe", "probe", "probe"}));
    EXPECT_EQ(context.commandMap().rowCount(QStringLiteral("probe::once")), 0);
}

TEST(WiringConditions, FollowTheSwitchesAndTheEditionInForce) {
    struct Case {
        const char* name;
        void (*change)(BuildSwitches&);
        // classic slots, tournaments, any slots, partner currency, store money, monitored boosts,
        // partner boosts, boost service, first-game tutorial
        std::array<bool, 9> expected;
    };
    // Every row starts from the shipped switches and changes one, so its effect is the difference
    // from the first row. Partner currency flips five answers, from the fourth to the eighth.
    // Turning classic slots off clears the first and third but leaves tournaments on. The regional
    // edition changes nothing here, while the other two editions turn the tutorial on.
    const std::vector<Case> cases{
        {"shipped", [](BuildSwitches&) {}, {true, true, true, false, true, true, false, true, false}},
        {"tie-in edition",
         [](BuildSwitches& s) { s.edition.fennBehavior = true; },
         {true, true, true, false, true, true, false, true, true}},
        {"scripture edition",
         [](BuildSwitches& s) { s.edition.corraBehavior = true; },
         {true, true, true, false, true, true, false, true, true}},
        {"regional edition",
         [](BuildSwitches& s) { s.edition.oxuBehavior = true; },
         {true, true, true, false, true, true, false, true, false}},
        {"partner currency",
         [](BuildSwitches& s) { s.features.hasThirdPartyCurrency = true; },
         {true, true, true, true, false, false, true, false, false}},
        {"no boosts",
         [](BuildSwitches& s) { s.features.isBoostEnabled = false; },
         {true, true, true, false, true, true, false, false, false}},
        {"not the bingo game",
         [](BuildSwitches& s) { s.features.isBingoGame = false; },
         {true, true, true, false, true, false, false, true, false}},
        {"no slot machine",
         [](BuildSwitches& s) { s.features.isClassicSlotsEnabled = false; },
         {false, true, false, false, true, true, false, true, false}},
        {"no tournaments",
         [](BuildSwitches& s) { s.features.isTournamentEnabled = false; },
         {true, false, true, false, true, true, false, true, false}},
    };
    for (const Case& each : cases) {
        // Starting again from the shipped values for each case keeps the changes from adding up.
        BuildSwitches switches = BuildSwitches::shipped();
        each.change(switches);
        // Must exist before the conditions are read, since they are taken from the switches in
        // force. It lasts until the end of this pass of the loop.
        BuildSwitches::Override override(switches);
        const WiringConditions when = WiringConditions::current();
        const std::array<bool, 9> got{when.classicSlots,
                                      when.tournaments,
                                      when.anySlots,
                                      when.partnerCurrency,
                                      when.storeMoney(),
                                      when.monitoredBoostPurchase(),
                                      when.partnerBoostPurchase(),
                                      when.boostPurchaseService(),
                                      when.firstGameTutorial};
        EXPECT_EQ(got, each.expected) << each.name;
    }
    // Read with every override out of scope, so this is the answer for the switches the build
    // itself has in force.
    EXPECT_FALSE(WiringConditions::current().firstGameTutorial);
}
