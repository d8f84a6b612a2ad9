/*
 * Builds a context from StateConfig and checks the resulting state machine against a hand-written
 * table of states, targets and command classes. Tests post BingoStateEvents on the bus, the mapped
 * commands move the model and the machine, and the fixture's subscriptions record log reports,
 * announcements and billboard checks along the way. Several commands post the next step
 * themselves, so one post can run through a chain of states before it returns. Tests that need a
 * particular start call standIn, which moves the machine directly and then clears the reports and
 * the announcement count.
 */
#include "app/config/StateConfig.h"
#include "core/commands/state/ChangeGameRoomStateCommand.h"
#include "core/commands/state/ChangeLoadStateCommand.h"
#include "core/commands/state/ChangeLobbyStateCommand.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LogEvent.h"
#include "core/models/ApplicationStateModel.h"
#include "core/models/BingoStateModel.h"
#include "core/models/ConfigurationModel.h"
#include "core/models/LobbyModel.h"
#include "core/statemachine/StateMachine.h"
#include "framework/Context.h"

#include "support/GameRoomFake.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
// Names the command class expected for a state's event type: Load for ChangeLoadStateCommand,
// Lobby for ChangeLobbyStateCommand, Room for ChangeGameRoomStateCommand.
enum class Handler { Load, Lobby, Room };

// One state with everything expected of it. The targets are compared as a QStringList, so their
// order matters as well as their names.
struct Row {
    const char* from;
    Handler handler;
    QStringList targets;
};

// The expected flows, in the order the table adds them.
const Row table[] = {
    {"loadingState", Handler::Load, {"loadedState"}},
    {"loadedState", Handler::Load, {"enteringLobbyState", "classicSlotsConnectingState"}},
    {"enteringLobbyState", Handler::Lobby, {"enteredLobbyState"}},
    {"enteredLobbyState", Handler::Lobby, {"connectingState"}},
    {"connectingState", Handler::Room, {"connectedState", "enteringLobbyState", "enteredLobbyState", "connectFailed"}},
    {"classicSlotsConnectingState",
     Handler::Room,
     {"enteredClassicSlotsState", "exitingRoomState", "enteringLobbyState", "enteredLobbyState", "connectFailed"}},
    {"enteredClassicSlotsState",
     Handler::Room,
     {"exitingRoomState", "enteringLobbyState", "enteredLobbyState", "connectFailed"}},
    {"connectFailed", Handler::Room, {"exitingRoomState"}},
    {"connectedState", Handler::Room, {"enteredRoomState"}},
    {"enteredRoomState",
     Handler::Room,
     {"roundRunningWithCards", "roundRunningWithoutCardsNoBingosState", "roundRunningWithoutCardsWithBingosState",
      "roundRunningWithoutCardsWithBingosOwnsCardsState", "roundEndingWithCardsState", "roundEndingWithoutCardsState",
      "waitingForRoundWithCardsState", "waitingForRoundWithoutCardsState", "countdownWithCardsState",
      "countdownWithoutCardsState", "exitingRoomState"}},
    {"waitingForRoundWithoutCardsState",
     Handler::Room,
     {"waitingForRoundWithCardsState", "countdownWithoutCardsState", "countdownWithCardsState", "exitingRoomState"}},
    {"waitingForRoundWithCardsState", Handler::Room, {"countdownWithCardsState", "exitingRoomState"}},
    {"countdownWithCardsState",
     Handler::Room,
     {"countdownWithCardsState", "roundRunningWithCards", "exitingRoomState"}},
    {"countdownWithoutCardsState",
     Handler::Room,
     {"countdownWithoutCardsState", "countdownWithCardsState", "roundRunningWithoutCardsNoBingosState",
      "exitingRoomState"}},
    {"roundRunningWithCards", Handler::Room, {"roundEndingWithoutCardsState", "connectedState", "exitingRoomState"}},
    {"roundRunningWithoutCardsNoBingosState",
     Handler::Room,
     {"roundRunningWithCards", "roundRunningWithoutCardsWithBingosState", "roundEndingWithoutCardsState",
      "exitingRoomState"}},
    {"roundRunningWithoutCardsWithBingosState",
     Handler::Room,
     {"roundRunningWithoutCardsWithBingosOwnsCardsState", "roundEndingWithoutCardsState", "exitingRoomState"}},
    {"roundRunningWithoutCardsWithBingosOwnsCardsState",
     Handler::Room,
     {"roundEndingWithCardsState", "exitingRoomState"}},
    {"roundEndingWithCardsState",
     Handler::Room,
     {"waitingForRoundWithCardsState", "countdownWithCardsState", "countdownWithoutCardsState", "exitingRoomState"}},
    {"roundEndingWithoutCardsState",
     Handler::Room,
     {"roundEndingWithCardsState", "countdownWithoutCardsState", "waitingForRoundWithoutCardsState",
      "waitingForRoundWithCardsState", "exitingRoomState"}},
    {"exitingRoomState", Handler::Room, {"enteringLobbyState"}},
};

