// The pay-line markers, the win on the reels, the big win and the free-spin counter, each on the
// application's fake clock.

#include "SlotsFixture.h"

#include "core/records/SlotSymbolDTO.h"
#include "core/records/WinningLineDTO.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "features/slots/views/PayLines.h"
#include "features/slots/views/WinAnimation.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/ParticleEmitter.h"
#include "ui/gpu/kit/SymbolWinAnimation.h"
#include "ui/gpu/kit/VectorShape.h"

#include <gtest/gtest.h>
#include <set>
#include "support/Languages.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Drives the drawing parts of the slot machine one at a time and reads back what they show. The
// shared fixture starts the application and moves its clock forward by exact steps, so the start,
// middle and end of an animation can be checked at chosen milliseconds. Small builders make
// winning lines and symbols from JSON, and a stub grid of cells tallies which symbols a win asks
// to animate. Several expected positions are worked out from the window size set here.
constexpr int kWindowWidth = 630, kWindowHeight = 396;

// Tallies the requests to animate one cell. It never reports itself as animating, so the tally is
// of calls and not of animations that ran.
struct CountingView : IReelSymbolView {
    int plays = 0;
    void playWinAnimation() override { ++plays; }
    bool isAnimating() const override { return false; }
};

// Nine cells indexed by reel first and row second, the same order as the state given to
// WinAnimation. The tallies are not cleared, so a test that plays a separate win takes a fresh
// instance.
struct CountingReels : IReelCells {
    CountingView views[3][3];
    IReelSymbolView* symbolView(int reel, int row) override { return &views[reel][row]; }
    // The cells that played, as "reel:row", reel by reel.
    QStringList played() const {
        // A cell asked twice would read "0:0x2", so comparing the list checks both which cells
        // played and that none played twice. Untouched cells are left out.
        QStringList cells;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                if (views[r][k].plays) cells << QStringLiteral("%1:%2x%3").arg(r).arg(k).arg(views[r][k].plays);
        return cells;
    }
};

// The positions hold one row per reel, left to right: {0, 2, 1} is the top cell, then the bottom
// one, then the middle one. The reward stays at 10 coins because these tests look only at shapes
// and cells.
std::shared_ptr<WinningLineDTO> line(Json positions) {
    return makeDTO<WinningLineDTO>(Json{{"payLine", {{"positions", positions}}}, {"reward", {{"coins", 10}}}});
}

std::shared_ptr<SlotSymbolDTO> symbol(const char* name, bool freeSpin = false) {
    Json s = {{"name", name}, {"imageUrl", "http://pictures/x.png"}};
    // A plain symbol has no effects key at all, so the two kinds differ in the record itself and
    // not just in name.
    if (freeSpin) s["effects"] = Json::array({{{"id", 1}, {"name", "free"}, {"type", 3}, {"value", 2}}});
    return makeDTO<SlotSymbolDTO>(s);
}

// Items made on a test's stack are destroyed before the fixture's driver, so they leave the scene
// while its window still exists.
class SlotsFx : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        driver.advance(100);
    }
    QQuickItem* root() { return driver.window()->contentItem(); }
    Driver driver;
};

