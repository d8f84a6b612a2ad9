/*
 * Checks the clock and what runs on it: timers, frame ticks, tweens and Qt animations. A fake
 * clock moves only when a test advances it, which makes deadlines and frame counts exact. A real
 * clock is used where a timer drops the clock's last owner. Timers and frame listeners last as
 * long as their handles, so tests that ignore a returned handle lose the timer unless they release
 * it.
 */
#include "platform/Clock.h"
#include "platform/ClockAnimationDriver.h"
#include "platform/ErrorBarrier.h"
#include "platform/Tweens.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>
#include <QVariantAnimation>

using namespace caldmere;

// The later timer is registered first, to show that deadlines decide the order. A timer added with
// no delay from inside a callback still runs within the same advance, and one due exactly at the
// new time, 300, runs too.
TEST(Clock, FakeTimersRunInDeadlineOrderAsTimeAdvances) {
    auto clock = Clock::fake();
    QStringList log;
    auto late = clock->after(300, [&] { log << QStringLiteral("300"); });
    auto early = clock->after(100, [&] {
        log << QStringLiteral("100");
        clock->defer(0, [&] { log << QStringLiteral("100+0"); });
    });
    auto cancelled = clock->after(200, [&] { log << QStringLiteral("200"); });
    cancelled.cancel();
    clock->advance(250);
    EXPECT_EQ(log, (QStringList{"100", "100+0"}));
    EXPECT_EQ(clock->elapsed(), 250);
    clock->advance(50);
    EXPECT_EQ(log.last(), QStringLiteral("300"));
    EXPECT_FALSE(late.active());
}

TEST(Clock, TimerHandleCancelsWhenDroppedUnlessReleased) {
    auto clock = Clock::fake();
    int runs = 0;
    {
        auto dropped = clock->after(10, [&] { ++runs; });
    }
    // The dropped timer would add 1 and the released one adds 10, so a total of 10 tells which of
    // them ran.
    clock->after(10, [&] { runs += 10; }).release();
    clock->advance(20);
    EXPECT_EQ(runs, 10);
}

TEST(Clock, RepeatingTimerKeepsItsGridAndItsHandle) {
    auto clock = Clock::fake();
    std::vector<qint64> at;
    auto every = clock->every(300, [&] { at.push_back(clock->elapsed()); });
    // One long advance stops at every deadline on the way, and the callback sees 300, 600 and 900
    // rather than 1000.
    clock->advance(1000);
    EXPECT_EQ(at, (std::vector<qint64>{300, 600, 900}));
    every.cancel();
    clock->advance(1000);
    EXPECT_EQ(at.size(), 3u);
}

// Both timers are due at 10. The exception of the first is reported under the name "timer" and
// must not end the advance before the second has run.
TEST(Clock, ExceptionInATimerIsReportedAndTheNextTimerStillRuns) {
    auto clock = Clock::fake();
    QStringList reported;
    auto previous = setUncaughtHandler([&](const UncaughtError& e) { reported << e.where + u':' + e.message; });
    bool secondRan = false;
    clock->defer(10, [] { throw std::runtime_error("boom"); });
    clock->defer(10, [&] { secondRan = true; });
    clock->advance(10);
    setUncaughtHandler(previous);
    EXPECT_EQ(reported, QStringList{"timer:boom"});
    EXPECT_TRUE(secondRan);
}

TEST(Clock, FramesTickAtTheFrameRateOnlyWhileSomeoneListens) {
    auto clock = Clock::fake();
    int frames = 0;
    {
        auto listener = clock->onFrame([&](qint64) { ++frames; });
        clock->advance(1000);
        // A frame at 24 a second is no whole number of milliseconds: rounded up to 42, just 23
        // would fit in 1000. The next second at 30 brings the total to 54.
        EXPECT_EQ(frames, 24);
        clock->setFrameRate(30);
        clock->advance(1000);
        EXPECT_EQ(frames, 54);
    }
    // Dropping the last listener must also remove the timer behind the frames.
    EXPECT_FALSE(clock->ticking());
    EXPECT_EQ(clock->pendingTimers(), 0);
}

TEST(Tweens, ValueReachesItsTargetAndKillStopsWithoutCompletion) {
    auto clock = Clock::fake();
    Tweens tweens(clock);
    int owner = 0;
    double value = -1;
    bool done = false;
    tweens.to(&owner,
              TweenSpec{0, 10, 500, 0, QEasingCurve::Linear, [&](double v) { value = v; }, [&] { done = true; }});
    clock->advance(250);
    // Values change on frames, about 42 ms apart, which is up to 0.83 of this range; hence the
    // wide tolerance at halfway.
    EXPECT_NEAR(value, 5.0, 1.0);
    clock->advance(300);
    // The last frame comes after 500 ms, yet the value must be the exact target and not run past
    // it.
    EXPECT_DOUBLE_EQ(value, 10.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(clock->ticking());

    done = false;
    tweens.to(&owner, TweenSpec{0, 1, 500, 0, QEasingCurve::Linear, {}, [&] { done = true; }});
    int calls = 0;
    tweens.delayedCall(&owner, 100, [&] { ++calls; });
    // The owner's address is what ties tweens and delayed calls together for killing. The two
    // kinds are killed by separate calls.
    tweens.killTweensOf(&owner);
    tweens.killDelayedCallsTo(&owner);
    clock->advance(1000);
    EXPECT_FALSE(done);
    EXPECT_EQ(calls, 0);
}

// A connection that owns the clock it runs on may be dropped by one of that clock's own timers.
TEST(Clock, ARealClockOutlivesTheTimerThatDropsItsLastOwner) {
    auto clock = Clock::real();
    std::shared_ptr<Clock> owner = clock;
    bool ran = false, later = false;
    Timer first = clock->after(0, [&] {
        ran = true;
        owner.reset();
    });
    Timer second = clock->after(0, [&] { later = true; });
    // From here the copy in owner is the last one, so the first timer's callback destroys it while
    // the clock is still running that callback. The timer handles are dropped later still, after
    // the clock has lost its owners.
    clock.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
    QTest::qWait(20);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(later);  // due in the same turn: it still runs
}

// Animations driven by the clock take their time from the moment they start, however long the clock
// ran before and however often the driver stopped between them.
TEST(ClockAnimationDriver, AnAnimationStartedLateRunsItsWholeLength) {
    auto clock = Clock::fake();
    ClockAnimationDriver driver(clock);
    driver.install();
    auto run = [&](int startAfterMs) {
        // Time passed before the animation exists must not count towards its 1000 ms.
        clock->advance(startAfterMs);
        QVariantAnimation animation;
        animation.setStartValue(0.0);
        animation.setEndValue(1.0);
        animation.setDuration(1000);
        animation.start();
        // The animation timers take a new animation in two turns of the event loop.
        for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents();
        clock->advance(500);
        const double halfway = animation.currentValue().toDouble();
        // 500 + 600 ms is past the full length, so the animation must have stopped and the driver
        // with it.
        clock->advance(600);
        for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents();
        EXPECT_FALSE(driver.isRunning()) << "nothing animates";
        return std::pair(halfway, animation.state() == QAbstractAnimation::Stopped);
    };
    for (int wait : {0, 10000, 60000}) {
        const auto [halfway, ended] = run(wait);
        EXPECT_NEAR(halfway, 0.5, 0.1) << "started after " << wait << " ms";
        EXPECT_TRUE(ended) << "started after " << wait << " ms";
    }
    // Qt must stop using the driver before this local object is destroyed.
    driver.uninstall();
}
