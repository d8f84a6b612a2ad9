// A picture of the power-up bar in its three looks, side by side: charging, charged with the
// offered power-up, and half-way through its cooldown.

#include "PowerupBarFixture.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsPowerUp : public ::testing::TestWithParam<FormFactor> {};

// The fixture's bars in a row, from the first's place, a step apart, enlarged to be read in the
// picture; each layout has its own row.
void sideBySide(PowerupBarFixture& f, int count, QPointF phoneFirst, qreal phoneStep, QPointF tabletFirst,
                qreal tabletStep) {
    const bool phone = AbstractSkinnableComponent::isPhone();
    for (int i = 0; i < count; ++i) {
        f.bar(i).setPosition(phone ? phoneFirst + QPointF(i * phoneStep, 0) : tabletFirst + QPointF(i * tabletStep, 0));
        f.bar(i).setScale(phone ? 1.4 : 1.2);
    }
}

TEST_P(ShotsPowerUp, ChargingChargedAndCoolingDown) {
    PowerupBarFixture f(Json::object(), 3, GetParam());
    sideBySide(f, 3, {160, 180}, 180, {80, 300}, 250);
    f.own({{"1012", 5}});
    // All three charge together; then the second and third are used, and the third cools.
    f.daub(true, 2);
    f.driver.advance(2000);
    f.daub();
    f.driver.advance(500);
    for (int i : {0, 1, 2}) EXPECT_EQ(f.bar(i).powerUpState(), PowerupBarComponent::READY);
    f.bar(0).reset();
    f.daub();
    f.driver.advance(1000);
    f.daub();
    f.bar(2).usedNormalPowerUp();
    f.driver.advance(2000);
    f.driver.advance(13000);
    EXPECT_NEAR(f.bar(2).progress(), 0.5, 0.02);
    EXPECT_EQ(f.bar(0).progress(), 2.0 / 3);
    EXPECT_EQ(f.bar(1).powerUpState(), PowerupBarComponent::READY);
    const QImage picture = f.driver.shot(QStringLiteral("power-up-bar"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The two power-ups that call balls and charge the room, offered side by side and named in each language.
TEST_P(ShotsPowerUp, TheBallsAndTheChargeOffered) {
    PowerupBarFixture f(Json::object(), 2, GetParam());
    sideBySide(f, 2, {200, 180}, 240, {160, 300}, 320);
    f.own({{"1017", 2}});
    f.daub(true, 3);
    f.bar(1).reset();
    f.own({{"1018", 2}});
    f.daub(true, 3);
    f.driver.advance(500);
    EXPECT_EQ(f.bar(0).displayKind(), 1017);
    EXPECT_EQ(f.bar(1).displayKind(), 1018);
    EXPECT_FALSE(f.driver.shotInLanguages(QStringLiteral("power-up-names")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsPowerUp, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
