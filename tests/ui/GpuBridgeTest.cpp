// The GPU bridge: the frame-rate rule of accelerating views and the backgrounds shown on the GPU
// layer's background navigator from the bitmap cache.

#include "assets/cache/BitmapCacher.h"
#include "core/config/BuildConstants.h"
#include "platform/Lifecycle.h"
#include "platform/Storage.h"
#include "support/Driver.h"
#include "ui/Stage.h"
#include "ui/gpu/BackgroundScreen.h"
#include "ui/gpu/GpuBackgroundViewComponent.h"
#include "ui/gpu/GpuLayer.h"
#include "ui/gpu/ScreenNavigator.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// An accelerating view opened up for the test: it makes namedSkinFound callable and records the
// visibility switches it is told of.
class SlotScreen : public AbstractGpuProxyComponent {
public:
    using AbstractGpuProxyComponent::AbstractGpuProxyComponent;
    using AbstractGpuProxyComponent::namedSkinFound;
    // One entry for each call of handleVisibilitySwitch, in order, so a repeated call would show
    // as a second entry.
    QList<bool> switches;

protected:
    void handleVisibilitySwitch(bool visible) override { switches << visible; }
};

// Makes the cache's answer handler callable, so that a test can hand the view an answer of its own
// making.
class Background : public GpuBackgroundViewComponent {
public:
    using GpuBackgroundViewComponent::GpuBackgroundViewComponent;
    using GpuBackgroundViewComponent::onCachedBitmapAvailable;
};

// The layer is declared after the driver whose stage it is given, so it goes before the
// application does, even without TearDown.
struct GpuBridge : ::testing::Test {
    Driver driver;
    QTemporaryDir dir;
    std::unique_ptr<GpuLayer> layer;

    void SetUp() override {
        driver.start();
        layer = std::make_unique<GpuLayer>(driver.app().stage());
        // The manifest and the cacher share the driver's clock, so driver.advance moves their time
        // too.
        auto clock = driver.clock().shared_from_this();
        auto storage = std::make_shared<Storage>(dir.path());
        auto cacher = std::make_shared<BitmapCacher>(
            BitmapCacher::Settings{std::make_shared<CachingManifest>(storage, clock, 1), clock, false, false});
        // The same size as the images cache() saves, and twice the 860 by 700 at which a
        // background screen is expected to stand.
        cacher->setStageSize(QSize(1720, 1400));
        BitmapCacher::install(cacher);
    }
    void TearDown() override {
        // The installed cacher is reached through a static instance, so it would stay in place for
        // later tests if it were not taken out here.
        BitmapCacher::install(nullptr);
        layer.reset();
    }
    // Saves a plain picture of full stage size under the name, then lets the clock run on before
    // the test asks for it.
    void cache(const QString& name, QColor color) {
        QImage image(1720, 1400, QImage::Format_ARGB32);
        image.fill(color);
        BitmapCacher::instance()->saveFullScreenAsset(name, std::make_shared<ImageSource>(image), true, {}, 1);
        driver.advance(5);
    }
    int frameRate() { return driver.clock().frameRate(); }
};

}  // namespace

TEST_F(GpuBridge, TheFrameRateIsHeldUpWhileAnAcceleratingViewShows) {
    EXPECT_EQ(frameRate(), 24);
    auto* first = makeComponent<SlotScreen>(driver.app().stage(), QStringLiteral("NoSuchSkin"));
    EXPECT_FALSE(first->namedSkinFound());
    ASSERT_TRUE(first->skin()) << "the plain empty skin stands in";
    EXPECT_FALSE(first->skin()->isVisible());
    // One accelerating view is enough to lift the rate from 24 to 30; a second one adds to the
    // stack but not to the rate.
    EXPECT_EQ(frameRate(), 30);
    auto* second = makeComponent<SlotScreen>(driver.app().stage(), QStringLiteral("NoSuchSkin"));
    EXPECT_EQ(AbstractGpuProxyComponent::frameRateAccelerationStack().size(), 2);

    auto* background = makeComponent<Background>(driver.app().stage(), QStringLiteral("NoSuchSkin"));
    EXPECT_EQ(AbstractGpuProxyComponent::frameRateAccelerationStack().size(), 2) << "backgrounds never accelerate";

    first->setParentItem(nullptr);  // leaving the window takes the skin and the content
    EXPECT_FALSE(first->skin());
    // The second view is still on the stack, so the rate stays at 30 although the first has left.
    EXPECT_EQ(frameRate(), 30);
    delete first;
    second->setGpuVisible(false);
    second->setGpuVisible(false);
    // Hiding what is already hidden reports nothing: two calls, one entry.
    EXPECT_EQ(second->switches, QList<bool>{false});
    delete second;  // gone with its content still added
    // Deleting the last accelerating view must also end its hold on the rate, though it was never
    // taken off the stage first.
    EXPECT_EQ(frameRate(), 24);
    delete background;
    EXPECT_EQ(frameRate(), 24);
}

