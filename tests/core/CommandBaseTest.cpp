/*
 * Runs the command and mediator base classes inside a real Context. A test dispatches an event on
 * the context's bus, the command map runs the command mapped to that type string, and the test
 * then reads the outcome from the application state model or from its own bus listeners. The
 * fixture sets up all mappings in its constructor, so they exist before a test sends anything. The
 * mediator tests share the fixture but go through the mediator map or the injector. The tracking
 * switch is static state outside the context, so the test that turns it on also has to turn it
 * off.
 */
#include "core/commands/AbstractCommand.h"
#include "core/commands/AbstractMediator.h"
#include "core/config/TrackingEvents.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/LobbyModel.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// The override just forwards, which shows that a command with its own execute is still recorded as
// long as it reaches the base.
struct CardPurchaseCommand : AbstractCommand {
    void execute() override { AbstractCommand::execute(); }
};
// Stops before the base execute, so it is never recorded.
struct EarlyStopCommand : AbstractCommand {
    void execute() override {}
};
// Inherits execute unchanged, so the base code does run for it. That it leaves no record is down
// to its name being refused, not to a skipped base call.
struct LogCommand : AbstractCommand {};
struct StateAskingCommand : AbstractCommand {
    // Passes a type and no data, which is the case the state change test looks at.
    void execute() override { dispatchStateChange(BingoStateEvent::LOADED); }
};
struct ReportingCommand : AbstractCommand {
    void execute() override {
        // Both reports sit in one execute, so a single send shows that the tracking switch holds
        // back the first and leaves the second alone.
        track(QStringLiteral("Bought Cards"), Json{{"count", 2}});
        alert(QStringLiteral("careful"));
    }
};
struct ServiceAskingCommand : AbstractCommand {
    void execute() override {
        // The last argument, the fault callback, is null while the result callback is given, so
        // building the service event has to fail.
        dispatchServiceEvent(
            QStringLiteral("ServiceEvent::getProfile"), {}, [](const Json&) {}, nullptr);
    }
};

class CommandBaseTest : public ::testing::Test {
protected:
    CommandBaseTest() {
        auto& injector = context.injector();
        injector.mapValue<Random>(std::make_shared<Random>(7));
        // Mapped by interface as singletons, so a command and the test body that ask for the same
        // interface share one model.
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        context.commandMap().map<CardPurchaseCommand>(QStringLiteral("buy"));
        context.commandMap().map<EarlyStopCommand>(QStringLiteral("early"));
        context.commandMap().map<LogCommand>(QStringLiteral("log"));
        context.commandMap().map<StateAskingCommand>(QStringLiteral("ask"));
        context.commandMap().map<ReportingCommand>(QStringLiteral("report"));
        context.commandMap().map<ServiceAskingCommand>(QStringLiteral("serve"));
    }
    // Sends a plain Event, so the type string alone selects the command. The tests read results
    // straight after this call, which relies on dispatch running the command before it returns.
    void send(const QString& type) { context.bus().dispatch(std::make_shared<Event>(type)); }
    QString last() { return context.injector().get<IApplicationStateModel>()->lastExecutedCommand(); }

    Context context;
    // Has to be declared after the context because it takes the context's injector. Members are
    // destroyed in reverse order, so the scope ends before the context does.
    Injector::Scope scope{context.injector()};
};
}  // namespace

TEST_F(CommandBaseTest, OnlyTheBaseExecuteRecordsTheLastCommandAndTheLogCommandIsIgnored) {
    EXPECT_TRUE(last().isEmpty());
    send(QStringLiteral("buy"));
    EXPECT_EQ(last(), QStringLiteral("CardPurchaseCommand"));
    // The command runs but skips the base, so the earlier name has to survive.
    send(QStringLiteral("early"));
    EXPECT_EQ(last(), QStringLiteral("CardPurchaseCommand"));
    send(QStringLiteral("log"));
    EXPECT_EQ(last(), QStringLiteral("CardPurchaseCommand"));
    auto model = context.injector().get<IApplicationStateModel>();
    // Bypasses the command and writes the name directly, which shows that the model itself refuses
    // it.
    model->setLastExecutedCommand(QStringLiteral("LogCommand"));
    EXPECT_EQ(last(), QStringLiteral("CardPurchaseCommand"));
    EXPECT_EQ(model->loadProgress(), 0);
}

TEST_F(CommandBaseTest, AStateChangeWithATypeOnlyCarriesNoData) {
    std::shared_ptr<BingoStateEvent> heard;
    auto listening = context.bus().on<BingoStateEvent>(BingoStateEvent::LOADED,
                                                       [&](const std::shared_ptr<BingoStateEvent>& e) { heard = e; });
    send(QStringLiteral("ask"));
    // Asserts rather than expects, because the next check would dereference a null pointer.
    ASSERT_TRUE(heard);
    EXPECT_FALSE(heard->hasData());
}

