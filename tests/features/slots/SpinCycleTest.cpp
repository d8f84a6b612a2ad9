// The spin cycle on the running application with a scripted server: the bet leaves the balance at
// once, the reels land no earlier than the least spin time, retries repeat one call, free spins play
// from the queue, every spin ends, and leaving in the middle settles without starting anything.

#include "SlotsFixture.h"

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StoreEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/SpinResultDTO.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Plays whole spins and joins through the event bus and checks what the player would notice: the
// balance, the reels, the calls made and the offers shown. Each test sets a script that answers
// the posts, starts a spin or a join, and steps the clock to either side of the moment something
// is due. A null answer from the script is a failed attempt. The builders here nest, since a
// winning line can carry free spins that are themselves spins with lines. A spin stays open after
// the reels stop until SPIN_FINISHED is dispatched, which the tests do by hand.
Json winningLine(qint32 coins, Json freeSpins = Json::array()) {
    Json line = {{"payLine", {{"positions", {1, 1, 1}}}}, {"pattern", "Bar"}, {"reward", {{"coins", coins}}}};
    if (!freeSpins.empty()) line["freeSpins"] = std::move(freeSpins);
    return line;
}

// The grid is made from one symbol, so reading a single cell tells which spin is on the reels.
Json spinOf(const char* symbol, Json lines = Json::array(), Json held = Json::array()) {
    return {{"slotMachineState", grid(symbol)}, {"winningLines", std::move(lines)}, {"heldReels", std::move(held)}};
}

// Opens a machine with a total bet of 150 before each test. The counters are pointers into the
// tallies that count() returns by reference, since a reference member could not be bound in SetUp.
// Counting starts after the machine has opened.
class SpinCycle : public ::testing::Test {
protected:
    void SetUp() override {
        app.openMachine();
        app.model()->setCurrentBetAmount(150);
        stops = &app.count(SlotsEvent::STOP_SPIN_ANIMATION);
        faults = &app.count(SlotsEvent::SPIN_FAULT);
        profileReloads = &app.count(ServiceEvent::GET_PROFILE);
    }
    SlotsApp app;
    int* stops = nullptr;
    int* faults = nullptr;
    int* profileReloads = nullptr;
};

TEST_F(SpinCycle, APaidSpinDebitsAtOncePostsPerLineAndLandsAfterTheLeastTime) {
    app.script = [](const SlotsApp::Post&) { return spinReply(spinOf("Seven"), 1300, 90); };
    app.spin();
    // The bet leaves the balance shown before anything else happens.
    EXPECT_EQ(app.profile()->coin(), 850);
    // Both queues switch on with the spin and must be off again once it is over, however it ends.
    // The tests of early endings below check the same thing.
    EXPECT_TRUE(app.get<ILevelUpQueueModel>()->isActivated());
    EXPECT_TRUE(app.get<IAchievementsQueueModel>()->isActivated());
    app.driver.advance(100);
    ASSERT_EQ(app.postsOf(QStringLiteral("spin")).size(), 1u);
    // The total bet is divided among the lines before it is sent: 150 over 5 lines goes out as 30.
    EXPECT_EQ(app.posts[0].parameters, (Json{12, 30, 5, "user"}));
    // The answer is in; the reels wait for 0.6 s.
    EXPECT_EQ(*stops, 0);
    // The result, the grid and the experience are taken as soon as the answer arrives; only the
    // stop of the reels is held back.
    ASSERT_TRUE(app.model()->spinResult());
    EXPECT_EQ(app.shown(2, 2), QStringLiteral("Seven"));
    EXPECT_EQ(app.profile()->xp(), 90);
    EXPECT_EQ(app.profile()->coin(), 850);  // the host takes the coins when the spin is over
    // 100 + 499 + 1 ms make the least time of 600, so the stop is checked 1 ms early and then on
    // time.
    app.driver.advance(499);
    EXPECT_EQ(*stops, 0);
    app.driver.advance(1);
    EXPECT_EQ(*stops, 1);
    // The stop must come once only, with no second one from a timer still running after the
    // landing.
    app.driver.advance(2000);
    EXPECT_EQ(*stops, 1);

    app.bus().dispatchNew<SlotsEvent>(SlotsEvent::SPIN_FINISHED);
    EXPECT_FALSE(app.get<ILevelUpQueueModel>()->isActivated());
    EXPECT_FALSE(app.get<IAchievementsQueueModel>()->isActivated());
}

