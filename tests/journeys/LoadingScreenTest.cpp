// The loading screen covers the stage from the start with the game's evening sky and shows the
// start-up progress on its bar, in every language.

#include "app/Main.h"
#include "features/startup/views/BingoPreloader.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

class ShotsLoading : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsLoading, TheBarAboveTheStage) {
    Driver driver(GetParam());
    driver.start();
    driver.advance(500);
    startup::BingoPreloader* preloader = driver.app().main()->preloader();
    ASSERT_NE(preloader, nullptr);
    ASSERT_NE(preloader->parentItem(), nullptr) << "start-up is not complete without a server";
    EXPECT_GE(preloader->barFrame(), 80);
    EXPECT_LT(preloader->barFrame(), 100);
    EXPECT_EQ(preloader->size(), QSizeF(driver.window()->size()));
    const QImage picture = driver.shotInLanguages(QStringLiteral("loading"));
    EXPECT_LT(whiteShare(picture), 0.02) << "the loading page stands on white";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsLoading, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
