// The squares of a card as the player sees them: what each kind of square shows and takes, the
// pops after a valid daub, the daub-alert blink, on the tablet's squares and the phone's.

#include "CardsFixture.h"

#include "app/BenchNodes.h"
#include "core/records/PowerupDTO.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/CardSquares.h"

#include "ui/SymbolVisualElement.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QtMath>

namespace caldmere::testing {
namespace {

class CellRenderer : public ::testing::TestWithParam<FormFactor> {
protected:
    CellRenderer() : driver(GetParam()) {
        driver.start();
        cards = std::make_unique<Cards>(driver, 1);
        enterRoom(driver.app().context().injector(), Json{{"id", 101}, {"xpPerDaub", 10}, {"coinSlotLow", 5}});
        cards->deal(dealOf(1, QStringLiteral("r1")));
    }
    CardNumberItemRenderer* square(qint32 number) { return cards->views[0]->getItemRenderer(cards->cell(0, number)); }
    // The texts a square pops over the next three seconds, in order.
    QStringList pops(CardNumberItemRenderer* renderer) {
        QStringList seen;
        for (int step = 0; step < 150; ++step) {
            if (renderer->popOpacity() > 0 && (seen.isEmpty() || seen.last() != renderer->popText()))
                seen << renderer->popText();
            driver.advance(20);
        }
        return seen;
    }
    bool phone() const { return GetParam() == FormFactor::Phone; }
    static int itemsUnder(QQuickItem* item) {
        int count = 1;
        for (QQuickItem* child : item->childItems()) count += itemsUnder(child);
        return count;
    }

    Driver driver;
    std::unique_ptr<Cards> cards;
};

TEST_P(CellRenderer, EachKindOfSquareShowsAndTakesWhatItShould) {
    auto* centre = square(-1);
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->showCircle());
    EXPECT_FALSE(centre->numberVisible());
    EXPECT_FALSE(centre->tapEnabled());

    // An early daub looks like a valid one but still takes the tap that removes it.
    cards->press(0, 9);
    auto* early = square(9);
    EXPECT_TRUE(early->showCircle());
    EXPECT_EQ(early->textColor(), CardNumberItemRenderer::DAUBED_COLOR);
    EXPECT_TRUE(early->tapEnabled());
    cards->call(5);
    cards->press(0, 5);
    EXPECT_FALSE(square(5)->tapEnabled());

