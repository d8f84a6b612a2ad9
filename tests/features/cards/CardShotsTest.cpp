// Pictures of a round in the room: one big card, and four small ones, with daubs, a free centre,
// a power-up square and a judged call, inside the whole game view under the navigation bar; and
// the room between rounds, connecting and then waiting with its buy buttons.

#include "GameViewFixture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsCards : public ::testing::TestWithParam<FormFactor> {};

void press(GameView& game, int card, qint32 number) {
    auto cell = game.drive.get<IGameCardsModel>()->getCardVoByIndex(card)->getCardNumberByNumber(number);
    if (cell) game.slot(card + 1)->onCardNumberClick(cell);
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
    game.post(BGameEvent::CONNECTED_TO_ROOM);
    game.state(BingoStateEvent::WAITING_FOR_PLAYERS_WITHOUT_CARDS);
    game.bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS,
                                      dealOf(4, QStringLiteral("r1"), Json::array(), {{"treasureNumbers", {48}}}));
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

INSTANTIATE_TEST_SUITE_P(Shots, ShotsCards, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