TEST_F(SlotsFx, MarkersComeInPairsInTheFixedOrderAndAreReplacedOnEachWrite) {
    PayLines lines(kWindowWidth, kWindowHeight, root());
    // The markers are placed within 376 of the 396. The centre row falls at 376 / 2 = 188, the top
    // one at 66 and the bottom one at 376 - 66 = 310, in the order of the colours below.
    const int h = kWindowHeight - 20;
    lines.setLines(3);
    ASSERT_EQ(lines.markers().size(), 6u);
    const QRgb colours[] = {SlotPayLineConstants::CENTER_PAYLINE_COLOR, SlotPayLineConstants::TOP_PAYLINE_COLOR,
                            SlotPayLineConstants::BOTTOM_PAYLINE_COLOR};
    const double ys[] = {h / 2.0, 66, h - 66.0};
    // Line i has its left marker at index 2i and its right one at 2i + 1, so the third line is at
    // 4 and 5. The numbers shown start at 1.
    for (int i = 0; i < 3; ++i) {
        const PayLineIndicator* left = lines.markers()[size_t(2 * i)];
        const PayLineIndicator* right = lines.markers()[size_t(2 * i + 1)];
        EXPECT_EQ(left->number(), i + 1);
        EXPECT_EQ(right->number(), i + 1);
        EXPECT_EQ(left->colour(), colours[i]);
        EXPECT_EQ(left->position(), QPointF(0, ys[i]));
        EXPECT_EQ(right->position(), QPointF(kWindowWidth - 20, ys[i]));
    }
    // Writing the same count again must not add to the six. Counting the child items as well as
    // the list shows that the old markers have left the scene.
    lines.setLines(3);
    EXPECT_EQ(lines.markers().size(), 6u);
    EXPECT_EQ(lines.childItems().size(), 6);
    lines.setLines(0);
    EXPECT_TRUE(lines.childItems().isEmpty());
    lines.setLines(5);
    // Index 8 is the left marker of the fifth line: 376 - 20 = 356 on the left, rising to 20 on
    // the right.
    EXPECT_EQ(lines.markers()[8]->position(), QPointF(0, h - 20));  // the antidiagonal starts low
    EXPECT_EQ(lines.markers()[9]->position(), QPointF(kWindowWidth - 20, 20));
    lines.setLines(9);  // the table has five shapes
    EXPECT_EQ(lines.markers().size(), 10u);
}

TEST_F(SlotsFx, AWinDrawsItsLinesPulsesTheFrameAndAnimatesEachCellOnce) {
    WinAnimation win(kWindowHeight, root());
    CountingReels reels;
    EXPECT_FALSE(win.isVisible());
    // The unmatched line neither draws nor animates: cell 1:2, which only {0, 2, 1} touches, is
    // absent from the played list below.
    win.play({line({0, 0, 0}), line({1, 1, 1}), line({0, 2, 1})}, reels);
    const auto& drawn = win.lineLayer()->primitives();
    ASSERT_EQ(drawn.size(), 2u);  // the third line has no shape of the five
    EXPECT_EQ(drawn[0].colour, QColor::fromRgb(SlotPayLineConstants::TOP_PAYLINE_COLOR));
    EXPECT_EQ(drawn[0].line.y1(), 78);
    EXPECT_EQ(drawn[1].colour, QColor::fromRgb(SlotPayLineConstants::CENTER_PAYLINE_COLOR));
    // The lines on the reels are centred in the full height, 396 / 2 = 198, and not in the 376
    // that the markers use.
    EXPECT_EQ(drawn[1].line.y1(), kWindowHeight / 2.0);
    EXPECT_EQ(drawn[1].line.x2(), win.frame()->bounds().width() - 14);
    EXPECT_EQ(reels.played(), (QStringList{"0:0x1", "0:1x1", "1:0x1", "1:1x1", "2:0x1", "2:1x1"}));
    EXPECT_TRUE(win.isVisible());
    EXPECT_TRUE(win.frame()->isVisible());

    // 1200 ms is the end of the third half pulse, with the blur swollen. 2450 ms is just past the
    // sixth, 6 x 400 = 2400, so the frame has gone while the lines stay.
    driver.advance(1200);
    EXPECT_GT(win.frame()->blurX(), 1.0);
    driver.advance(1250);
    EXPECT_FALSE(win.frame()->isVisible());  // six halves of 0.4 s
    EXPECT_TRUE(win.isVisible());
    const double glow = win.lineLayer()->blurX();
    driver.advance(200);
    EXPECT_NE(win.lineLayer()->blurX(), glow);  // the lines glow on until the next spin
    win.stop();
    EXPECT_FALSE(win.isVisible());
    EXPECT_FALSE(win.isPulsing());
}