TEST_F(CommandBaseTest, TrackingWaitsForItsSwitchAndAlertsGoNowhere) {
    QStringList tracked, alerts;
    auto tracking = context.bus().on<TrackingEvent>(
        TrackingEvent::TRACK, [&](const std::shared_ptr<TrackingEvent>& e) { tracked << e->loggingEventName(); });
    auto alerting = context.bus().on<LogEvent>(LogEvent::SHOW_ALERT, [&](const std::shared_ptr<LogEvent>& e) {
        // Joins the text and the sender's class name, giving "careful/ReportingCommand", so one
        // comparison covers both.
        alerts << e->value + QLatin1Char('/') + e->caller.localName;
    });
    TrackingEvents::enabled = false;
    send(QStringLiteral("report"));
    EXPECT_TRUE(tracked.isEmpty());
    TrackingEvents::enabled = true;
    send(QStringLiteral("report"));
    // Put back because the flag is static and would otherwise stay on for later tests in the same
    // process.
    TrackingEvents::enabled = false;
    EXPECT_EQ(tracked, QStringList{"Bought Cards"});
    // Two sends give two alerts but one tracked name, as the switch was on for the second send
    // alone.
    EXPECT_EQ(alerts, (QStringList{"careful/ReportingCommand", "careful/ReportingCommand"}));
}

TEST_F(CommandBaseTest, AServiceRequestWithoutBothCallbacksFailsInTheCommand) {
    int heard = 0;
    auto listening = context.bus().on(QStringLiteral("ServiceEvent::getProfile"), [&](const EventPtr&) { ++heard; });
    // The exception passes from the command through dispatch to the sender, and the zero count
    // below shows that no request reached the bus first.
    EXPECT_THROW(send(QStringLiteral("serve")), std::invalid_argument);
    EXPECT_EQ(heard, 0);
}

namespace {
// A view that records what its mediator does to it. Because Q_OBJECT is used in a source file, the
// moc output has to be included at the end of that file.
class StateView : public QObject, public ContextStateView {
    Q_OBJECT
public:
    QStringList heard;
    int setUps = 0;
    void onContextStateChange(const EventPtr& event) override { heard << event->type(); }
    // Q_INVOKABLE lets Qt's meta-object system call this by name; the count shows whether it ran
    // exactly once.
    Q_INVOKABLE void postConstruct() { ++setUps; }
};

// Logs each hook as it runs, so the tests can compare the order of set-up and tear-down as one
// list.
class FollowingMediator : public AbstractMediator {
public:
    QStringList calls;
    void initializeContextListeners() override {
        calls << QStringLiteral("context");
        addContextStateChangeListener(BingoStateEvent::ENTERED_LOBBY);
    }
    void initializeViewListeners() override { calls << QStringLiteral("view"); }
    void unsetContextListeners() override { calls << QStringLiteral("unsetContext"); }
    void unsetViewListeners() override { calls << QStringLiteral("unsetView"); }
};
}  // namespace

TEST_F(CommandBaseTest, MediatorSetsUpItsViewThenItsListenersAndPassesStateEventsOn) {
    StateView view;
    auto mediator = context.mediatorMap().mediate<FollowingMediator>(&view);
    EXPECT_EQ(view.setUps, 1);
    // Nothing here calls initialize, so mediate must have run the hooks itself, context listeners
    // before view listeners.
    EXPECT_EQ(mediator->calls, (QStringList{"context", "view"}));
    context.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_LOBBY));
    EXPECT_EQ(view.heard, QStringList{BingoStateEvent::ENTERED_LOBBY});
    mediator->destroy();
    // Tear-down runs in the opposite order, view listeners first.
    EXPECT_EQ(mediator->calls, (QStringList{"context", "view", "unsetView", "unsetContext"}));
}

TEST_F(CommandBaseTest, MediatorWithoutAViewOrAViewWithoutTheHandlerRaises) {
    // Made by the injector and not the mediator map, so no view has been attached.
    auto viewless = context.injector().make<FollowingMediator>();
    try {
        viewless->initialize();
        ADD_FAILURE() << "a mediator without a view initialised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no injectionTarget");
    }
    // The view is checked before any hook runs, so a failed initialize leaves no listeners behind.
    EXPECT_TRUE(viewless->calls.isEmpty());
    QObject plain;
    // Mediating a view without the handler is accepted; the error comes later, when a state event
    // has to be passed on.
    context.mediatorMap().mediate<FollowingMediator>(&plain);
    EXPECT_THROW(context.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_LOBBY)),
                 std::runtime_error);
}

#include "CommandBaseTest.moc"
