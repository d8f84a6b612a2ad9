// The work that waits for a window's first frame: it runs once, at the first frame, or sooner when the window
// turns minimised or hidden, or at the latest after the fallback time; never for an item that has gone.

#include "ui/FirstFrame.h"

#include <gtest/gtest.h>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

using namespace caldmere;

namespace {
class FirstFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 200);
        item = new QQuickItem(window.contentItem());
    }
    void showAndWaitForFrame() {
        bool swapped = false;
        // Let go before the flag it sets does: later frames must not write to it.
        const QMetaObject::Connection watch =
            QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        const bool drawn = exposed && QTest::qWaitFor([&] { return swapped; }, 5000);
        QObject::disconnect(watch);
        ASSERT_TRUE(exposed);
        ASSERT_TRUE(drawn);
    }
    QQuickWindow window;
    QQuickItem* item = nullptr;
};
}  // namespace

TEST_F(FirstFrameTest, WorkWaitsForTheFirstFrameOfAWindowNotYetShownThenRunsOnce) {
    int runs = 0;
    afterFirstFrame(item, [&](QQuickItem* given) {
        EXPECT_EQ(given, item);
        ++runs;
    });
    EXPECT_EQ(runs, 0);
    showAndWaitForFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    // Later frames do not run it again.
    window.contentItem()->update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

TEST_F(FirstFrameTest, WorkRunsAtOnceOnAShownWindowOrWithoutAWindow) {
    showAndWaitForFrame();
    int runs = 0;
    afterFirstFrame(item, [&](QQuickItem*) { ++runs; });
    EXPECT_EQ(runs, 1);
    QQuickItem loose;
    afterFirstFrame(&loose, [&](QQuickItem*) { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(FirstFrameTest, AnItemGoneBeforeTheFrameTakesItsWorkAlong) {
    int runs = 0;
    afterFirstFrame(item, [&](QQuickItem*) { ++runs; });
    delete item;
    showAndWaitForFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Nor does the fallback run it.
    QTest::qWait(FIRST_FRAME_FALLBACK_MS + 300);
    EXPECT_EQ(runs, 0);
}

// A window started minimised, or shown and hidden again before it drew, may draw nothing for long:
// the work runs as it turns so, and neither its first frame nor the fallback runs it again.
TEST_F(FirstFrameTest, AWindowThatTurnsMinimisedOrHiddenRunsTheWorkThenAndOnce) {
    const std::vector<std::pair<const char*, std::function<void(QQuickWindow&)>>> ways = {
        {"started minimised", [](QQuickWindow& w) { w.showMinimized(); }},
        {"shown and hidden",
         [](QQuickWindow& w) {
             w.show();
             w.hide();
         }},
    };
    for (const auto& [name, turn] : ways) {
        QQuickWindow shown;
        shown.resize(200, 200);
        auto* held = new QQuickItem(shown.contentItem());
        int runs = 0;
        afterFirstFrame(held, [&](QQuickItem* given) {
            EXPECT_EQ(given, held) << name;
            ++runs;
        });
        turn(shown);
        EXPECT_EQ(runs, 1) << name;
        shown.show();
        QTest::qWait(FIRST_FRAME_FALLBACK_MS + 300);
        EXPECT_EQ(runs, 1) << name;
    }
}

// A window that never draws: the work runs after the fallback time, not before, and once.
TEST_F(FirstFrameTest, WithoutAFrameTheWorkRunsAfterTheFallbackTime) {
    int runs = 0;
    afterFirstFrame(item, [&](QQuickItem*) { ++runs; });
    QTest::qWait(FIRST_FRAME_FALLBACK_MS / 2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, FIRST_FRAME_FALLBACK_MS * 2));
    QTest::qWait(300);
    EXPECT_EQ(runs, 1);
}

// A start that asks for the login screen: the work beneath the loading screen waits past the first
// frame until the login screen has shown whole, and runs once that frame is out, in the order it came.
TEST_F(FirstFrameTest, WhileTheLoginScreenIsOnItsWayTheWorkWaitsForItsWholeFrame) {
    LoginScreenFirst::hold();
    std::vector<int> runs;
    afterFirstFrame(item, [&](QQuickItem*) { runs.push_back(1); });
    afterFirstFrame(item, [&](QQuickItem*) { runs.push_back(2); });
    showAndWaitForFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(runs.empty());
    // Not inside the frame that shows the login screen whole, but after it.
    LoginScreenFirst::releaseAfterNextFrame(&window);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.empty(); }, 5000));
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    EXPECT_FALSE(LoginScreenFirst::held());
    // Work that comes after it runs at once on the shown window.
    afterFirstFrame(item, [&](QQuickItem*) { runs.push_back(3); });
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3}));
}

// The frame that shows the login screen whole is drawn at the event loop's next turn, not after the
// window system's wait before an update it is asked for.
TEST_F(FirstFrameTest, TheFrameThatShowsTheLoginScreenWholeIsDrawnAtOnce) {
    showAndWaitForFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    LoginScreenFirst::hold();
    int frames = 0;
    const QMetaObject::Connection watch = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    item->setSize(QSizeF(20, 20));
    LoginScreenFirst::releaseAfterNextFrame(&window);
    QCoreApplication::sendPostedEvents();
    QObject::disconnect(watch);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoginScreenFirst::held(); }, 5000));
}

// The login screen that never shows (no network, a clip without its buttons) holds the work no longer
// than the fallback time; the loading screen's leaving lets it go at once; an application that goes
// takes its waiting work along, unrun, and holds nothing for the next.
TEST_F(FirstFrameTest, AHeldLoginScreenLetsTheWorkGoAfterTheFallbackOrWhenTheLoadingScreenLeaves) {
    int runs = 0;
    LoginScreenFirst::hold();
    afterFirstFrame(item, [&](QQuickItem*) { ++runs; });
    showAndWaitForFrame();
    QTest::qWait(FIRST_FRAME_FALLBACK_MS / 2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, FIRST_FRAME_FALLBACK_MS * 2));
    EXPECT_EQ(runs, 1);

    QQuickWindow second;
    second.resize(200, 200);
    auto* beneath = new QQuickItem(second.contentItem());
    LoginScreenFirst::hold();
    afterFirstFrame(beneath, [&](QQuickItem*) { ++runs; });
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QTest::qWait(100);
    EXPECT_EQ(runs, 1);
    LoginScreenFirst::release();
    EXPECT_EQ(runs, 2);

    QQuickWindow third;
    third.resize(200, 200);
    auto* gone = new QQuickItem(third.contentItem());
    LoginScreenFirst::hold();
    afterFirstFrame(gone, [&](QQuickItem*) { ++runs; });
    third.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
    QTest::qWait(100);
    LoginScreenFirst::forget();
    EXPECT_FALSE(LoginScreenFirst::held());
    QTest::qWait(FIRST_FRAME_FALLBACK_MS + 300);
    EXPECT_EQ(runs, 2);
}