TEST_F(SlotsFx, CrossingLinesMarkTheirSharedCellOnceAndAFreeSpinsOnlyWinShowsNoLine) {
    WinAnimation win(kWindowHeight, root());
    CountingReels reels;
    // The two diagonals meet in the middle at 1:1, so their six positions make five cells.
    win.play({line({0, 1, 2}), line({2, 1, 0})}, reels);
    EXPECT_EQ(reels.played(), (QStringList{"0:0x1", "0:2x1", "1:1x1", "2:0x1", "2:2x1"}));
    win.stop();

    CountingReels freeReels;
    win.setSlotsState({{symbol("Cherry"), symbol("Scatter", true), symbol("Bar")},
                       {symbol("Scatter", true), symbol("Scatter", true), symbol("Bar")},
                       {symbol("Cherry"), symbol("Seven"), symbol("Bar")}});
    // With the last argument true, only cells with the free-spin effect animate: the middle line
    // gives 0:1 and 1:1 but not the Seven at 2:1, and the top line gives only 1:0. The item stays
    // hidden although cells play.
    win.play({line({1, 1, 1}), line({0, 0, 0})}, freeReels, true);
    EXPECT_EQ(freeReels.played(), (QStringList{"0:1x1", "1:0x1", "1:1x1"}));
    EXPECT_FALSE(win.isVisible());
    EXPECT_TRUE(win.lineLayer()->primitives().empty());
}

TEST_F(SlotsFx, TakingTheWinOffTheStageStopsIt) {
    auto* win = new WinAnimation(kWindowHeight, root());
    CountingReels reels;
    win->play({line({1, 1, 1})}, reels);
    // This takes the item out of the scene without destroying it, so its state can still be read,
    // and the test deletes it itself.
    win->setParentItem(nullptr);
    EXPECT_FALSE(win->isVisible());
    EXPECT_FALSE(win->isPulsing());
    delete win;
}

TEST_F(SlotsFx, ASymbolsWinAnimationEndsByItself) {
    QQuickItem symbolItem(root());
    symbolItem.setSize({202, 132});
    // Starting from a scale other than 1 shows that the pulse works from the item's own scale and
    // gives it back at the end.
    symbolItem.setScale(0.75);
    SymbolWinAnimation animation(&symbolItem);
    animation.playWinAnimation();
    EXPECT_TRUE(animation.isAnimating());
    driver.advance(SymbolWinAnimation::DURATION_MS / 4);
    EXPECT_GT(symbolItem.scale(), 0.75);
    animation.playWinAnimation();  // a second win starts it over
    // Had the second call been ignored, the animation would have ended three quarters of the way
    // through this step.
    driver.advance(SymbolWinAnimation::DURATION_MS - 1);
    EXPECT_TRUE(animation.isAnimating());
    driver.advance(1);
    EXPECT_FALSE(animation.isAnimating());
    EXPECT_DOUBLE_EQ(symbolItem.scale(), 0.75);
}

TEST_F(SlotsFx, ABigWinCountsUpAndEndsByItselfAfterItsTime) {
    BigWinAnimation bigWin(root());
    int ends = 0, dropped = 0;
    // The second argument is the length of the show in seconds: 500 + 4499 + 1 ms below make its
    // 5000.
    bigWin.play(12345, 5, [&] { ++ends; });
    EXPECT_TRUE(bigWin.isPlaying());
    bigWin.play(99, 1, [&] { ++dropped; });  // a play while playing is ignored
    EXPECT_TRUE(bigWin.title()->isVisible());
    EXPECT_EQ(bigWin.title()->x(), -800);
    driver.advance(500);
    EXPECT_EQ(bigWin.amountBox()->shownText(), "12,345");
    // By now the title has slid in from the left. An x of minus half its width centres it on the
    // show's origin.
    EXPECT_EQ(bigWin.title()->x(), -bigWin.title()->width() / 2);
    EXPECT_TRUE(bigWin.coinsUnleashed());
    EXPECT_EQ(bigWin.title()->y() + bigWin.title()->height(), -74);
    driver.advance(4499);
    EXPECT_EQ(ends, 0);
    driver.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bigWin.isPlaying());
    EXPECT_FALSE(bigWin.amountBox()->isVisible());
    EXPECT_EQ(bigWin.amountBox()->number(), 0u);
    EXPECT_EQ(bigWin.coinCount(), 0);
    // Six more seconds run past the ends of both plays, so a repeated callback or one from the
    // ignored play would show up here.
    driver.advance(6000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(dropped, 0);
}

