// The ball strip and the history board on the running application: calls as the room's channel
// makes them, the slide on the fake clock's frames, the clears, and the board's markers.

#include "CardsFixture.h"
#include "core/contracts/IGameRulesModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/StatusDTO.h"
#include "features/cards/views/HistoryComponent.h"
#include "features/cards/views/NumberScrollComponent.h"
#include "support/LiveObjects.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QQmlComponent>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The room's time between numbers, the one rule the strip reads.
struct RulesFake : AbstractModel, IGameRulesModel {
    QString updateEventConstant() const override { return QStringLiteral("ModelUpdateEvent::rulesFake"); }
    qint32 timeBetweenNumbers() const override { return seconds; }
    qint32 daubsToActivatePowerUp() const override { return 3; }
    qint32 cooldown() const override { return 30; }
    std::shared_ptr<PowerupVO> getPowerUpForDisplay() override { return nullptr; }
    void consumePowerUp(const std::shared_ptr<PowerupVO>&) override {}
    qint32 seconds = 5;
};

// A strip and a board placed above the card table, as a game skin would place them.
struct Room {
    explicit Room(Driver& driver) : driver(driver), cards(driver, 0) {
        driver.app().context().injector().mapValue<IGameRulesModel>(rules);
        QQuickItem* top = driver.window()->contentItem();
        strip = makeComponent<NumberScrollComponent>(top, QStringLiteral("NumberScrollSkin"));
        strip->setObjectName(QStringLiteral("numberScroll"));
        strip->setZ(1001);
        strip->setPosition(AbstractSkinnableComponent::isPhone() ? QPointF(120, 10) : QPointF(150, 40));
        board = makeComponent<HistoryComponent>(top, QStringLiteral("HistorySkin"));
        board->setObjectName(QStringLiteral("historyBoard"));
        board->setZ(1001);
        board->setPosition(AbstractSkinnableComponent::isPhone() ? QPointF(10, 10) : QPointF(20, 130));
        driver.advance(1000);
    }
    void call(qint32 number) { cards.call(number); }
    void batch(const std::vector<qint32>& numbers) {
        Json list = Json::array();
        for (qint32 n : numbers) list.push_back(n);
        driver.app().context().bus().dispatchNew<AMQPEvent>(
            AMQPEvent::GAME_NUMBER_CALLED,
            makeDTO<GameNumberCalledDTO>(Json{{"roundId", "r1"}, {"type", 10}, {"batch", list}}));
    }
    void status(const char* state) {
        driver.app().context().bus().dispatchNew<AMQPEvent>(
            AMQPEvent::GAME_STATUS, makeDTO<StatusDTO>(Json{{"round", {{"id", "r1"}, {"state", state}}}}));
    }
    std::vector<int> shown() const {
        std::vector<int> numbers;
        for (NumberBall* ball : strip->strip()) numbers.push_back(ball->num());
        return numbers;
    }
    // Frames until the strip stands still again.
    int framesToStop() {
        int frames = 0;
        while (!strip->isStopped() && frames < 500) {
            driver.advance(1000 / driver.clock().frameRate());
            ++frames;
        }
        return frames;
    }

    Driver& driver;
    Cards cards;
    std::shared_ptr<RulesFake> rules = std::make_shared<RulesFake>();
    NumberScrollComponent* strip = nullptr;
    HistoryComponent* board = nullptr;
};

// Runs a check on each layout, in a room of its own.
template <class Check>
void inARoomOnEachLayout(Check check) {
    for (FormFactor layout : {FormFactor::Tablet, FormFactor::Phone}) {
        Driver driver(layout);
        driver.start();
        Room room(driver);
        check(layout, layout == FormFactor::Phone ? "phone" : "tablet", driver, room);
    }
}

