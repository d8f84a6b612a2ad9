/*
 * Drives AbstractMain through a probe subclass that counts hook calls and records the percentages
 * shown. The tests cover startup progress, injection, and the lifecycle notices with the adjusted
 * size. SymbolSingleton is shared by the whole process, so the injection test resets it at both
 * ends.
 */
#include "app/AbstractMain.h"
#include "core/util/SymbolSingleton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QWindow>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace caldmere {
// Stands in for the entry: counts its hooks and shows a loading screen.
class ProbeMain : public AbstractMain, public IPreloader {
public:
    void setExplicitProgressApp(int percent) override { shown << percent; }
    void showLoadingScreen() {
        // The probe is its own loading screen, so percentages sent to the screen land in shown.
        loadingScreen = this;
        addStartupProgressIndicator();
    }

    // The error source the base hooks the error handler to.
    mutable UncaughtHandler hooked;

    QList<int> shown;
    int removals = 0, layouts = 0, preinitialized = 0, completed = 0;

protected:
    void removeStartupProgressIndicator() override {
        ++removals;
        // The probe clears the pointer itself, and that is why progress after 100 no longer
        // reaches shown.
        loadingScreen = nullptr;
    }
    void adjustLayoutForDPIScaling() override { ++layouts; }
    void onPreinitialize() override { ++preinitialized; }
    void onCreationComplete() override { ++completed; }
    ErrorUtil::ErrorSource uncaughtErrorSource() const override {
        // Stores the new handler and returns the one before it. The method is const, so hooked has
        // to be mutable.
        return [this](UncaughtHandler handler) { return std::exchange(hooked, std::move(handler)); };
    }
};
}  // namespace caldmere

TEST(AbstractMain, StartupProgressReachesTheLoadingScreenAndOneHundredRemovesIt) {
    ProbeMain main;
    // Constructing the probe is enough to make it the current instance.
    EXPECT_EQ(AbstractMain::instance(), &main);
    main.showLoadingScreen();
    LogCapture capture;
    // 99 is the last value that must leave the screen in place.
    main.onStartupProgress(99);
    EXPECT_EQ(main.removals, 0);
    EXPECT_EQ(main.loadingScreen, &main);
    main.onStartupProgress(100);
    EXPECT_EQ(main.removals, 1);
    EXPECT_EQ(main.loadingScreen, nullptr);
    EXPECT_EQ(main.shown, QList<int>({99, 100}));

    // With no loading screen the percentage is still written, and the removal hook finds nothing.
    main.onStartupProgress(100);
    // Still the two entries 99 and 100, while the removal count rises to 2: the hook is called
    // even with no screen, and the log gets its third line.
    EXPECT_EQ(main.shown.size(), 2);
    EXPECT_EQ(main.removals, 2);
    EXPECT_EQ(capture.lines, QStringList({"99", "100", "100"}));
}

TEST(AbstractMain, InjectionMakesTheFourLibrariesAndKeepsTheHoldersTemp) {
    auto& holder = SymbolSingleton::instance();
    holder.resetForTesting();
    // Both are taken before injection so the checks below can tell replaced from kept: the ui
    // library must differ afterwards, and temp must be the same.
    const auto firstUi = holder.lib();
    const auto temp = holder.temp();

    Injector injector;
    auto bus = std::make_shared<Bus>();
    injector.mapValue<Bus>(bus);
    injector.mapSingleton<ErrorUtil>();
    // Mapped as a ready value, so the test can check that the application received this very
    // registry.
    auto registry = std::make_shared<SymbolRegistryImpl>();
    injector.mapValue<SymbolRegistry>(registry);
    ProbeMain main;
    main.inject(injector);
    EXPECT_NE(holder.lib(), firstUi);
    EXPECT_EQ(holder.lib()->name(), "ui");
    EXPECT_EQ(holder.art()->name(), "art");
    EXPECT_EQ(holder.fx()->name(), "fx");
    EXPECT_EQ(holder.sound()->name(), "sound");
    EXPECT_EQ(holder.temp(), temp);
    EXPECT_EQ(main.symbolRegistry, registry) << "the packages deliver to the context's registry";

    int heard = 0;
    auto subscription = bus->on("probe", [&](const EventPtr&) { ++heard; });
    // The event is sent through the application and heard on the bus, which shows that injection
    // joined the two.
    main.dispatch(std::make_shared<Event>("probe"));
    EXPECT_EQ(heard, 1);
    LogCapture capture;
    main.log("configure()", "ready");
    EXPECT_EQ(capture.lines, QStringList({"ProbeMain configure() ready"}));

    // The error handler listens to the application's uncaught errors: they reach the remote log.
    ASSERT_TRUE(main.hooked);
    QStringList logged;
    auto remote = bus->on(LogEvent::LOG, [&](const EventPtr& event) { logged << event->type(); });
    // Plays the part of the error source by calling the stored handler directly; exactly one log
    // event must follow.
    main.hooked(UncaughtError{QStringLiteral("timer"), QStringLiteral("boom"), nullptr});
    EXPECT_EQ(logged, QStringList({LogEvent::LOG}));
    // Leaves no libraries from this test behind for the next one.
    holder.resetForTesting();
}

TEST(AbstractMain, LifecycleNoticesAndTheAdjustedSize) {
    ProbeMain main;
    QWindow window;
    window.resize(860, 700);
    main.setWindow(&window);
    // Before the first layout step the adjusted size is the application's own.
    EXPECT_EQ(main.dpiAdjustedWidth(), 860);
    EXPECT_EQ(main.dpiAdjustedHeight(), 700);

    // Every notice is given twice. The preinitialize and completion hooks must still run only once
    // each, and the layout hook three times over the whole sequence.
    main.preinitialize();
    main.preinitialize();
    main.initialize();
    main.initialize();
    main.resize();
    main.resize();
    main.creationComplete();
    main.creationComplete();
    EXPECT_EQ(main.preinitialized, 1);
    EXPECT_EQ(main.completed, 1);
    EXPECT_EQ(main.layouts, 3);

    int resized = 0;
    QObject::connect(&main, &AbstractMain::dpiResize, [&] { ++resized; });
    // Differs from the window's 860 by 700, so the adjusted size can no longer be mistaken for the
    // application's own. Width and height change together with a single signal.
    main.setDpiAdjustedSize(800, 480);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(main.dpiAdjustedWidth(), 800);
    // Read by name, which also checks that the height is available as a Qt property.
    EXPECT_EQ(main.property("dpiAdjustedHeight").toDouble(), 480);
}