// The names the machine must know. The table test also compares its length with the table's, 21
// each, so a new state has to be entered in both.
const char* const stateOrder[] = {
    "loadingState",
    "loadedState",
    "enteringLobbyState",
    "classicSlotsConnectingState",
    "enteredLobbyState",
    "connectingState",
    "connectedState",
    "connectFailed",
    "enteredClassicSlotsState",
    "exitingRoomState",
    "enteredRoomState",
    "roundRunningWithCards",
    "roundRunningWithoutCardsNoBingosState",
    "roundRunningWithoutCardsWithBingosState",
    "roundRunningWithoutCardsWithBingosOwnsCardsState",
    "roundEndingWithCardsState",
    "roundEndingWithoutCardsState",
    "waitingForRoundWithCardsState",
    "waitingForRoundWithoutCardsState",
    "countdownWithCardsState",
    "countdownWithoutCardsState",
};

// Members are initialised in the order they are declared, so the context comes first, then the
// objects made through its injector, and the subscriptions last. By the time the constructor body
// configures the context, the listeners are already on the bus.
class StateConfigTest : public ::testing::Test {
protected:
    // The mappings come before configure and start, so that the configuration finds its machine,
    // models and values in the injector.
    StateConfigTest() {
        auto& injector = context.injector();
        injector.mapValue<Random>(std::make_shared<Random>(3));
        injector.mapSingleton<IStateMachine, StateMachine>();
        injector.mapSingleton<IBingoStateModel, BingoStateModel>();
        injector.mapSingleton<IApplicationStateModel, ApplicationStateModel>();
        injector.mapSingleton<ILobbyModel, LobbyModel>();
        // Configuration and game room are mapped as values, so the tests hold the same objects as
        // the injected code and can change their flags midway through a test.
        injector.mapValue<IConfigurationModel>(configuration);
        injector.mapValue<IGameRoomModel>(gameRoom);
        context.configure<StateConfig>();
        context.start();
        // The cast relies on the StateMachine mapping above. Tests need the concrete class for its
        // history and valid states, and as a singleton it is the same machine the commands work
        // on.
        machine = std::static_pointer_cast<StateMachine>(injector.get<IStateMachine>());
        model = injector.get<IBingoStateModel>();
    }

    void post(const QString& type) { context.bus().dispatch(std::make_shared<BingoStateEvent>(type)); }
    // Stands the machine in a state without going through the commands.
    void standIn(const QString& state) {
        // The jump itself is often outside the table and would then be reported, and it also
        // causes an announcement, so both records are cleared after the move and not before it.
        // History and billboard checks are left alone; tests that compare history after a jump
        // take a copy first.
        machine->changeState(state);
        reports.clear();
        announcements = 0;
    }
    // Leaves the machine standing in the given state, because the valid targets are read from the
    // current one.
    QStringList targetsOf(const QString& state) {
        standIn(state);
        QStringList names;
        for (const StatePtr& each : machine->validStates()) names << each->name();
        return names;
    }

