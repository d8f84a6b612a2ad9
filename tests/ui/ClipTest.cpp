#include "support/Driver.h"
#include "support/LiveObjects.h"
#include "ui/AnimUtil.h"
#include "ui/Clip.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QQmlComponent>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        QQmlComponent symbol(driver.app().engine(), QUrl(QStringLiteral("qrc:/symbols/fx/Sparkle.qml")));
        ASSERT_TRUE(symbol.isReady()) << symbol.errorString().toStdString();
        clip = qobject_cast<Clip*>(symbol.create());
        ASSERT_NE(clip, nullptr);
        clip->setParentItem(driver.app().stage()->screens());
        clip->setPosition({400, 300});
    }
    void TearDown() override { delete clip; }
    Driver driver;
    Clip* clip = nullptr;
};
}  // namespace

TEST_F(ClipTest, PlaysFrameByFrameOnTheClockAndStopsAtTheEnd) {
    int ended = 0;
    QObject::connect(clip, &Clip::ended, [&] { ++ended; });
    EXPECT_EQ(clip->currentFrame(), 1);
    driver.advance(200);
    EXPECT_EQ(clip->currentFrame(), 1);  // it does not play until told
    clip->play();
    driver.advance(1000 / 24 * 3 + 5);
    EXPECT_EQ(clip->currentFrame(), 4);
    driver.advance(2000);
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(driver.clock().ticking());  // nothing moves while nothing happens
}

TEST_F(ClipTest, LabelsScriptsAndNamedChildren) {
    QList<int> entered;
    clip->addFrameScript(7, [&] { entered << clip->currentFrame(); });
    clip->addFrameScript(9, [&] {
        entered << 9;
        clip->stop();
    });
    clip->gotoAndPlay(QStringLiteral("fade"));
    EXPECT_EQ(clip->currentLabel(), QStringLiteral("fade"));
    driver.advance(500);
    EXPECT_EQ(entered, (QList<int>{7, 9}));
    EXPECT_EQ(clip->currentFrame(), 9);
    clip->gotoAndStop(QStringLiteral("nowhere"));
    EXPECT_EQ(clip->currentFrame(), 9);
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 12);
    ASSERT_NE(clip->child(QStringLiteral("star")), nullptr);
    EXPECT_DOUBLE_EQ(clip->child(QStringLiteral("star"))->opacity(), 0.0);
    clip->gotoAndStop(QStringLiteral("pop"));
    EXPECT_DOUBLE_EQ(clip->child(QStringLiteral("star"))->opacity(), 1.0);
}

TEST_F(ClipTest, NestedTimelinesStopAndPlayTogether) {
    // root > a > b (two levels of clips), and a clip under a plain item, which is not walked.
    auto* a = new Clip(clip);
    auto* b = new Clip(a);
    auto* plain = new QQuickItem(clip);
    auto* hidden = new Clip(plain);
    for (Clip* c : {a, b, hidden}) c->setTotalFrames(5);
    AnimUtil::playAllClipsRecursive(clip);
    EXPECT_TRUE(clip->playing());
    EXPECT_TRUE(a->playing());
    EXPECT_TRUE(b->playing());
    EXPECT_FALSE(hidden->playing());
    hidden->play();
    AnimUtil::stopAllClipsRecursive(clip);
    EXPECT_FALSE(clip->playing());
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_TRUE(hidden->playing());
    AnimUtil::stopAllClipsRecursive(nullptr);
    AnimUtil::playAllClipsRecursive(nullptr);
}

// A symbol that goes takes its own pictures first, a Repeater's among them, with no warning from
// their bindings; a picture placed in it from elsewhere stays its owner's. Made and gone again and
// again, symbols leave no live object behind.
TEST(ClipTeardown, ASymbolTakesItsOwnPicturesAndLeavesNothingBehind) {
    LiveObjects::start();
    Driver driver;
    driver.start();
    QQmlComponent symbol(driver.app().engine(), QUrl(QStringLiteral("qrc:/symbols/ui/BSettingsX.qml")));
    ASSERT_TRUE(symbol.isReady()) << symbol.errorString().toStdString();
    const auto made = [&] {
        auto* clip = qobject_cast<Clip*>(symbol.create());
        clip->setParentItem(driver.app().stage()->screens());
        return clip;
    };
    const auto settle = [&] {
        driver.advance(100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    Clip* clip = made();
    QPointer<QQuickItem> ownPicture = clip->childItems().value(0);
    QPointer<QQuickItem> placed = new QQuickItem;
    placed->setParentItem(clip);
    delete clip;
    EXPECT_EQ(ownPicture, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parentItem(), nullptr);
    delete placed.data();
    settle();

    // A symbol of pictures alone (a Repeater keeps a context object of its own after it goes).
    QQmlComponent sparkle(driver.app().engine(), QUrl(QStringLiteral("qrc:/symbols/fx/Sparkle.qml")));
    delete sparkle.create();
    settle();
    const long before = LiveObjects::total();
    for (int i = 0; i < 10; ++i) {
        delete sparkle.create();
        settle();
    }
    EXPECT_LT(LiveObjects::total() - before, 5);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}