TEST(BallStrip, TenCallsKeepTheNineNewestWithTheNewestAtTheLeft) {
    Driver driver;
    driver.start();
    Room room(driver);
    EXPECT_EQ(NumberScrollComponent::instance(), room.strip);
    for (qint32 n : {3, 17, 33, 48, 61, 5, 22, 40, 55, 70}) {
        room.call(n);
        driver.advance(1500);
    }
    EXPECT_EQ(room.shown(), (std::vector<int>{70, 55, 40, 22, 5, 61, 48, 33, 17}));
    EXPECT_EQ(room.strip->ball(3), nullptr) << "the eldest has left the strip";
    EXPECT_TRUE(room.strip->isStopped());
    for (size_t i = 0; i < room.strip->strip().size(); ++i)
        EXPECT_EQ(room.strip->strip()[i]->x(), double((i + 1) * 60)) << i;
    EXPECT_EQ(room.strip->part(QStringLiteral("target"))->x(), 0.0);
    EXPECT_EQ(room.strip->getSkinWidth(), 480);
    EXPECT_EQ(room.strip->getMaskXOffset(), 32.0);
    EXPECT_EQ(room.strip->getHorizontalMargin(), 30.0);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The strip makes the nine balls of a full strip before the first call, so that no call's frame
// makes one, and a ball that leaves it comes back with the next number: a whole round of calls, and
// the next round, keep those nine.
TEST(BallStrip, AWholeRoundOfCallsIsShownWithTheNineBallsOfAFullStrip) {
    Driver driver;
    driver.start();
    Room room(driver);
    const auto made = [&] { return room.strip->findChildren<NumberBall*>().size(); };
    EXPECT_EQ(made(), 9) << "made before the first call";
    for (int round = 0; round < 2; ++round) {
        for (qint32 n = 1; n <= 75; ++n) {
            room.call((n * 7 + round) % 75 + 1);
            room.framesToStop();
        }
        driver.advance(100);
        const std::vector<int> shown = room.shown();
        ASSERT_EQ(shown.size(), 9u);
        for (size_t i = 0; i < shown.size(); ++i) {
            NumberBall* ball = room.strip->strip()[i];
            EXPECT_EQ(room.strip->ball(shown[i]), ball);
            EXPECT_EQ(ball->letter(), NumberBall::letterFromNumber(shown[i]));
            EXPECT_EQ(ball->ballImage(), room.strip->letterBall()->bitmap(ball->letter())) << shown[i];
            EXPECT_EQ(ball->part(QStringLiteral("number"))->property("text").toString(), QString::number(shown[i]));
            EXPECT_EQ(ball->x(), double((i + 1) * 60));
            EXPECT_TRUE(ball->isVisible());
        }
        EXPECT_EQ(made(), 9) << "round " << round;
        driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::END);
    }
}

TEST(BallStrip, PhonesSpaceTheBallsWider) {
    Driver driver(FormFactor::Phone);
    driver.start();
    Room room(driver);
    EXPECT_EQ(room.strip->maxSlide(), 64);
    EXPECT_EQ(room.strip->getSkinWidth(), 512);
    EXPECT_EQ(room.strip->getMaskXOffset(), 34.0);
    EXPECT_EQ(room.strip->getHorizontalMargin(), 32.0);
}

TEST(BallStrip, EachColumnHasItsLetterAndItsColouredBall) {
    EXPECT_EQ(NumberBall::letterFromNumber(1), "B");
    EXPECT_EQ(NumberBall::letterFromNumber(15), "B");
    EXPECT_EQ(NumberBall::letterFromNumber(16), "I");
    EXPECT_EQ(NumberBall::letterFromNumber(75), "O");
    Driver driver;
    driver.start();
    Room room(driver);
    ASSERT_TRUE(room.strip->letterBall()->rendered());
    // The ring of each ball, a few pixels in from the edge on the middle line.
    const struct {
        int number;
        const char* letter;
        QColor colour;
    } table[] = {{12, "B", QColor(0x3F9731)},
                 {27, "I", QColor(0xF32948)},
                 {44, "N", QColor(0x4A84D3)},
                 {59, "G", QColor(0xF65122)},
                 {70, "O", QColor(0xD03CCD)}};
    for (const auto& row : table) room.call(row.number);
    for (const auto& row : table) {
        NumberBall* ball = room.strip->ball(row.number);
        ASSERT_NE(ball, nullptr) << row.number;
        EXPECT_EQ(ball->letter(), row.letter);
        const QImage& picture = ball->ballImage();
        ASSERT_FALSE(picture.isNull()) << row.number;
        const QColor ring = picture.pixelColor(picture.width() / 2, picture.height() * 12 / 100);
        EXPECT_NEAR(ring.hueF(), row.colour.hueF(), 0.05) << row.number;
        EXPECT_EQ(ball->ballImage(), room.strip->letterBall()->bitmap(row.letter)) << "one picture per column";
    }
}