    Context context;
    // Declared after the context, whose injector it takes, and before the members made through
    // that injector.
    Injector::Scope scope{context.injector()};
    std::shared_ptr<ConfigurationModel> configuration = context.injector().make<ConfigurationModel>();
    std::shared_ptr<caldmere::testing::GameRoomFake> gameRoom =
        context.injector().make<caldmere::testing::GameRoomFake>();
    // Empty until the end of the constructor body. The log and billboard listeners dereference it,
    // so they depend on no such event arriving while the context is being configured and started.
    std::shared_ptr<StateMachine> machine;
    std::shared_ptr<IBingoStateModel> model;

    // Remote-log reports, with the state the machine stood in when each was sent.
    QStringList reports;
    // The state is read at the moment the report arrives, which lets a test tell whether the
    // report came before or after the move. The any_cast requires the event's data to be an int
    // and throws otherwise.
    Subscription reporting = context.bus().on<LogEvent>(LogEvent::LOG, [this](const std::shared_ptr<LogEvent>& e) {
        reports << e->value + QStringLiteral(" [") + QString::number(std::any_cast<int>(e->data())) +
                       QStringLiteral("] in ") + machine->currentState();
    });
    // Counts every announcement of the bingo state model. One change normally brings two, so
    // expected counts are higher than the number of moves.
    int announcements = 0;
    Subscription announcing =
        context.bus().on(ModelUpdateEvent::BINGO_STATE_MODEL, [this](const EventPtr&) { ++announcements; });
    QStringList billboardChecks;
    // Notes the current state for each check, so a test sees both how many there were and where
    // the machine stood.
    Subscription checking = context.bus().on(BillboardEvent::CHECK_AVAILABILITY,
                                             [this](const EventPtr&) { billboardChecks << machine->currentState(); });
};
}  // namespace

TEST_F(StateConfigTest, TheTableHoldsEveryStateItsFlowsAndOneCommandPerType) {
    for (const char* state : stateOrder) EXPECT_TRUE(machine->stateExists(state)) << state;
    // PURCHASED_CARDS is an event with a command but no state of its own, which is why its command
    // row is checked separately after the loop.
    EXPECT_FALSE(machine->stateExists(BingoStateEvent::PURCHASED_CARDS));
    int transitions = 0;
    for (const Row& row : table) {
        // Also stands the machine in each state in turn, so every state in the table has to be
        // reachable by a direct change.
        EXPECT_EQ(targetsOf(row.from), row.targets) << row.from;
        transitions += static_cast<int>(row.targets.size());
        auto& commands = context.commandMap();
        EXPECT_EQ(commands.rowCount(row.from), 1) << row.from;
        // The three checks together allow exactly one of the command classes for each type.
        EXPECT_EQ(commands.hasRow<ChangeLoadStateCommand>(row.from), row.handler == Handler::Load) << row.from;
        EXPECT_EQ(commands.hasRow<ChangeLobbyStateCommand>(row.from), row.handler == Handler::Lobby) << row.from;
        EXPECT_EQ(commands.hasRow<ChangeGameRoomStateCommand>(row.from), row.handler == Handler::Room) << row.from;
    }
    EXPECT_EQ(std::size(table), std::size(stateOrder));
    // The sum of all the target lists. A transition added to or removed from the table changes
    // this number too.
    EXPECT_EQ(transitions, 66);
    EXPECT_EQ(context.commandMap().rowCount(BingoStateEvent::PURCHASED_CARDS), 1);
    EXPECT_TRUE(context.commandMap().hasRow<ChangeGameRoomStateCommand>(BingoStateEvent::PURCHASED_CARDS));
    // The first state added is where the machine starts and where it resets to.
    machine->reset();
    EXPECT_EQ(model->currentState(), QStringLiteral("loadingState"));
}