// Shown by itself, before any screen hands it a title, the show's title is the bundle's words in the
// title style: heavy gold type on a dark edge, hardly any plain white.
TEST_F(SlotsFx, ABigWinsOwnTitleIsGoldOnADarkEdge) {
    BigWinAnimation bigWin(root());
    bigWin.play(500, 1);
    const QImage title = bigWin.title()->texture().image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(title.isNull());
    qint64 opaque = 0, gold = 0, ink = 0, white = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            const QColor c = QColor::fromRgba(title.pixel(x, y));
            // Soft edge pixels blend into what is behind them, so only nearly solid ones count.
            // In-between shades fall into none of the three tallies.
            if (c.alpha() < 200) continue;
            ++opaque;
            if (c.red() > 220 && c.green() > 140 && c.blue() < 150) ++gold;
            if (c.red() < 40 && c.green() < 60 && c.blue() < 110) ++ink;
            if (c.red() > 235 && c.green() > 235 && c.blue() > 235) ++white;
        }
    // Stops the test before the ratios if there is too little type to measure, which also rules
    // out a division by zero.
    ASSERT_GT(opaque, 1000);
    EXPECT_GT(double(gold) / opaque, 0.3) << "gold type";
    EXPECT_GT(double(ink) / opaque, 0.2) << "a dark edge";
    EXPECT_LT(double(white) / opaque, 0.05) << "not plain white";
    bigWin.stop();
}

TEST_F(SlotsFx, AStoppedBigWinCallsBackAtOnceAndItsTimerNoLongerFires) {
    BigWinAnimation bigWin(root());
    int ends = 0;
    bigWin.stop();  // idle: nothing
    bigWin.play(5000, 5, [&] { ++ends; });
    driver.advance(2000);
    bigWin.stop();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bigWin.title()->isVisible());
    EXPECT_FALSE(bigWin.titleBackground()->isVisible());
    EXPECT_EQ(bigWin.emitter()->particleCount(), 0);
    // The clock reaches 7000 ms here, past the 5000 at which the stopped show would have ended.
    driver.advance(5000);
    EXPECT_EQ(ends, 1);
    // Taking it off the stage stops a play too.
    bigWin.play(5000, 5, [&] { ++ends; });
    driver.advance(300);
    bigWin.setParentItem(nullptr);
    EXPECT_EQ(ends, 2);
}

TEST_F(SlotsFx, CoinsAndStarsStayBoundedAndTheStarsDieOut) {
    BigWinAnimation bigWin(root());
    bigWin.random().reseed(5);
    // Twenty seconds outlast the 12 s loop, so the stars die out because the emitter has finished
    // and not because the show has.
    bigWin.play(800, 20);
    const int maxStars = bigWin.emitter()->config().maxParticles;
    int mostCoins = 0, mostStars = 0;
    for (int t = 0; t < 12000; t += 50) {
        driver.advance(50);
        mostCoins = std::max(mostCoins, bigWin.coinCount());
        mostStars = std::max(mostStars, bigWin.emitter()->particleCount());
        if (t > 0 && t < 1000) {
            // The clock is 50 ms ahead of t here: at t = 50, 100 ms have passed and the limit is
            // 50 / 30 + 2 = 3 coins.
            EXPECT_LE(bigWin.coinCount(), t / 30 + 2);  // at most one new clip a frame
        }
    }
    // The layer filled (recycling starts only at a full layer) and never went past it.
    EXPECT_TRUE(bigWin.recycling());
    EXPECT_LE(mostCoins, BigWinAnimation::NUM_ANIMATIONS);
    EXPECT_GE(mostCoins, BigWinAnimation::NUM_ANIMATIONS - 5);
    EXPECT_GT(bigWin.pooledCoins() + bigWin.coinCount(), 0);
    EXPECT_GT(mostStars, 10);
    EXPECT_LE(mostStars, maxStars);
    // The sweep ends after 1.25 s; the last stars live at most their span and variance.
    EXPECT_EQ(bigWin.emitter()->particleCount(), 0);
    EXPECT_FALSE(bigWin.emitter()->isEmitting());
    bigWin.stop();
    EXPECT_EQ(bigWin.coinCount(), 0);
    EXPECT_GE(bigWin.pooledCoins(), mostCoins) << "every clip waits for the next win";
}

