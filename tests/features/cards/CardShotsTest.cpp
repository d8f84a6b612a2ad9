// Pictures of the cards in play: one big card, and four small ones, with daubs, a free centre,
// a power-up square and a judged call.

#include "CardsFixture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsCards : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsCards, OneCard) {
    Driver driver(GetParam());
    driver.start();
    Cards cards(driver, 1);
    cards.deal(dealOf(1, QStringLiteral("r1"), Json::array(), {{"coinsNumbers", {{"20", 2}}}}));
    for (qint32 number : {9, 27, 41, 59, 66}) cards.call(number);
    for (qint32 number : {9, 27, 41, 59, 66}) cards.press(0, number);
    cards.press(0, 24);  // an early daub, not yet called
    driver.advance(2000);
    const QImage picture = driver.shot(QStringLiteral("round-1-card"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_P(ShotsCards, FourCards) {
    Driver driver(GetParam());
    driver.start();
    Cards cards(driver);
    cards.deal(dealOf(4, QStringLiteral("r1"), Json::array(), {{"treasureNumbers", {48}}}));
    for (qint32 number : {5, 9, 23, 30, 41, 62, 24, 44}) cards.call(number);
    for (int card = 0; card < 4; ++card)
        for (qint32 number : {5, 9, 23, 30, 41, 62, 24, 44})
            if (cards.cell(card, number)) cards.press(card, number);
    cards.views[1]->onBingoButtonClick();
    cards.calls.back().onResult(Json{{"_returnCode", 0}});
    driver.advance(2000);
    const QImage picture = driver.shot(QStringLiteral("round-4-cards"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsCards, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