TEST_F(StateConfigTest, LoadedEndsInTheLobbyWithinOneDispatch) {
    // The machine already stands in loadingState, so this repeat announces nothing. No standIn has
    // cleared the count in this test, so the zero also covers the start of the context.
    post(BingoStateEvent::LOADING);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(model->currentState(), QStringLiteral("loadingState"));
    // One post makes three moves, loaded, entering lobby and entered lobby, before it returns. The
    // history holds one line for each, and the only billboard check comes in the last of these
    // states.
    post(BingoStateEvent::LOADED);
    EXPECT_EQ(model->currentState(), QStringLiteral("enteredLobbyState"));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(machine->stateHistory, QStringLiteral("loadingState->loadedState\nloadedState->enteringLobbyState\n"
                                                    "enteringLobbyState->enteredLobbyState\n"));
    EXPECT_EQ(billboardChecks, QStringList{"enteredLobbyState"});
    EXPECT_EQ(context.injector().get<IApplicationStateModel>()->lastExecutedCommand(),
              QStringLiteral("ChangeLobbyStateCommand"));

    // With the new user flag set, the next post adds no billboard check and the count stays at 1.
    configuration->setIsNewUser(true);
    post(BingoStateEvent::EXITING_ROOM);
    EXPECT_EQ(billboardChecks.size(), 1);
}