TEST_F(SpinCycle, ALateAnswerLandsOnArrivalAndAutoSpinWaitsHalfASecond) {
    SlotsApp::Post held;
    bool answer = false;
    app.script = [&](const SlotsApp::Post& post) {
        held = post;
        return answer ? spinReply(spinOf("Bar")) : Json();
    };
    app.driver.http().setLatency(2000);
    answer = true;
    app.spin();
    // The answer takes 2000 ms, longer than the least time of 600, so the reels stop on its
    // arrival with no further wait added.
    app.driver.advance(1999);
    EXPECT_EQ(*stops, 0);
    app.driver.advance(1);
    EXPECT_EQ(*stops, 1);

    app.driver.http().setLatency(20);
    app.model()->setIsAutoSpinRunning(true);
    app.bus().dispatchNew<SlotsEvent>(SlotsEvent::SPIN_FINISHED);
    app.spin();
    // This answer is in after 20 ms, so the 500 ms that pass are auto spin's own shorter least
    // time.
    app.driver.advance(499);
    EXPECT_EQ(*stops, 1);
    app.driver.advance(1);
    EXPECT_EQ(*stops, 2);
}

TEST_F(SpinCycle, TwoFailuresAndASuccessAreThreePostsOfOneIdAndOneDebit) {
    int calls = 0;
    // The first two calls get null and the third gets the result.
    app.script = [&](const SlotsApp::Post&) { return ++calls < 3 ? Json() : spinReply(spinOf("Cherry")); };
    app.spin();
    app.driver.advance(3000);
    const auto spins = app.postsOf(QStringLiteral("spin"));
    ASSERT_EQ(spins.size(), 3u);
    // The repeats carry the id of the first post, which marks them as one spin, and the balance
    // falls only once, from 1000 to 850.
    EXPECT_EQ(spins[1].id, spins[0].id);
    EXPECT_EQ(spins[2].id, spins[0].id);
    EXPECT_EQ(app.profile()->coin(), 850);
    EXPECT_EQ(*stops, 1);
    EXPECT_EQ(*faults, 0);
}