TEST_F(GpuBridge, BackgroundsComeFromTheCacheAndReplaceEachOther) {
    cache(QStringLiteral("BLobbyBg"), Qt::green);
    cache(QStringLiteral("BRoomBg"), Qt::blue);
    auto* view = makeComponent<Background>(driver.app().stage(), QStringLiteral("NoSuchSkin"));
    // Naming the background asks the cache for it; the answer is waited for by advancing the
    // clock.
    view->setLinkageName(QStringLiteral("BLobbyBg"));
    driver.advance(10);
    ScreenNavigator* navigator = AbstractGpuProxyComponent::backgroundScreenNavigator();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->parentItem(), layer->root());
    EXPECT_EQ(layer->root()->childItems().first(), navigator) << "at the bottom of the layer";
    auto* lobby = qobject_cast<BackgroundScreen*>(navigator->activeScreen());
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->name(), QStringLiteral("BLobbyBg"));
    EXPECT_EQ(lobby->size(), QSizeF(860, 700));
    ASSERT_TRUE(lobby->image());
    // The cached picture is 1720 wide and the screen 860, so it is drawn at 860 / 1720 = 0.5 and
    // fills the width from x = 0.
    EXPECT_DOUBLE_EQ(lobby->image()->scale(), 0.5);
    EXPECT_DOUBLE_EQ(lobby->image()->x(), 0);

    // The same background again makes nothing new.
    const auto again = view->latestRequest();
    view->onCachedBitmapAvailable(again);
    EXPECT_EQ(navigator->activeScreen(), lobby);

    // B replaces A, whose screen goes; back to A makes a new screen from the cache.
    QPointer<BackgroundScreen> gone = lobby;
    view->setLinkageName(QStringLiteral("BRoomBg"));
    driver.advance(10);
    EXPECT_EQ(navigator->activeScreenName(), QStringLiteral("BRoomBg"));
    EXPECT_FALSE(gone);
    EXPECT_EQ(navigator->screenCount(), 1);

    // Retained screens come back without a new image.
    view->retainTextures = true;
    view->setLinkageName(QStringLiteral("BLobbyBg"));
    driver.advance(10);
    QPointer<QQuickItem> retained = navigator->activeScreen();
    view->setLinkageName(QStringLiteral("BRoomBg"));
    driver.advance(10);
    view->setLinkageName(QStringLiteral("BLobbyBg"));
    driver.advance(10);
    EXPECT_EQ(navigator->activeScreen(), retained.data());
    delete view;
    EXPECT_TRUE(navigator->activeScreen()) << "the background stays after its view";
}

TEST_F(GpuBridge, LateWrongOrEmptyAnswersAreIgnoredAndInactiveOnesWait) {
    cache(QStringLiteral("BLobbyBg"), Qt::green);
    cache(QStringLiteral("BRoomBg"), Qt::blue);
    auto* view = makeComponent<Background>(driver.app().stage(), QStringLiteral("NoSuchSkin"));
    view->setLinkageName(QStringLiteral("BLobbyBg"));
    // No time passes between the two names, so the lobby's answer, if it comes, no longer matches
    // what the view wants. One screen, the room's, must be all there is.
    view->setLinkageName(QStringLiteral("BRoomBg"));  // before the first answer
    driver.advance(10);
    ScreenNavigator* navigator = AbstractGpuProxyComponent::backgroundScreenNavigator();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->activeScreenName(), QStringLiteral("BRoomBg"));
    EXPECT_EQ(navigator->screenCount(), 1);

    // An answer with the right name but no bitmap set must leave the shown background alone.
    auto empty = std::make_shared<CachingRequest>();
    empty->assetName = QStringLiteral("BRoomBg");
    view->onCachedBitmapAvailable(empty);
    EXPECT_EQ(navigator->activeScreenName(), QStringLiteral("BRoomBg"));

    auto lifecycle = driver.app().context().injector().get<Lifecycle>();
    lifecycle->deactivate();
    view->setLinkageName(QStringLiteral("BLobbyBg"));
    driver.advance(10);
    EXPECT_EQ(navigator->activeScreenName(), QStringLiteral("BRoomBg")) << "no image while in the background";
    lifecycle->activate();
    // The change asked for while inactive is kept and shown by activate itself, with no further
    // advance of the clock.
    EXPECT_EQ(navigator->activeScreenName(), QStringLiteral("BLobbyBg"));
    delete view;
}

// The build switch decides whether the display has a GPU-drawn layer at all.
TEST(GpuDisplaySwitch, TheStageMakesItsGpuLayerOnlyInABuildThatDrawsOnIt) {
    for (const bool enabled : {true, false}) {
        auto switches = BuildSwitches::shipped();
        switches.features.gpuDisplayEnabled = enabled;
        // Must be in place before the driver starts the application. Declared ahead of the driver,
        // it also outlasts it in each round.
        BuildSwitches::Override build(switches);
        Driver driver;
        driver.start();
        driver.advance(100);
        GpuLayer* layer = GpuLayer::current();
        EXPECT_EQ(layer != nullptr, enabled) << enabled;
        if (layer) {
            EXPECT_EQ(layer->window(), driver.app().stage()->window()) << "the stage's own layer";
        }
        EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    }
}