TEST_F(StateConfigTest, AMoveOutsideTheTableIsReportedFirstAndStillMade) {
    // The lobby's only target in the table is connectingState, so the classic slots request below
    // is an invalid move.
    standIn(QStringLiteral("enteredLobbyState"));
    post(BingoStateEvent::CLASSIC_SLOTS_CONNECTING);
    // The suffix names the old state, which shows that the report goes out before the machine
    // moves. The table therefore warns about a move but does not block it.
    EXPECT_EQ(reports, QStringList{"Invalid attempt to change state to: classicSlotsConnectingState from: "
                                   "enteredLobbyState [-1337] in enteredLobbyState"});
    EXPECT_EQ(model->currentState(), QStringLiteral("classicSlotsConnectingState"));

    standIn(QStringLiteral("roundRunningWithCards"));
    post(BingoStateEvent::GAME_CONNECTING);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().startsWith(
        "Invalid attempt to change state to: connectingState from: roundRunningWithCards [-1337]"));
    EXPECT_EQ(model->currentState(), QStringLiteral("connectingState"));

    // Asked of the machine directly, the same state again is a move outside the table too.
    standIn(QStringLiteral("enteredLobbyState"));
    EXPECT_TRUE(machine->changeState(QStringLiteral("enteredLobbyState")));
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(StateConfigTest, UnknownNamesChangeNothingAndRepeatsOnlyCountForCountdowns) {
    standIn(QStringLiteral("enteredRoomState"));
    QString history = machine->stateHistory;
    // A name that was never added as a state is refused with false, leaves no trace in the history
    // and announces nothing, whether asked of the machine or of the model.
    EXPECT_FALSE(machine->changeState(BingoStateEvent::PURCHASED_CARDS));
    EXPECT_FALSE(model->changeState(QStringLiteral("nowhere")));
    EXPECT_EQ(machine->stateHistory, history);
    EXPECT_EQ(announcements, 0);

    // Standing in a countdown, the model announces whatever the machine made of the request.
    standIn(QStringLiteral("countdownWithCardsState"));
    history = machine->stateHistory;
    // The true here does not mean that the machine moved: the unchanged history shows it refused
    // the name. The announcement this causes is cleared before the next step.
    EXPECT_TRUE(model->changeState(QStringLiteral("nowhere")));
    EXPECT_EQ(machine->stateHistory, history);
    announcements = 0;

    // A countdown lists itself among its targets, so the repeat is a valid move: it is written to
    // the history and not reported.
    post(BingoStateEvent::COUNTDOWN_WITH_CARDS);
    EXPECT_EQ(announcements, 2);  // the binding notice's announcement and the model's own
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(machine->stateHistory, history + QStringLiteral("countdownWithCardsState->countdownWithCardsState\n"));

    standIn(QStringLiteral("waitingForRoundWithCardsState"));
    // Outside the countdowns a repeated state is dropped without an announcement or a report. A
    // direct request to the machine for its current state would have been reported, as the
    // previous test shows.
    post(BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS);
    EXPECT_EQ(announcements, 0);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(StateConfigTest, LeavingARoomEndsInTheLobbyBeforeThePostReturns) {
    // Standing in a room state whose targets include exitingRoomState keeps the whole way out
    // inside the table, so no report is expected.
    standIn(QStringLiteral("countdownWithoutCardsState"));
    QStringList heardIn;
    // Subscribed after the commands were mapped, so it hears the event only once they have
    // finished. By then the chain has run from exitingRoomState through enteringLobbyState, and
    // the listener already finds the lobby. Code listening this way cannot count on seeing
    // exitingRoomState.
    auto late =
        context.bus().on(BingoStateEvent::EXITING_ROOM, [&](const EventPtr&) { heardIn << model->currentState(); });
    post(BingoStateEvent::EXITING_ROOM);
    EXPECT_EQ(model->currentState(), QStringLiteral("enteredLobbyState"));
    EXPECT_EQ(announcements, 6);  // three changes, each announced twice
    EXPECT_EQ(heardIn, QStringList{"enteredLobbyState"});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(StateConfigTest, PurchasedCardsMovesAWithoutCardsStateToItsTwin) {
    // Five states have a counterpart for players holding cards. The last two rows have none to
    // move to and stay where they are.
    const std::pair<const char*, const char*> cases[] = {
        {"waitingForRoundWithoutCardsState", "waitingForRoundWithCardsState"},
        {"countdownWithoutCardsState", "countdownWithCardsState"},
        {"roundRunningWithoutCardsNoBingosState", "roundRunningWithCards"},
        {"roundRunningWithoutCardsWithBingosState", "roundRunningWithoutCardsWithBingosOwnsCardsState"},
        {"roundEndingWithoutCardsState", "roundEndingWithCardsState"},
        {"roundRunningWithCards", "roundRunningWithCards"},
        {"enteredRoomState", "enteredRoomState"},
    };
    for (const auto& [from, to] : cases) {
        standIn(from);
        // Each of these moves is in the table, so even the five real changes leave the reports
        // empty.
        post(BingoStateEvent::PURCHASED_CARDS);
        EXPECT_EQ(model->currentState(), to) << from;
        EXPECT_TRUE(reports.isEmpty()) << from;
    }
    // Set after the loop because it changes the outcome: with the race flag on, buying cards
    // leaves the countdown state as it is.
    gameRoom->race = true;
    standIn(QStringLiteral("countdownWithoutCardsState"));
    post(BingoStateEvent::PURCHASED_CARDS);
    EXPECT_EQ(model->currentState(), QStringLiteral("countdownWithoutCardsState"));
}

TEST_F(StateConfigTest, RoomEntryAsksForTheRoundAndATypeWithoutABranchRaises) {
    int asked = 0;
    auto asking = context.bus().on(BGameEvent::GET_CURRENT_ROUND_STATE, [&](const EventPtr&) { ++asked; });
    standIn(QStringLiteral("connectingState"));
    // connectedState is only passed through: the same post goes on to enteredRoomState and asks
    // for the current round exactly once.
    post(BingoStateEvent::CONNECTED);
    EXPECT_EQ(model->currentState(), QStringLiteral("enteredRoomState"));
    EXPECT_EQ(asked, 1);

    try {
        // connectFailed is a state with a command row, but the room command has no case for it and
        // throws. The exception travels through the dispatch back to the poster.
        post(BingoStateEvent::CONNECT_FAILED);
        ADD_FAILURE() << "connectFailed has a branch";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Need to have a case defined for connectFailed");
    }
    // A named row is refused the second time.
    EXPECT_TRUE(
        model->addTransition(QStringLiteral("loadingState"), QStringLiteral("loadedState"), QStringLiteral("x")));
    // Only the target differs from the call above; the source state and the name "x" are the same,
    // and that is enough for a refusal. The first call passed although loadingState already led to
    // loadedState.
    EXPECT_FALSE(
        model->addTransition(QStringLiteral("loadingState"), QStringLiteral("enteredRoomState"), QStringLiteral("x")));
}
