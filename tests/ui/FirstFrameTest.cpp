#include "ui/FirstFrame.h"

#include <gtest/gtest.h>
#include <QTest>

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
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return swapped; }, 5000));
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
    EXPECT_EQ(runs, 0);
}