TEST_F(SpinCycle, NestedFreeSpinsPlayInOrderWithNoFurtherCall) {
    // The paid spin wins two free spins; the first of them wins one more.
    Json first = spinOf(
        "Cherry", Json::array({winningLine(7, Json::array({spinOf("Seven", Json::array({winningLine(11)}), {2})}))}));
    // The second free spin wins nothing, so it adds 0 to the total and shows that a losing spin
    // takes its turn too.
    Json second = spinOf("Blank", Json::array());
    app.script = [&](const SlotsApp::Post&) {
        return spinReply(spinOf("Bar", Json::array({winningLine(20, Json::array({first, second}))})), 1234);
    };
    int& started = app.count(SlotsEvent::FREE_SPIN_STARTED);
    int& userUpdates = app.count(BGameEvent::UPDATE_PROFILE_WITH_USER_VO);
    app.spin();
    app.driver.advance(600);
    // A win of free spins is announced when the paid spin lands, and the total then holds only
    // that spin's own 20 coins.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(*stops, 1);
    EXPECT_EQ(app.model()->spinResult()->totalCoinReward, 20);
    app.bus().dispatchNew<SlotsEvent>(SlotsEvent::SPIN_FINISHED);

    std::vector<QString> played;
    for (int i = 0; i < 3; ++i) {
        // A free spin needs no answer from the server, so its grid is on the reels before the
        // clock moves.
        app.spin(true);
        played.push_back(app.shown(0, 0));
        // The second to play is the nested spin, the one with a held reel. It comes straight after
        // the spin that won it and ahead of the other free spin of the paid win.
        if (i == 1) {
            EXPECT_EQ(app.model()->heldReels(), (std::vector<qint32>{2}));
        }
        // A free spin keeps the same least time as a paid one, 600 ms, although its outcome is
        // known from the start.
        app.driver.advance(599);
        EXPECT_EQ(*stops, 1 + i);
        app.driver.advance(1);
        EXPECT_EQ(*stops, 2 + i);
        app.bus().dispatchNew<SlotsEvent>(SlotsEvent::SPIN_FINISHED);
    }
    EXPECT_EQ(played, (std::vector<QString>{"Cherry", "Seven", "Blank"}));
    const auto result = app.model()->spinResult();
    // Each spin adds its coins when it is played, giving 38 in all, and the queue is gone once it
    // is empty.
    EXPECT_EQ(result->totalCoinReward, 20 + 7 + 11 + 0);
    EXPECT_FALSE(result->freeSpinsQueue);
    EXPECT_EQ(app.postsOf(QStringLiteral("spin")).size(), 1u);
    // The balance waits for the server's record, kept for the end of the last free spin.
    EXPECT_EQ(app.profile()->coin(), 850);
    EXPECT_EQ(userUpdates, 0);
    // The server's record stays on the result with its 1234 coins, while the balance shown still
    // has just the bet taken off.
    ASSERT_TRUE(result->updatedUser);
    EXPECT_EQ(result->updatedUser->coins, 1234);

    // One more free spin than was won has nothing to land on: it ends at once.
    app.spin(true);
    EXPECT_EQ(*faults, 1);
    EXPECT_FALSE(app.get<ILevelUpQueueModel>()->isActivated());
}

TEST_F(SpinCycle, EverySpinEndsWhenThereIsNoOutcome) {
    struct Case {
        const char* what;
        Json answer;  // null: every attempt fails
        int faults;
        int manualStops;
        int storeOffers;
        int reloads;
    };
    // The numbers are faults, manual stops, store offers and profile reloads, in that order. A
    // refused bet stops the reels and offers coins without counting as a fault. It and the failed
    // calls reload the profile, as the bet was already taken from the balance shown.
    const Case cases[] = {
        {"no result", Json{{"_returnCode", 0}}, 1, 0, 0, 0},
        {"a short grid", spinReply({{"slotMachineState", Json::array({Json::array()})}}), 1, 0, 0, 0},
        {"no user", Json{{"_returnCode", 0}, {"result", {{"spinResult", spinOf("Bar")}}}}, 1, 0, 0, 0},
        {"the bet refused", Json{{"_returnCode", 0}, {"error", {{"code", -401}}}}, 0, 1, 1, 1},
        {"three failures", Json(), 1, 0, 0, 1},
    };
    int& manualStops = app.count(SlotsEvent::MANUAL_STOP_SPIN);
    int offers = 0;
    app.hooks.push_back(app.bus().on(StoreEvent::NOT_ENOUGH_COINS, [&](const EventPtr& event) {
        EXPECT_EQ(std::static_pointer_cast<StoreEvent>(event)->amount, 150);
        ++offers;
    }));
    for (const Case& c : cases) {
        // The tallies run on from one case to the next, so they go back to 0 here, and the balance
        // is refilled because each case takes a bet of 150.
        SCOPED_TRACE(c.what);
        *faults = manualStops = offers = *profileReloads = 0;
        app.profile()->setCoin(1000);
        app.script = [&](const SlotsApp::Post&) { return c.answer; };
        app.spin();
        // Three seconds leave room for all three attempts of the last case.
        app.driver.advance(3000);
        EXPECT_EQ(*faults, c.faults);
        EXPECT_EQ(manualStops, c.manualStops);
        EXPECT_EQ(offers, c.storeOffers);
        EXPECT_EQ(*profileReloads, c.reloads);
        EXPECT_EQ(*stops, 0);
        EXPECT_FALSE(app.get<ILevelUpQueueModel>()->isActivated());
    }

    // A balance below the bet makes no call at all.
    app.posts.clear();
    *faults = offers = 0;
    // 100 is less than the bet of 150, so the spin ends before a debit or a post, with both an
    // offer and a fault.
    app.profile()->setCoin(100);
    app.spin();
    app.driver.advance(1000);
    EXPECT_TRUE(app.posts.empty());
    EXPECT_EQ(app.profile()->coin(), 100);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(*faults, 1);
}

