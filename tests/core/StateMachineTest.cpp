/*
 * Drives a StateMachine, made by the injector of a fresh Context, through its two ways of moving.
 * performAction follows a named action out of the current state, while changeState goes to any
 * known state and only records whether the table of actions allowed it. States enter the table
 * through addState or as the two ends of an addAction. The last test also listens on the context's
 * bus, because a move outside the table is reported there as a LogEvent while the old state is
 * still current.
 */
#include "core/events/LogEvent.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
class StateMachineTest : public ::testing::Test {
protected:
    Context context;
    // Members are built in this order: the scope needs the context, and it is in place before the
    // machine is made. Destruction runs the other way, so the machine goes first.
    Injector::Scope scope{context.injector()};
    std::shared_ptr<StateMachine> machine = context.injector().make<StateMachine>();

    // Keeps the order and the repeats of validStates(), so one comparison checks both.
    QStringList validStateNames() const {
        QStringList names;
        for (const StatePtr& state : machine->validStates()) names << state->name();
        return names;
    }
};
}  // namespace

TEST_F(StateMachineTest, EmptyMachineHasNoStateAndTheFirstStateAddedBecomesCurrent) {
    EXPECT_TRUE(machine->currentState().isNull());
    // With no first state to go back to, a reset leaves the current state null.
    machine->reset();
    EXPECT_TRUE(machine->currentState().isNull());
    EXPECT_FALSE(machine->performAction(QStringLiteral("go")));
    EXPECT_TRUE(machine->validActions().empty());

    EXPECT_TRUE(machine->addState(QStringLiteral("a")));
    // A name already present is refused with false. Adding b afterwards does not move the machine
    // off a.
    EXPECT_FALSE(machine->addState(QStringLiteral("a")));
    EXPECT_TRUE(machine->addState(QStringLiteral("b")));
    EXPECT_EQ(machine->currentState(), QStringLiteral("a"));
    EXPECT_TRUE(machine->stateExists(QStringLiteral("b")));
    EXPECT_FALSE(machine->stateExists(QStringLiteral("c")));
}

TEST_F(StateMachineTest, ActionsAreKeyedByFromStateAndNameAndAddTheirStates) {
    EXPECT_TRUE(machine->addAction(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("go")));
    // The key is the pair of from-state and name, so a/go is taken even though the target differs.
    // The refusal must leave no trace, hence the check that c was not added as a state. Further
    // down, go from b is a different key and is accepted.
    EXPECT_FALSE(machine->addAction(QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("go")));
    EXPECT_FALSE(machine->stateExists(QStringLiteral("c")));
    EXPECT_TRUE(machine->addAction(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("again")));
    EXPECT_TRUE(machine->addAction(QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("go")));
    EXPECT_TRUE(machine->actionExists(QStringLiteral("again")));
    EXPECT_FALSE(machine->actionExists(QStringLiteral("missing")));
    // One entry per transition, so a target reached twice is listed twice.
    EXPECT_EQ(validStateNames(), (QStringList{"b", "b"}));
    // go was added before again, so finding it at the front shows order of adding, not
    // alphabetical order.
    EXPECT_EQ(machine->validActions().front()->name(), QStringLiteral("go"));
    EXPECT_TRUE(machine->checkForValidChange(QStringLiteral("b"), QStringLiteral("a")));
    // No action leads from a to itself, so staying put is not a valid change.
    EXPECT_FALSE(machine->checkForValidChange(QStringLiteral("a"), QStringLiteral("a")));
}

TEST_F(StateMachineTest, PerformActionRunsItsCallbackInTheOldStateAndWritesNoHistory) {
    QString seenIn;
    // The callback reads the machine while the action runs: it sees a, and b is current only once
    // performAction has returned.
    machine->addAction(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("go"),
                       [&] { seenIn = machine->currentState(); });
    EXPECT_FALSE(machine->performAction(QStringLiteral("missing")));
    EXPECT_TRUE(machine->performAction(QStringLiteral("go")));
    EXPECT_EQ(seenIn, QStringLiteral("a"));
    EXPECT_EQ(machine->currentState(), QStringLiteral("b"));
    EXPECT_TRUE(machine->stateHistory.isEmpty());
    machine->reset();
    EXPECT_EQ(machine->currentState(), QStringLiteral("a"));
}

TEST_F(StateMachineTest, ChangeStateMovesToAnyKnownStateAndKeepsHistory) {
    // addAction adds loadingState first, which makes it the current state and the left side of the
    // first history line.
    machine->addAction(QStringLiteral("loadingState"), QStringLiteral("loadedState"), QStringLiteral("1"));
    EXPECT_TRUE(machine->changeState(QStringLiteral("loadedState")));
    EXPECT_TRUE(machine->stateChangeIsValid());
    EXPECT_EQ(machine->stateHistory, QStringLiteral("loadingState->loadedState\n"));

    // Outside the table: still made.
    EXPECT_TRUE(machine->changeState(QStringLiteral("loadingState")));
    // The return value tells whether the move was made, the flag whether the table allowed it.
    // Here they differ: true and false.
    EXPECT_FALSE(machine->stateChangeIsValid());
    EXPECT_EQ(machine->currentState(), QStringLiteral("loadingState"));

    // Unknown: nothing changes, validity flag included.
    EXPECT_FALSE(machine->changeState(QStringLiteral("nowhere")));
    EXPECT_FALSE(machine->stateChangeIsValid());
    EXPECT_EQ(machine->currentState(), QStringLiteral("loadingState"));
    // A move outside the table gets its line like any other; the refused one to nowhere adds none.
    EXPECT_EQ(machine->stateHistory, QStringLiteral("loadingState->loadedState\nloadedState->loadingState\n"));
}

TEST_F(StateMachineTest, AMoveOutsideTheTableIsReportedBeforeItIsMadeSaveOne) {
    QStringList reports;
    auto listening = context.bus().on<LogEvent>(LogEvent::LOG, [&](const std::shared_ptr<LogEvent>& event) {
        // The any_cast throws unless the event carries exactly an int. The current state is read
        // at the moment of the report, so the text ending in the old state, roundRunningWithCards,
        // proves that the report comes before the move.
        reports << QStringLiteral("%1 [%2] in %3")
                       .arg(event->value)
                       .arg(std::any_cast<int>(event->data()))
                       .arg(machine->currentState());
        EXPECT_EQ(event->caller.localName, QStringLiteral("StateMachine"));
    });
    machine->addAction(QStringLiteral("countdownWithoutCardsState"), QStringLiteral("roundRunningWithCards"),
                       QStringLiteral("1"));
    EXPECT_TRUE(machine->changeState(QStringLiteral("roundRunningWithCards")));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(machine->changeState(QStringLiteral("countdownWithoutCardsState")));
    EXPECT_EQ(reports, QStringList{"Invalid attempt to change state to: countdownWithoutCardsState from: "
                                   "roundRunningWithCards [-1337] in roundRunningWithCards"});
    // The countdown repeated onto itself is the one report never sent.
    EXPECT_TRUE(machine->changeState(QStringLiteral("countdownWithoutCardsState")));
    EXPECT_FALSE(machine->stateChangeIsValid());
    EXPECT_EQ(reports.size(), 1);
}
