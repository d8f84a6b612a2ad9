// Pictures of the end-of-game popup: the celebration of a won round with its trophies and award,
// and the chest frame with four of five chests opened, two of them power-ups.

#include "EndOfGameFixture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsEndOfGame : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsEndOfGame, Celebration) {
    EndOfGame f(GetParam());
    f.profile()->setKeys(2);
    f.evaluate(wonRound(5));
    f.driver.advance(4000);
    const QImage picture = f.driver.shot(QStringLiteral("celebration"));
    EXPECT_FALSE(picture.isNull());
    f.expectAtItsOwnSize();
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsEndOfGame, Chests) {
    EndOfGame f(GetParam());
    f.profile()->setKeys(4);
    f.evaluate(wonRound(5));
    f.driver.advance(2500);
    f.driver.tap(QStringLiteral("openChestsButton"));
    f.driver.advance(1200);
    // Each power-up prize shows its own badge.
    f.answerChests({{{"0", 250}}, {{"1", 3}}, {{"2", 1012}}, {{"2", 1016}}});
    f.driver.advance(4000);
    const QImage picture = f.driver.shot(QStringLiteral("chests"));
    EXPECT_FALSE(picture.isNull());
    f.expectAtItsOwnSize();
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsEndOfGame, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