// A prepared show has its parts and clips for a full layer before its first play, which makes hardly
// any of its own: the win's frames do not wait on making them. Its clips come back at its end, and a
// second win alike makes none.
TEST_F(SlotsFx, APreparedBigWinPlaysWithTheClipsItMadeAheadAndKeepsThemForTheNext) {
    BigWinAnimation bigWin(root());
    // The parts are made on demand, by prepare() or by the first play, so title() is null on a new
    // object.
    EXPECT_EQ(bigWin.title(), nullptr);
    bigWin.prepare();
    ASSERT_NE(bigWin.title(), nullptr);
    EXPECT_FALSE(bigWin.title()->isVisible());
    EXPECT_FALSE(bigWin.amountBox()->isVisible());
    const int ahead = bigWin.pooledCoins();
    EXPECT_GE(ahead, BigWinAnimation::NUM_ANIMATIONS);
    int kept = 0;
    for (int win = 0; win < 2; ++win) {
        // The same seed makes the two wins alike, so the second needs no more clips than the first
        // left in the pool.
        bigWin.random().reseed(11);
        bigWin.play(700, 5);
        // Addresses are collected, so a clip that is reused counts once.
        std::set<QQuickItem*> clips;
        for (int t = 0; t < 4800; t += 50) {
            driver.advance(50);
            for (QQuickItem* coin : bigWin.coinLayer()->childItems()) clips.insert(coin);
        }
        EXPECT_GE(int(clips.size()), BigWinAnimation::NUM_ANIMATIONS - 5);
        // 4800 + 300 ms passes the 5 s end. Only then are all clips back, so that the pool's size
        // is the number ever made.
        driver.advance(300);
        EXPECT_FALSE(bigWin.isPlaying());
        EXPECT_EQ(bigWin.coinCount(), 0);
        if (win == 0) {
            kept = bigWin.pooledCoins();
            EXPECT_LE(kept - ahead, BigWinAnimation::NUM_ANIMATIONS / 10) << "clips made while it played";
        } else {
            EXPECT_EQ(bigWin.pooledCoins(), kept) << "the second win makes no clip";
        }
    }
}

TEST_F(SlotsFx, TheBigWinsCoveredAreaHoldsEveryPartThatMoves) {
    BigWinAnimation bigWin(root());
    bigWin.random().reseed(7);
    bigWin.play(900, 5);
    // Parts have their own coordinates, so each rectangle is mapped into the show's before the
    // test. The area is read afresh on each call because it is empty once the show ends.
    auto within = [&](const QQuickItem* part, const QRectF& box) {
        return bigWin.changingArea().contains(part->mapRectToItem(&bigWin, box));
    };
    int seenCoins = 0, seenStars = 0;
    for (int t = 0; t < 4800; t += 100) {
        driver.advance(100);
        EXPECT_TRUE(within(bigWin.title(), bigWin.title()->boundingRect())) << "the title at " << t;
        EXPECT_TRUE(within(bigWin.amountBox(), bigWin.amountBox()->boundingRect())) << "the amount at " << t;
        if (bigWin.emitter()->particleCount() > 0) {
            ++seenStars;
            EXPECT_TRUE(within(bigWin.emitter(), bigWin.emitter()->boundingRect())) << "the stars at " << t;
        }
        for (QQuickItem* coin : bigWin.coinLayer()->childItems()) {
            ++seenCoins;
            EXPECT_TRUE(within(coin, coin->boundingRect())) << "a coin at " << t;
        }
    }
    // These lower bounds keep the loop from passing with nothing checked. They count sightings,
    // not separate coins: 1000 over 48 samples is about 21 coins at a time.
    EXPECT_GT(seenStars, 5);
    EXPECT_GT(seenCoins, 1000);
    driver.advance(300);
    EXPECT_FALSE(bigWin.isPlaying());
    EXPECT_TRUE(bigWin.changingArea().isEmpty());
}

