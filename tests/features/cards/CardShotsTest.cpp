// Pictures of a round in the room: one big card, and four small ones, with daubs, a free centre,
// a power-up square and a judged call, inside the whole game view under the navigation bar; and
// the room between rounds, connecting and then waiting with its buy buttons, and with the first
// game's hint pointing at them.

#include "GameViewFixture.h"
#include "support/Finger.h"
#include "support/Languages.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ISessionModel.h"
#include "ui/Clip.h"
#include "ui/SymbolVisualElement.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsCards : public ::testing::TestWithParam<FormFactor> {};

void press(GameView& game, int card, qint32 number) {
    auto cell = game.drive.get<IGameCardsModel>()->getCardVoByIndex(card)->getCardNumberByNumber(number);
    if (cell) game.slot(card + 1)->onCardNumberClick(cell);
}

// Four cards dealt in a room the player has just joined.
void dealFourCards(GameView& game, const Json& extra) {
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS,
                                      dealOf(4, QStringLiteral("r1"), Json::array(), extra));
}

TEST_P(ShotsCards, OneCard) {
    GameView game(GetParam());
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS,
                                      dealOf(1, QStringLiteral("r1"), Json::array(), {{"coinsNumbers", {{"20", 2}}}}));
    game.driver.advance(100);
    for (qint32 number : {9, 27, 41, 59, 66}) game.call(number);
    for (qint32 number : {9, 27, 41, 59, 66}) press(game, 0, number);
    press(game, 0, 24);  // an early daub, not yet called
    game.driver.advance(2000);
    const QImage picture = game.driver.shot(QStringLiteral("card-one"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsCards, FourCards) {
    GameView game(GetParam());
    dealFourCards(game, {{"treasureNumbers", {48}}});
    game.driver.advance(100);
    for (qint32 number : {5, 9, 23, 30, 41, 62, 24, 44}) game.call(number);
    for (int card = 0; card < 4; ++card)
        for (qint32 number : {5, 9, 23, 30, 41, 62, 24, 44}) press(game, card, number);
    game.slot(2)->onBingoButtonClick();
    ASSERT_FALSE(game.service->calls.empty());
    ASSERT_EQ(game.service->last().method, QStringLiteral("bingo"));
    game.service->last().onResult(Json{{"_returnCode", 0}});
    game.driver.advance(2000);
    const QImage picture = game.driver.shot(QStringLiteral("card-four"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsCards, BetweenRounds) {
    GameView game(GetParam());
    game.state(BingoStateEvent::GAME_CONNECTING);
    game.driver.advance(500);
    game.driver.shot(QStringLiteral("game-connecting"));
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.driver.advance(1000);
    const QImage picture = game.driver.shot(QStringLiteral("game-waiting"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

// The round's last bingo is claimed over four cards: the game-over banner dropping in over its
// turning burst, and at rest.
TEST_P(ShotsCards, GameOver) {
    GameView game(GetParam());
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS, dealOf(4, QStringLiteral("r1"), Json::array()));
    game.driver.advance(100);
    for (qint32 number : {5, 9, 23, 30, 41, 62}) game.call(number);
    for (int card = 0; card < 4; ++card)
        for (qint32 number : {5, 9, 23, 30, 41, 62}) press(game, card, number);
    game.driver.advance(1000);
    game.post(BGameEvent::GAME_OVER);
    auto* over = game.view->part<SymbolVisualElement>(QStringLiteral("gameOverElement"));
    ASSERT_TRUE(over && over->isVisible());
    game.driver.advance(300);
    EXPECT_FALSE(game.driver.shot(QStringLiteral("game-over-dropping")).isNull());
    game.driver.advance(1500);
    EXPECT_FALSE(game.driver.shot(QStringLiteral("game-over")).isNull());
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

// The first game's buy step, its hint shown a second.
SymbolVisualElement* showBuyHint(GameView& game) {
    game.drive.get<IConfigurationModel>()->setTutorialCompletionState(GameComponent::TUTORIAL_BUY_CARDS_STEP);
    // A countdown to the next daily bonus, as after a login, so that the bar's timer counts down to
    // it rather than reading no time left.
    auto session = game.drive.get<ISessionModel>();
    session->setSecondsTillDailyBonus(5 * 3600);
    session->setDailyBonusAmount(10);
    session->dispatchModelUpdated();
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.driver.advance(1000);
    return game.view->part<SymbolVisualElement>(QStringLiteral("buyCardsTutorialElement"));
}

// The first game's buy step: the hint's arrows bob down onto the first buy button, through their
// whole bob clear of the caption over the buttons, in every language.
TEST_P(ShotsCards, TheBuyHintsArrowsStayClearOfTheCaption) {
    GameView game(GetParam());
    SymbolVisualElement* pointer = showBuyHint(game);
    ASSERT_TRUE(pointer && pointer->isVisible() && pointer->asset());
    EXPECT_FALSE(game.driver.shotInLanguages(QStringLiteral("tutorial-buy")).isNull());
    Clip* clip = pointer->asset();
    const QList<QQuickItem*> parts = clip->childItems();
    ASSERT_EQ(parts.size(), 5);
    for (const char* locale : {"en_US", "ru_RU", "fr_FR"}) {
        game.driver.switchLanguage(QString::fromLatin1(locale), QStringLiteral("the buy hint"));
        QQuickItem* caption = game.driver.find(QStringLiteral("chooseLabel"));
        ASSERT_NE(caption, nullptr) << locale;
        const QRectF words = onScreen(caption);
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            for (QQuickItem* arrow : {parts[2], parts[4]}) {
                const QRectF shown = arrow->mapRectToScene(arrow->childrenRect());
                EXPECT_FALSE(shown.intersects(words))
                    << locale << ", frame " << frame << ": an arrow at " << shown.x() << "," << shown.y() << " "
                    << shown.width() << "x" << shown.height() << " meets the caption at " << words.x() << ","
                    << words.y() << " " << words.width() << "x" << words.height();
            }
        }
        clip->play();
    }
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

// The buy hint's two arrows frame the first buy button on both layouts: each, through its whole
// bob, points from its tail through its tip into the button, its tip near it, one on each side of
// its middle.
TEST_P(ShotsCards, TheBuyHintsArrowsPointAtTheFirstBuyButton) {
    GameView game(GetParam());
    SymbolVisualElement* pointer = showBuyHint(game);
    ASSERT_TRUE(pointer && pointer->isVisible() && pointer->asset());
    auto* button = game.view->part<QQuickItem>(QStringLiteral("cardPurchase1"));
    ASSERT_TRUE(button && button->isVisible());
    const QRectF target = onScreen(button);
    Clip* clip = pointer->asset();
    const QList<QQuickItem*> parts = clip->childItems();
    ASSERT_EQ(parts.size(), 5);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        std::vector<double> sides;
        for (QQuickItem* arrow : {parts[2], parts[4]}) {
            const QPointF tail = arrow->mapToScene(arrow->property("tail").toPointF());
            const QPointF tip = arrow->mapToScene(arrow->property("tip").toPointF());
            const QPointF step = tip - tail;
            ASSERT_GT(QLineF(tail, tip).length(), 10.0);
            // The point of its line nearest the button's middle lies ahead of the tip, inside the button.
            const QPointF middle = target.center();
            const double along = QPointF::dotProduct(middle - tail, step) / QPointF::dotProduct(step, step);
            const QPointF aim = tail + along * step;
            EXPECT_GT(along, 1.0) << "frame " << frame << ": the arrow at " << tip.x() << "," << tip.y()
                                  << " points away from the button";
            EXPECT_TRUE(target.contains(aim))
                << "frame " << frame << ": the arrow from " << tail.x() << "," << tail.y() << " to " << tip.x() << ","
                << tip.y() << " aims at " << aim.x() << "," << aim.y() << ", beside the button at " << target.x() << ","
                << target.y() << " " << target.width() << "x" << target.height();
            EXPECT_LT(QLineF(tip, aim).length(), target.height() * 0.6) << "frame " << frame << ": tip far off";
            sides.push_back(tip.x() - middle.x());
        }
        EXPECT_LT(sides[0] * sides[1], 0) << "frame " << frame << ": both arrows on one side of the button";
    }
    clip->play();
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

// With four cards the fix-cards button, however long its word in a language, stays clear of every
// card: nothing of it under the card grid.
TEST_P(ShotsCards, TheFixCardsButtonStaysClearOfTheCards) {
    GameView game(GetParam());
    dealFourCards(game, Json::object());
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        game.driver.useLocale(locale);
        game.driver.advance(500);
        auto* button = game.view->part<QQuickItem>(QStringLiteral("fixCardButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        const QRectF fix = onScreen(button);
        for (int card = 1; card <= 4; ++card) {
            if (!game.slot(card)->isVisible()) continue;  // the phone shows them by zones
            const QRectF place = onScreen(game.slot(card));
            EXPECT_FALSE(fix.intersects(place)) << "the button spans " << fix.left() << ".." << fix.right() << ", card "
                                                << card << " starts at " << place.left();
        }
    }
    game.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(game.driver.problems().isEmpty()) << game.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsCards, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