    // The same record again redraws nothing.
    auto* plain = square(13);
    plain->playDaubAlert();
    plain->setCardNumberVO(cards->cell(0, 13));
    EXPECT_TRUE(plain->alertVisible());
    // A daub ends the blink at once.
    cards->press(0, 13);
    EXPECT_FALSE(plain->alertVisible());
    EXPECT_EQ(plain->fadeCounter(), 0);
}

TEST_P(CellRenderer, AValidDaubPopsItsExperienceThenItsCoins) {
    CardComponent* card = cards->views[0];
    card->applyPowerUp(PowerupDTO::COIN_SQUARE, Json{{"13", "1"}, {"2", "3"}});
    cards->call(13);
    cards->press(0, 13);
    EXPECT_EQ(pops(square(13)), (QStringList{"+10XP", "+1 Coin"}));
    // Between pops the label waits, hidden; on a phone a little higher.
    EXPECT_EQ(square(13)->popOpacity(), 0);
    EXPECT_EQ(square(13)->popY(), phone() ? -10 : 0);
    cards->call(2);
    cards->press(0, 2);
    EXPECT_EQ(pops(square(2)), (QStringList{"+10XP", "+3 Coins"}));

    // A square that earns no experience pops nothing, not even its chest.
    card->applyPowerUp(PowerupDTO::TREASURE_SQUARE, Json{6});
    cards->cell(0, 6)->setXp(0);
    cards->call(6);
    cards->press(0, 6);
    EXPECT_TRUE(pops(square(6)).isEmpty());
    // The chest rests on frame 50 on phones and 60 elsewhere.
    EXPECT_EQ(square(6)->powerupFrame(), phone() ? 50 : 60);
}

// A pop waiting behind another when the language changes shows in the new language.
TEST_P(CellRenderer, APopQueuedBeforeAChangeOfLanguageShowsInTheNewOne) {
    cards->views[0]->applyPowerUp(PowerupDTO::COIN_SQUARE, Json{{"13", "3"}});
    cards->call(13);
    cards->press(0, 13);
    driver.advance(20);
    ASSERT_EQ(square(13)->popText(), QStringLiteral("+10XP"));
    driver.useLocale(QStringLiteral("fr_FR"));
    const QStringList rest = pops(square(13));
    EXPECT_FALSE(rest.isEmpty());
    EXPECT_EQ(rest.isEmpty() ? QString() : rest.last(), QStringLiteral("+3 pièces")) << rest.join(u'|').toStdString();
    driver.useLocale(QStringLiteral("en_US"));
}

// The card paints the faces of its squares as one picture, each square a light item of its own for
// the taps; the picture follows what the squares show.
TEST_P(CellRenderer, ACardIsFewItemsAndItsPictureFollowsTheDaubs) {
    // Its squares alone were eighteen items each.
    EXPECT_LT(itemsUnder(cards->views[0]), 100);
    // A daub shows on the screen at once: the ball covers the cream beside the number.
    const auto beside = [&](qint32 number) {
        const QPoint at = square(number)->mapToScene(QPointF(14, 40)).toPoint();
        return driver.window()->grabWindow().pixelColor(at);
    };
    const QColor cream = beside(9);
    cards->call(9);
    cards->press(0, 9);
    driver.advance(20);
    const QColor ball = beside(9);
    EXPECT_GT(std::abs(cream.lightness() - ball.lightness()), 60)
        << cream.name().toStdString() << " " << ball.name().toStdString();
}

// A daub paints its own square's pixels of the card's picture again, not the 25 faces, and leaves
// the picture as a whole repaint would, pixel for pixel, at a scale that cuts squares mid-pixel too.
TEST_P(CellRenderer, ADaubRepaintsItsOwnSquareAndThePictureIsAsIfPaintedWhole) {
    CardComponent* card = cards->views[0];
    card->setScale(0.737);
    driver.advance(20);
    CardSquares* faces = square(9)->faces();
    ASSERT_NE(faces, nullptr);
    ASSERT_FALSE(faces->picture().isNull());
    const QRect whole = faces->picture().rect();
    for (qint32 number : {9, 5}) {
        cards->call(number);
        cards->press(0, number);
        driver.advance(20);
        const QRect painted = faces->lastPainted();
        const QRectF shown = square(number)->mapRectToScene(QRectF(0, 0, 80, 80));
        // One square's pixels and the edge it shares with its neighbours, where the whole was painted.
        EXPECT_LE(painted.width(), qCeil(shown.width()) + 1) << number;
        EXPECT_LE(painted.height(), qCeil(shown.height()) + 1) << number;
        const QImage part = faces->picture().copy();
        faces->refresh();
        driver.advance(20);
        EXPECT_EQ(faces->lastPainted(), whole);
        EXPECT_TRUE(faces->picture() == part) << number;
    }
    // The daub-alert blink repaints its square alone at each step.
    square(13)->playDaubAlert();
    driver.advance(120);
    EXPECT_LT(faces->lastPainted().width(), whole.width() / 3);
}

// A square that changes is drawn again on the screen over its own pixels (the card's rectangle was
// drawn again whole for it), and the screen then shows what it shows with the card's picture painted
// whole, and that picture laid 1:1 on the screen's pixels over what lies under it (a picture laid a
// pixel off, or cut where the screen's pixels are not, reads otherwise): on the layout's scale and an
// odd one, the card standing between pixels.
TEST_P(CellRenderer, AChangedSquareIsDrawnOverItsOwnPixelsAndLooksAsTheCardPaintedWhole) {
    QQuickWindow* window = driver.window();
    CardComponent* card = cards->views[0];
    CardSquares* faces = square(9)->faces();
    ASSERT_NE(faces, nullptr);
    const double ratio = window->devicePixelRatio();
    const auto screen = [&] {
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // What the renderer drew again in the frames since the count was cleared, in pixels.
    qint64 drawnSince = 0;
    QObject counter;
    QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [&] {
        for (const QRect& each : drawnInLastFrame(window)) drawnSince += qint64(each.width()) * each.height();
    });
    const QPointF place = card->position();
    for (double scale : {CardComponent::scaleSmall(), 0.737}) {
        card->setScale(scale);
        card->setPosition(place + QPointF(0.37, 0.61));
        faces->refresh();
        driver.advance(200);
        const QRectF units = faces->mapRectToScene(QRectF(0, 0, faces->width(), faces->height()));
        const QRectF shown(units.topLeft() * ratio, units.size() * ratio);
        const QRect area = shown.toAlignedRect();
        const auto expectAsPaintedWhole = [&](const char* what) {
            const QImage seen = screen().copy(area);
            // The card's picture painted whole, its node new: the renderer draws the card again.
            faces->refresh();
            driver.advance(0);
            EXPECT_TRUE(seen == screen().copy(area)) << what << " at " << scale;
            // And that picture laid 1:1 over what lies under it.
            faces->setOpacity(0);
            QImage laid = window->grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            faces->setOpacity(1);
            driver.advance(0);
            QPainter painter(&laid);
            painter.drawImage(QPoint(int(std::floor(shown.left())), int(std::floor(shown.top()))), faces->picture());
            painter.end();
            EXPECT_TRUE(seen == laid.convertToFormat(QImage::Format_RGB32).copy(area)) << what << " at " << scale;
        };
        // A change draws the square's pixels again (and the last changed square's), not the card's.
        const QRectF one = square(27)->mapRectToScene(QRectF(0, 0, 80, 80));
        const qint64 oneSquare = qint64(qCeil(one.width() * ratio) + 2) * (qCeil(one.height() * ratio) + 2);
        // Early daubs (no pops), one taken back, then the daub-alert blink's steps.
        for (qint32 number : {27, 52, 27}) {
            drawnSince = 0;
            cards->press(0, number);
            driver.advance(20);
            const qint64 pixels = drawnSince;
            EXPECT_GT(pixels, 0) << number;
            EXPECT_LE(pixels, 2 * oneSquare) << number << " at " << scale << ": " << pixels << " of the card's "
                                             << qint64(area.width()) * area.height();
            expectAsPaintedWhole("a daub");
        }
        square(66)->playDaubAlert();
        for (int step = 0; step < 3; ++step) {
            drawnSince = 0;
            driver.advance(80);
            EXPECT_GT(drawnSince, 0) << "the blink at " << scale;
            EXPECT_LE(drawnSince, 2 * oneSquare) << "the blink at " << scale;
            expectAsPaintedWhole("the blink");
        }
        square(66)->stopDaubAlert();
        cards->press(0, 52);
        driver.advance(20);
    }
}

// What a square shows is drawn in the frame after the change, and that frame asks for no other: a
// frame that draws nothing new still walks the whole window, and a pop rising asked for two a step.
TEST_P(CellRenderer, ADaubAndItsRisingPopDrawOneFrameForEachStep) {
    cards->call(9);
    EXPECT_EQ(driver.framesDrawnBy([&] { cards->press(0, 9); }), 1);
    driver.advance(300);
    ASSERT_GT(square(9)->popOpacity(), 0);
    EXPECT_EQ(driver.framesDrawnBy([&] { driver.clock().advance(1000 / driver.clock().frameRate()); }), 1);
}

// A pop is drawn on the screen at every step of its fade and rise, not only as it starts: each step
// shows something over the square that the screen lacks once the pop is gone.
TEST_P(CellRenderer, ARisingPopShowsOnTheScreenAtEachStep) {
    QQuickWindow* window = driver.window();
    CardNumberItemRenderer* rising = square(9);
    const QRectF units = rising->mapRectToScene(QRectF(0, -50, 80, 110));
    const double ratio = window->devicePixelRatio();
    const QRect area = QRectF(units.topLeft() * ratio, units.size() * ratio).toAlignedRect();
    cards->call(9);
    cards->press(0, 9);
    std::vector<QImage> steps;
    for (int step = 0; step < 20; ++step) {
        driver.advance(1000 / driver.clock().frameRate());
        if (rising->popOpacity() > 0.5) steps.push_back(window->grabWindow().copy(area));
    }
    driver.advance(3000);
    ASSERT_EQ(rising->popOpacity(), 0);
    const QImage gone = window->grabWindow().copy(area);
    ASSERT_GE(steps.size(), 8u);
    for (size_t step = 0; step < steps.size(); ++step) EXPECT_FALSE(steps[step] == gone) << step;
}

// The window looks for what a press reaches through every shown, enabled item, mapping the point into
// each: on a card, its picture is the one input area and finds the square under the point, and what
// the card only shows (the card's art, its letters, the squares) stays out of that search.
TEST_P(CellRenderer, APressReachesTheSquareUnderItThroughTheCardsOneInputArea) {
    const std::function<int(QQuickItem*)> searched = [&](QQuickItem* item) {
        if (!item->isVisible() || !item->isEnabled()) return 0;
        int count = 1;
        for (QQuickItem* child : item->childItems()) count += searched(child);
        return count;
    };
    // Each of the 25 squares was one before, and the art and letters 27 more.
    EXPECT_LT(searched(cards->views[0]), 25);
    const auto tap = [&](qint32 number) { driver.tapAt(square(number)->mapToScene(QPointF(40, 40))); };
    cards->call(5);
    tap(5);
    EXPECT_TRUE(cards->cell(0, 5)->daubed());
    EXPECT_TRUE(cards->cell(0, 5)->validDaub());
    EXPECT_FALSE(square(5)->tapEnabled());
    // An uncalled number is its own square: an early daub, and no other square daubed.
    tap(9);
    EXPECT_TRUE(cards->cell(0, 9)->daubed());
    EXPECT_FALSE(cards->cell(0, 9)->validDaub());
    EXPECT_FALSE(cards->cell(0, 13)->daubed());
}

// A power-up's symbol is an element of the square that carries one, and of no other.
TEST_P(CellRenderer, APowerUpSymbolComesOnlyToItsSquare) {
    CardComponent* card = cards->views[0];
    card->applyPowerUp(PowerupDTO::INSTANT_WIN, Json::array({13}));
    ASSERT_NE(square(13)->powerupElement(), nullptr);
    EXPECT_EQ(square(13)->powerupElement()->objectName(), QStringLiteral("BPowerupInstaWin"));
    EXPECT_EQ(square(13)->powerupElement()->linkageName(), QStringLiteral("BPowerupInstaWinAnimation"));
    EXPECT_EQ(square(9)->powerupElement(), nullptr);
    // A new deal takes it away.
    cards->deal(dealOf(1, QStringLiteral("r2")));
    EXPECT_EQ(square(13) ? square(13)->powerupElement() : nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothFormFactors, CellRenderer, ::testing::Values(FormFactor::Tablet, FormFactor::Phone));

}  // namespace
}  // namespace caldmere::testing