TEST_F(SlotsFx, TheFreeSpinCounterPulsesOncePerNewCount) {
    FreeSpinAnimation counter(root());
    EXPECT_FALSE(counter.isVisible());
    counter.setSpinsAmount(3);
    EXPECT_TRUE(counter.isVisible());
    EXPECT_EQ(counter.textField()->text(), "3 FREE SPINS");
    EXPECT_TRUE(counter.isPulsing());
    EXPECT_NEAR(counter.textField()->x() + counter.textField()->width() / 2, 0, 0.5);
    driver.advance(300);
    EXPECT_GT(counter.scale(), 1.0);
    driver.advance(950);  // 1.2 s and the frame it ends on
    EXPECT_FALSE(counter.isPulsing());
    EXPECT_DOUBLE_EQ(counter.scale(), 1.0);
    EXPECT_DOUBLE_EQ(counter.opacity(), 1.0);
    // The same number is not a new count, so writing it again leaves the finished pulse at rest.
    counter.setSpinsAmount(3);
    EXPECT_FALSE(counter.isPulsing());
    counter.setSpinsAmount(1);
    EXPECT_EQ(counter.textField()->text(), "1 FREE SPIN");
    // A bound narrower than the text shrinks it, still centred; a wide one leaves it whole.
    const double whole = counter.textField()->width();
    counter.setMaxTextWidth(whole / 2);
    // The text shrinks by its scale while width() stays unscaled. A text 200 wide with a bound of
    // 100 gets scale 0.5 and an x of -50, a quarter of its whole width.
    EXPECT_NEAR(counter.textField()->width() * counter.textField()->scale(), whole / 2, 0.01);
    EXPECT_NEAR(counter.textField()->x() + whole / 4, 0, 0.5);
    counter.setMaxTextWidth(whole * 2);
    EXPECT_DOUBLE_EQ(counter.textField()->scale(), 1.0);
    counter.setSpinsAmount(0);
    EXPECT_FALSE(counter.isVisible());
    EXPECT_TRUE(counter.textField()->text().isEmpty());
}

// The count is said as each language says it, Russian with its three forms (21 takes the form of 1).
TEST_F(SlotsFx, TheFreeSpinCountTakesThePluralFormOfItsLanguage) {
    // In Russian the last digit picks the form, except in the teens: 2, 4 and 22 share one, while
    // 11 and 12 go with 5 and 25.
    const caldmere::testing::CountedText cases[] = {
        {"en_US", 1, "1 FREE SPIN"},
        {"en_US", 2, "2 FREE SPINS"},
        {"en_US", 21, "21 FREE SPINS"},
        {"fr_FR", 1, "1 TOUR GRATUIT"},
        {"fr_FR", 3, "3 TOURS GRATUITS"},
        {"pt_BR", 1, "1 GIRO GRÁTIS"},
        {"pt_BR", 5, "5 GIROS GRÁTIS"},
        {"es_ES", 1, "1 TIRADA GRATIS"},
        {"es_ES", 4, "4 TIRADAS GRATIS"},
        {"ru_RU", 1, "1 БЕСПЛАТНОЕ ВРАЩЕНИЕ"},
        {"ru_RU", 2, "2 БЕСПЛАТНЫХ ВРАЩЕНИЯ"},
        {"ru_RU", 4, "4 БЕСПЛАТНЫХ ВРАЩЕНИЯ"},
        {"ru_RU", 5, "5 БЕСПЛАТНЫХ ВРАЩЕНИЙ"},
        {"ru_RU", 11, "11 БЕСПЛАТНЫХ ВРАЩЕНИЙ"},
        {"ru_RU", 12, "12 БЕСПЛАТНЫХ ВРАЩЕНИЙ"},
        {"ru_RU", 21, "21 БЕСПЛАТНОЕ ВРАЩЕНИЕ"},
        {"ru_RU", 22, "22 БЕСПЛАТНЫХ ВРАЩЕНИЯ"},
        {"ru_RU", 25, "25 БЕСПЛАТНЫХ ВРАЩЕНИЙ"},
    };
    FreeSpinAnimation counter(root());
    for (const auto& each : cases) {
        driver.useLocale(QString::fromLatin1(each.locale));
        // Going through 0 clears the text, so each case sets a new count and cannot pass on words
        // left by the one before.
        counter.setSpinsAmount(0);
        counter.setSpinsAmount(each.count);
        EXPECT_EQ(counter.textField()->text(), QString::fromUtf8(each.text)) << each.locale << " " << each.count;
    }
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