// Each drawing of the balls, at a new scale or in a drawing that a later one overtook, lets go of
// the symbols it drew: drawing them again and again leaves no live object behind.
TEST(BallStrip, DrawingTheBallsAgainLeavesNoSymbolBehind) {
    LiveObjects::start();
    Driver driver;
    driver.start();
    Room room(driver);
    LetterBall& balls = *room.strip->letterBall();
    ASSERT_TRUE(balls.rendered());
    const auto drawAt = [&](double scale) {
        balls.resetBitmapCache(scale);
        driver.advance(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    drawAt(1.5);
    const long before = LiveObjects::total();
    for (int i = 0; i < 4; ++i) {
        drawAt(1.1 + i * 0.1);
        ASSERT_TRUE(balls.rendered());
        ASSERT_EQ(balls.scaleInversion(), 1 / (1.1 + i * 0.1));
    }
    // A drawing overtaken by the next before its pictures came.
    balls.resetBitmapCache(2.0);
    drawAt(1.5);
    EXPECT_LT(LiveObjects::total() - before, 20);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST(BallStrip, ASlideSpeedsUpAndTakesAboutOneSecondAtTheDefaultSpeed) {
    Driver driver;
    driver.start();
    Room room(driver);
    room.call(9);
    EXPECT_EQ(room.strip->state(), NumberScrollComponent::SLIDING);
    const int frames = room.framesToStop();
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 29);
    // A room that calls every 8 s slides faster.
    room.rules->seconds = 8;
    EXPECT_EQ(room.strip->slideSpeed(), 8);
    room.call(23);
    EXPECT_LT(room.framesToStop(), frames);
    // A second call of a ball already in the strip does not slide.
    room.cards.called->reset();
    room.call(9);
    EXPECT_TRUE(room.strip->isStopped());
}

// The balls' drawings meet edge to edge along the row, on both layouts, still and mid-slide: what
// a slide repaints is then one band along the strip, where slivers between the balls would split
// it into a piece for each ball, and every picture under it (the tray, the room behind) would be
// drawn piece by piece, on the renderer's helper threads, every frame of the slide.
TEST(BallStrip, TheBallsOfTheRowMeetEdgeToEdgeSoASlideRepaintsOneBand) {
    inARoomOnEachLayout([&](FormFactor layout, const char* name, Driver& driver, Room& room) {
        const auto expectOneBand = [&](const char* when) {
            const auto& balls = room.strip->strip();
            ASSERT_GE(balls.size(), 2u) << name;
            for (size_t i = 0; i + 1 < balls.size(); ++i) {
                QQuickItem* left = balls[i]->part(QStringLiteral("ballImage"));
                QQuickItem* right = balls[i + 1]->part(QStringLiteral("ballImage"));
                ASSERT_TRUE(left && right) << name;
                // The drawing is the cached item that holds the ball's picture and number.
                const QRectF a = left->parentItem()->mapRectToScene(left->parentItem()->boundingRect());
                const QRectF b = right->parentItem()->mapRectToScene(right->parentItem()->boundingRect());
                EXPECT_LE(b.left(), a.right() + 1e-6) << name << " " << when << ": a gap after ball " << i;
                EXPECT_DOUBLE_EQ(a.top(), b.top()) << name << " " << when;
                EXPECT_DOUBLE_EQ(a.height(), b.height()) << name << " " << when;
            }
        };
        for (qint32 n : {3, 17, 33, 48, 61}) {
            room.call(n);
            driver.advance(1500);
        }
        expectOneBand("still");
        room.call(70);
        driver.advance(250);
        ASSERT_EQ(room.strip->state(), NumberScrollComponent::SLIDING) << name;
        expectOneBand("sliding");
        // The balls themselves are as big as they were, each centred on its place.
        QQuickItem* picture = room.strip->ball(70)->part(QStringLiteral("ballImage"));
        EXPECT_EQ(picture->width(), layout == FormFactor::Phone ? 56.0 : 52.0) << name;
        EXPECT_NEAR(picture->mapToItem(room.strip->ball(70), QPointF(picture->width() / 2, 0)).x(), 0.0, 1e-9) << name;
    });
}

// A call, and each step of its slide, is drawn in the frame after it, and that frame asks for no
// other: a frame that draws nothing new still walks the whole window. Both layouts.
TEST(BallStrip, ACallIsDrawnInOneFrame) {
    inARoomOnEachLayout([&](FormFactor, const char* name, Driver& driver, Room& room) {
        const int step = 1000 / driver.clock().frameRate();
        for (qint32 n : {3, 17, 33, 48, 61, 5, 22, 40, 55, 70, 12}) {
            EXPECT_EQ(driver.framesDrawnBy([&] { room.call(n); }), 1) << name << " " << n;
            EXPECT_LE(driver.framesDrawnBy([&] { driver.clock().advance(step); }), 1) << name << " " << n << " sliding";
            room.framesToStop();
        }
    });
}

// Each ball's face looks on the screen as a cached layer over its parts drew it, pixel for pixel: at
// the strip's own scale and smaller ones with the strip between whole pixels, at rest and sliding,
// the balls at the window's edges cut by it. Both layouts.
TEST(BallStrip, EachFaceLooksAsALayerOverItsPartsDrewIt) {
    inARoomOnEachLayout([&](FormFactor, const char* name, Driver& driver, Room& room) {
        for (qint32 n : {9, 27, 41, 59, 66, 12, 30, 44, 62, 5}) {
            room.call(n);
            driver.advance(1500);
        }
        QQmlComponent component(driver.app().engine());
        component.setData("import QtQuick\nItem { layer.enabled: true }", QUrl());
        QQuickWindow* window = driver.window();
        // The window's picture as taken for the shots, beside what the last frame put on the screen.
        const auto screen = [&](const QRect& area) {
            driver.advance(0);
            const QImage grabbed = window->grabWindow().convertToFormat(QImage::Format_RGB32).copy(area);
            const QImage shown = window->screen()
                                     ->grabWindow(window->winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32)
                                     .copy(area);
            QImage both(area.width(), area.height() * 2, QImage::Format_RGB32);
            QPainter painter(&both);
            painter.drawImage(0, 0, grabbed);
            painter.drawImage(0, area.height(), shown);
            return both;
        };
        // The screen with each face's parts moved into a layer in the face's place, and back.
        const auto throughLayers = [&](const QRect& area) {
            std::vector<std::pair<QQuickItem*, QQuickItem*>> moved;
            for (NumberBall* ball : room.strip->strip()) {
                QQuickItem* face = ball->part(QStringLiteral("ballImage"))->parentItem();
                auto* layer = qobject_cast<QQuickItem*>(component.create());
                layer->setParentItem(face->parentItem());
                layer->setPosition(face->position());
                layer->setSize(face->size());
                for (QQuickItem* part : face->childItems()) {
                    part->setParentItem(layer);
                    part->setVisible(true);
                }
                face->setVisible(false);
                moved.emplace_back(face, layer);
            }
            const QImage seen = screen(area);
            for (auto [face, layer] : moved) {
                for (QQuickItem* part : layer->childItems()) part->setParentItem(face);
                face->setVisible(true);
                delete layer;
            }
            return seen;
        };
        const auto expectAsLayers = [&](const std::string& when) {
            const QRect area =
                room.strip->mapRectToScene(room.strip->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
            const QImage faces = screen(area), layers = throughLayers(area);
            ASSERT_EQ(faces.size(), layers.size());
            int differing = 0;
            QRect where;
            for (int y = 0; y < faces.height(); ++y)
                for (int x = 0; x < faces.width(); ++x)
                    if (faces.pixel(x, y) != layers.pixel(x, y)) {
                        ++differing;
                        where |= QRect(x, y, 1, 1);
                    }
            EXPECT_EQ(differing, 0) << name << " " << when << ": in " << where.x() << "," << where.y() << " "
                                    << where.width() << "x" << where.height();
        };
        const QPointF place = room.strip->position();
        for (double scale : {1.0, 40.0 / 52, 0.737}) {
            room.strip->setScale(scale);
            room.strip->setPosition(place + QPointF(0.37, 0.61));
            // The labels paint at the scale the window shows them, measured again when it resizes.
            window->setWidth(window->width() + 1);
            driver.advance(100);
            window->setWidth(window->width() - 1);
            driver.advance(200);
            const std::string at = std::to_string(scale);
            expectAsLayers("still at " + at);
            room.call(70 - int(scale * 10));
            driver.advance(250);
            expectAsLayers("sliding at " + at);
            room.framesToStop();
        }
    });
}

TEST(BallStrip, CallsWhileCardsCatchUpOrAfterAResetChangeNothing) {
    Driver driver;
    driver.start();
    Room room(driver);
    int simulated = 0;
    auto spy = driver.app().context().bus().on(BGameEvent::SIMULATE_NUMBER_CALL, [&](const EventPtr&) { ++simulated; });
    room.call(4);
    driver.advance(2000);
    EXPECT_TRUE(room.strip->simulateCallPending());
    room.cards.configuration->setCardsMidGameProcessingCount(2);
    room.call(50);
    EXPECT_EQ(room.shown(), std::vector<int>{4});
    EXPECT_FALSE(room.strip->simulateCallPending()) << "the pending call is cancelled and none is started";
    room.cards.configuration->setCardsMidGameProcessingCount(0);

    room.cards.called->reset();
    room.cards.called->dispatchModelUpdated();
    EXPECT_EQ(room.shown(), std::vector<int>{4});

    room.call(20);
    driver.advance(5900);
    EXPECT_EQ(simulated, 0);
    driver.advance(200);
    EXPECT_EQ(simulated, 1) << "six seconds after the last call";
}

TEST(BallStrip, TheRoundsEndEmptiesTheStripAtOnceEvenWhileHidden) {
    Driver driver;
    driver.start();
    Room room(driver);
    room.call(7);
    room.call(29);
    driver.advance(200);
    ASSERT_EQ(room.strip->state(), NumberScrollComponent::SLIDING);
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::END);
    EXPECT_TRUE(room.shown().empty());
    EXPECT_TRUE(room.strip->isStopped());
    EXPECT_EQ(room.cards.called->length(), 0);

    // Hidden, the strip stands still but still hears the round: the called numbers empty.
    room.strip->setVisible(false);
    EXPECT_FALSE(room.strip->animating());
    for (const QString& type : {BGameEvent::BACK_TO_PURCHASE_STATE, BingoStateEvent::ENTERED_LOBBY}) {
        room.call(33);
        ASSERT_EQ(room.cards.called->length(), 1);
        driver.app().context().bus().dispatchNew<Event>(type);
        EXPECT_EQ(room.cards.called->length(), 0) << type.toStdString();
    }
    room.strip->setVisible(true);
    EXPECT_TRUE(room.strip->animating());
}

TEST(BallStrip, BallsCalledAheadSlideInTogetherAndTheNewestWaitsForTheServer) {
    Driver driver;
    driver.start();
    Room room(driver);
    room.call(2);
    room.framesToStop();
    // The next-balls power-up: two balls ahead, then the next number to come as a batch.
    room.cards.called->setIsFastForwarding(true);
    room.call(9);
    room.call(14);
    room.batch({30});
    room.cards.called->setIsFastForwarding(false);
    EXPECT_EQ(room.shown(), (std::vector<int>{30, 14, 9, 2}));
    EXPECT_FALSE(room.strip->ball(9)->isVisible());
    EXPECT_FALSE(room.strip->ball(30)->isVisible());
    const int frames = room.framesToStop();
    EXPECT_LE(frames, 40) << "three balls take about as long as one";
    EXPECT_TRUE(room.strip->ball(9)->isVisible());
    EXPECT_TRUE(room.strip->ball(14)->isVisible());
    EXPECT_FALSE(room.strip->ball(30)->isVisible()) << "until the server calls it";
    room.call(30);
    EXPECT_TRUE(room.strip->ball(30)->isVisible());
    EXPECT_TRUE(room.strip->isStopped()) << "no slide for a ball already in the strip";
}

TEST(HistoryBoard, MarkersSitOnTheirNumbersAndComeBackAfterAWipe) {
    EXPECT_NEAR(HistoryMarker::centreOf(1).x(), 10.232, 1e-3);
    EXPECT_NEAR(HistoryMarker::centreOf(1).y(), 10.304, 1e-3);
    EXPECT_NEAR(HistoryMarker::centreOf(15).y(), 14 * 314.0 / 15 + 10.304, 1e-3);
    EXPECT_NEAR(HistoryMarker::centreOf(16).x(), 20.8 + 10.232, 1e-3);
    EXPECT_NEAR(HistoryMarker::centreOf(75).x(), 93.432, 1e-3);
    EXPECT_NEAR(HistoryMarker::centreOf(75).y(), 303.371, 1e-3);

    Driver driver;
    driver.start();
    Room room(driver);
    room.call(12);
    room.call(12);
    EXPECT_EQ(room.board->markerCount(), 1);
    room.status("calling-numbers");
    EXPECT_TRUE(room.board->marker(12)->isVisible());
    room.status("countdown");
    EXPECT_FALSE(room.board->marker(12)->isVisible());
    driver.app().context().bus().dispatchNew<AMQPEvent>(AMQPEvent::GAME_STATUS, makeDTO<StatusDTO>(Json::object()));
    EXPECT_FALSE(room.board->marker(12)->isVisible()) << "a status without a round changes nothing";
    room.cards.called->reset();
    room.call(12);
    EXPECT_TRUE(room.board->marker(12)->isVisible());
    EXPECT_EQ(room.board->markerCount(), 1);
}

TEST(HistoryBoard, ABatchMarksItsLastNumberAndTheFetchedRoundMarksThemAll) {
    Driver driver;
    driver.start();
    Room room(driver);
    room.batch({5, 18, 40});
    EXPECT_EQ(room.board->markerCount(), 1);
    EXPECT_NE(room.board->marker(40), nullptr);
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::ROUND_STATE_RECEIVED);
    EXPECT_EQ(room.board->markerCount(), 3);
    for (int n : {5, 18, 40}) EXPECT_TRUE(room.board->marker(n)->isVisible()) << n;
}

TEST(HistoryBoard, OnPhonesTheControlPopsTheBoardOutAndAPressElsewherePutsItAway) {
    Driver driver(FormFactor::Phone);
    driver.start();
    Room room(driver);
    room.call(40);
    EXPECT_FALSE(room.board->boardShown());
    driver.tap(QStringLiteral("historyBoard"));
    EXPECT_TRUE(room.board->boardShown());
    EXPECT_NE(room.board->marker(40), nullptr);
    driver.tapAt(room.board->mapToScene(QPointF(60, 200)));
    EXPECT_TRUE(room.board->boardShown()) << "a press on the board itself keeps it";
    driver.tapAt({700, 400});
    EXPECT_FALSE(room.board->boardShown());
}

class ShotsBallStrip : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsBallStrip, StripAndBoard) {
    Driver driver(GetParam());
    driver.start();
    Room room(driver);
    for (qint32 n : {9, 27, 41, 59, 66, 12, 30, 44, 62, 5}) {
        room.call(n);
        driver.advance(1500);
    }
    room.call(71);
    driver.advance(400);  // one ball on its way in
    if (GetParam() == FormFactor::Phone) {
        // Phones keep the board behind a small control that pops it out.
        driver.tap(QStringLiteral("historyBoard"));
        driver.advance(100);
        EXPECT_TRUE(room.board->boardShown());
    }
    const QImage picture = driver.shot(QStringLiteral("ball-strip"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsBallStrip, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