TEST_F(SpinCycle, LeavingDuringASpinSettlesTheBalanceAndStartsNothing) {
    app.script = [](const SlotsApp::Post&) { return spinReply(spinOf("Seven"), 4321); };
    app.driver.http().setLatency(1000);
    int& userUpdates = app.count(BGameEvent::UPDATE_PROFILE_WITH_USER_VO);
    app.spin();
    app.driver.advance(300);
    // The player leaves at 300 ms, before the answer due at 1000. The queues switch off at once,
    // and the late answer still sets the balance but stops no reels.
    app.model()->reset();
    app.bus().dispatchNew<BingoStateEvent>(BingoStateEvent::EXITING_ROOM);
    EXPECT_FALSE(app.get<ILevelUpQueueModel>()->isActivated());
    app.driver.advance(2000);
    EXPECT_EQ(*stops, 0);
    EXPECT_EQ(*faults, 0);
    EXPECT_EQ(userUpdates, 1);
    EXPECT_EQ(app.profile()->coin(), 4321);

    // The answer was in already: leaving hands the balance over at once.
    app.openMachine();
    app.model()->setCurrentBetAmount(150);
    app.driver.http().setLatency(20);
    app.script = [](const SlotsApp::Post&) { return spinReply(spinOf("Bar"), 777); };
    app.spin();
    app.driver.advance(700);
    EXPECT_EQ(*stops, 1);
    // The model is reset before the exit event, so the balance waiting to be handed over must
    // outlive the reset.
    app.model()->reset();
    app.bus().dispatchNew<BingoStateEvent>(BingoStateEvent::EXITING_ROOM);
    EXPECT_EQ(app.profile()->coin(), 777);
    EXPECT_FALSE(app.get<ILevelUpQueueModel>()->isActivated());
    EXPECT_FALSE(app.get<IAchievementsQueueModel>()->isActivated());
}

// Starts with a lobby that knows city 12 but with no machine open, so each test goes through the
// join itself.
class Joining : public ::testing::Test {
protected:
    void SetUp() override {
        auto lobbies = app.get<ILobbyModel>();
        lobbies->parseResult(Json::array({Json{{"key", "classic-slots"}, {"cities", Json::array({cityRecord()})}}}));
    }
    void join() { app.bus().dispatchNew<SlotsEvent>(SlotsEvent::CONNECTING, QStringLiteral("12")); }
    QString state() { return app.get<IBingoStateModel>()->currentState(); }
    SlotsApp app;
};

TEST_F(Joining, TheServersCityOpensTheMachineWithItsTournamentAndLaterItsChat) {
    // The server's record differs from the lobby's in its bets, which shows which of the two is in
    // use at each point.
    Json city = cityRecord({{"bets", {5, 10}}, {"tournament", {{"id", "t-12"}, {"channel", "tournament:12"}}}});
    app.script = [&](const SlotsApp::Post&) { return Json{{"_returnCode", 0}, {"result", {{"city", city}}}}; };
    int& boards = app.count(ServiceEvent::GET_TOURNAMENT_LEADERBOARD);
    join();
    EXPECT_EQ(state(), BingoStateEvent::CLASSIC_SLOTS_CONNECTING);
    EXPECT_TRUE(app.get<IGameRoomModel>()->inGameRoom());
    // The lobby's record fills the model until the answer comes. Bets are per line in the record
    // and totals in the model, so the server's 5 and 10 over 5 lines become 25 and 50.
    EXPECT_EQ(app.model()->bets(), (std::vector<qint32>{50, 150, 250}));
    app.driver.advance(100);
    ASSERT_EQ(app.postsOf(QStringLiteral("joinCity")).size(), 1u);
    EXPECT_EQ(app.posts[0].parameters, (Json{"12", "user"}));
    EXPECT_EQ(state(), BingoStateEvent::ENTERED_CLASSIC_SLOTS);
    EXPECT_EQ(app.model()->bets(), (std::vector<qint32>{25, 50}));
    EXPECT_EQ(app.get<IGameRoomModel>()->roomId(), QStringLiteral("12"));
    // Only the tournament's channel is open on entry; the chat follows later, within the next 2000
    // ms.
    EXPECT_EQ(app.broadcast->channels, (std::vector<QString>{"tournament:12"}));
    EXPECT_EQ(boards, 1);
    app.driver.advance(2000);
    EXPECT_EQ(app.broadcast->channels, (std::vector<QString>{"tournament:12", "chat:12"}));
}

