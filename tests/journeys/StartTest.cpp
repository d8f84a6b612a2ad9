// The application boots offscreen and shows its stage on both layouts.

#include "support/Driver.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

// Boots the application once per form factor, compares the window, the stage and a screenshot with
// that layout's design size, then doubles the window to see the stage scale with it.
class Start : public ::testing::TestWithParam<FormFactor> {};

TEST_P(Start, WindowShowsTheStageAtTheDesignSize) {
    Driver driver(GetParam());
    driver.start();
    const QSize design = GetParam() == FormFactor::Phone ? QSize(800, 480) : QSize(860, 700);
    EXPECT_EQ(driver.window()->size(), design);
    EXPECT_EQ(driver.app().stage()->size(), QSizeF(design));
    EXPECT_NE(driver.app().stage()->screens(), nullptr);
    const QImage picture = driver.shot(QStringLiteral("stage"));
    EXPECT_EQ(picture.size(), design);
    // Both sides double, 800x480 to 1600x960 on the phone, so width and height give the same ratio
    // and the expected scale is exactly 2.
    driver.window()->resize(design * 2);
    driver.advance(0);
    EXPECT_DOUBLE_EQ(driver.app().stage()->scale(), 2.0);
}

// Without the name function GoogleTest would end the case names in /0 and /1 instead of /phone and
// /tablet.
INSTANTIATE_TEST_SUITE_P(Layouts, Start, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
