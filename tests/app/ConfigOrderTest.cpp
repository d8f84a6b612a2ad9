/*
 * Starts a Context with small probe configurations and compares the journal they write with the
 * expected sequence. The probes depend on one another through the injector: one maps what another
 * injects, and PostConfig runs the boot command, which needs the start-up manager. Configurations
 * are listed with configure() but made and run by start(), so a wrong order shows up as an
 * InjectionError there or as a missing journal entry. The journal and PostConfig's boot command
 * are shared by the tests, and the fixture sets both up anew.
 */
#include "app/config/PostConfig.h"
#include "core/events/BingoStateEvent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace caldmere {
namespace {

// A small stand-in for each link of the real chain: the profile mapped by the model
// configuration, injected by the service configuration; the start-up manager mapped by the
// singleton configuration and asked for by the boot command; the command of a start-up event
// written by the command configuration.
struct IProbeProfile {
    virtual ~IProbeProfile() = default;
};
struct ProbeProfile : IProbeProfile {};
struct ProbeStartupManager {
    Inject<Bus> eventDispatcher;
    void start() { eventDispatcher->dispatch(std::make_shared<Event>(QStringLiteral("initialize"))); }
};

// Global because the context makes the probes itself and the tests hold no pointer to them.
QStringList journal;

struct ProbeModelConfig : AbstractConfig {
    void configure() override {
        AbstractConfig::configure();
        injector->mapSingleton<IProbeProfile, ProbeProfile>();
        journal << "models";
    }
};
struct ProbeServiceConfig : AbstractConfig {
    // Resolved when the configuration is made, before configure() runs, so a missing mapping
    // leaves no "services" entry.
    Inject<IProbeProfile> profileModel;
    void configure() override {
        AbstractConfig::configure();
        journal << "services";
    }
};
struct ProbeSingletonConfig : AbstractConfig {
    void configure() override {
        AbstractConfig::configure();
        injector->mapSingleton<ProbeStartupManager>();
        journal << "singletons";
    }
};
struct ProbeInitializeCommand : Command {
    void execute() override { journal << "initialize heard"; }
};
struct ProbeCommandConfig : AbstractConfig {
    void configure() override {
        AbstractConfig::configure();
        commandMap->map<ProbeInitializeCommand>(QStringLiteral("initialize"));
        journal << "commands";
    }
};
struct ProbeBootCommand : Command {
    Inject<ProbeStartupManager> startupManager;
    void execute() override {
        journal << "boot";
        startupManager->start();
        journal << "boot done";
    }
};

class ConfigOrder : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        PostConfig::setBootCommand<ProbeBootCommand>();
    }
    // The boot command is held statically by PostConfig and would otherwise carry over into later
    // tests.
    void TearDown() override { PostConfig::setBootCommand(nullptr); }
    Context context;
};

}  // namespace
}  // namespace caldmere

TEST_F(ConfigOrder, InTheListedOrderEveryConfigurationFindsWhatItInjects) {
    context.configure<ProbeModelConfig>()
        .configure<ProbeServiceConfig>()
        .configure<ProbeSingletonConfig>()
        .configure<ProbeCommandConfig>()
        .configure<PostConfig>();
    context.start();
    // The boot command runs directly and its start-up events are handled inside it.
    EXPECT_EQ(journal,
              QStringList({"models", "services", "singletons", "commands", "boot", "initialize heard", "boot done"}));
}

TEST_F(ConfigOrder, AConfigurationBeforeTheOneThatMapsWhatItInjectsStopsTheStartUp) {
    context.configure<ProbeServiceConfig>().configure<ProbeModelConfig>();
    try {
        context.start();
        FAIL() << "the service configuration was made without its profile";
    } catch (const InjectionError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("IProbeProfile")) << error.what();
    }
    // Still empty, because the failing configuration came first and start() never reached the
    // models.
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(ConfigOrder, ThePostBootConfigurationNeedsTheSingletonsAndTheCommands) {
    {
        // A context of its own, so that the fixture's is still unstarted for the second half. The
        // models ran before PostConfig failed, hence the single entry.
        Context early;
        early.configure<ProbeModelConfig>().configure<PostConfig>().configure<ProbeSingletonConfig>();
        EXPECT_THROW(early.start(), InjectionError);
        EXPECT_EQ(journal, QStringList({"models"}));
    }
    journal.clear();
    // Before the command configuration the boot command runs, but nothing hears its events.
    context.configure<ProbeSingletonConfig>().configure<PostConfig>().configure<ProbeCommandConfig>();
    context.start();
    EXPECT_EQ(journal, QStringList({"singletons", "boot", "boot done", "commands"}));
}

TEST_F(ConfigOrder, ThePostBootConfigurationWithoutABootCommandIsAnError) {
    PostConfig::setBootCommand(nullptr);
    context.configure<PostConfig>();
    EXPECT_THROW(context.start(), InjectionError);
}

TEST_F(ConfigOrder, ConfigurationsLogUnderTheirShortName) {
    context.configure<ProbeModelConfig>();
    context.start();
    auto config = context.injector().make<ProbeModelConfig>();
    // Created after start(), so the capture holds just the line logged by hand. That line ends in
    // a space.
    LogCapture capture;
    config->log("configure()");
    EXPECT_EQ(capture.lines, QStringList({"ProbeModelConfig configure() "}));
}

TEST_F(ConfigOrder, AfterTheBootCommandTheLoadingStateIsPostedOnTheBus) {
    auto heard = context.bus().on(QStringLiteral("loadingState"), [](const EventPtr& event) {
        journal << event->type();
        EXPECT_NE(dynamic_cast<BingoStateEvent*>(event.get()), nullptr);
    });
    context.configure<ProbeSingletonConfig>().configure<ProbeCommandConfig>().configure<PostConfig>();
    context.start();
    // "loadingState" is journaled here because this test subscribes to it; the other tests' lists
    // leave it out although PostConfig runs there too.
    EXPECT_EQ(journal,
              QStringList({"singletons", "commands", "boot", "initialize heard", "boot done", "loadingState"}));
}