TEST_F(Joining, LeavingBeforeTheChatOpensOpensNoChat) {
    app.script = [&](const SlotsApp::Post&) { return Json{{"_returnCode", 0}, {"result", {{"city", cityRecord()}}}}; };
    join();
    app.driver.advance(100);
    EXPECT_EQ(state(), BingoStateEvent::ENTERED_CLASSIC_SLOTS);
    // The exit comes after the room is entered but before the chat is due. The 3000 ms that follow
    // go past the time at which the chat opened in the test above.
    app.bus().dispatchNew<BingoStateEvent>(BingoStateEvent::EXITING_ROOM);
    app.driver.advance(3000);
    EXPECT_TRUE(app.broadcast->channels.empty());
}

TEST_F(Joining, AFailedOrUnplayableJoinGoesBackToTheLobby) {
    Json broken = cityRecord();
    // Taking out the third reel leaves a city that arrives in a good answer but cannot be played.
    broken["slotMachine"]["reels"].erase(2);
    const Json answers[] = {Json(), Json{{"_returnCode", 0}, {"result", {{"city", broken}}}}};
    int& exits = app.count(BGameEvent::EXIT_ROOM);
    int expected = 0;
    for (const Json& answer : answers) {
        app.script = [&](const SlotsApp::Post&) { return answer; };
        join();
        app.driver.advance(3000);
        // The exits add up over both answers, so each failed join must add exactly one.
        EXPECT_EQ(exits, ++expected);
        EXPECT_NE(state(), BingoStateEvent::ENTERED_CLASSIC_SLOTS);
        EXPECT_TRUE(app.broadcast->channels.empty());
    }
}

// With the slots tutorial on, a join completes two of its steps (on the request and on the answer)
// and each spin, paid or free, one more.
TEST_F(Joining, TheSlotsTutorialStepsOnTheJoinItsAnswerAndEachSpin) {
    app.get<IConfigurationModel>()->setSlotsTutorialEnabled(true);
    int& steps = app.count(TutorialStateEvent::STEP_COMPLETED);
    app.script = [&](const SlotsApp::Post& post) {
        if (post.method == QStringLiteral("joinCity"))
            return Json{{"_returnCode", 0}, {"result", {{"city", cityRecord()}}}};
        // The line pays no coins and carries one free spin, which gives the test a queue to play
        // from.
        Json line = winningLine(0, Json::array({spinOf("Cherry")}));
        return spinReply(spinOf("Seven", Json::array({line})));
    };
    join();
    // The first step is counted before the clock moves, so it belongs to the request and not to
    // its answer.
    EXPECT_EQ(steps, 1);
    app.driver.advance(100);
    EXPECT_EQ(steps, 2);
    app.spin();
    app.driver.advance(1000);
    EXPECT_EQ(steps, 3);
    ASSERT_TRUE(app.model()->spinResult() && app.model()->spinResult()->freeSpinsQueue);
    // The tutorial's own script may have reached its end by now; a free spin steps it as well.
    app.get<IConfigurationModel>()->setSlotsTutorialEnabled(true);
    app.spin(true);
    app.driver.advance(1000);
    EXPECT_EQ(steps, 4);
    // The free spin moved the tutorial on without a post of its own.
    EXPECT_EQ(app.postsOf(QStringLiteral("spin")).size(), 1u);
}

}  // namespace
