// The kit picture: every label style, button state, tab, toggle, meter and the tool tip, on both
// layouts, drawn by the real application offscreen.

#include "core/util/SymbolRegistry.h"
#include "support/Driver.h"
#include "support/Symbols.h"
#include "ui/Stage.h"
#include "ui/UIProgressBar.h"
#include "ui/buttons/LabelButton.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

class ShotsKit : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsKit, EveryLookOfTheKit) {
    Driver driver(GetParam());
    driver.start();
    auto registry =
        std::static_pointer_cast<SymbolRegistryImpl>(driver.app().context().injector().get<SymbolRegistry>());
    ASSERT_GT(defineCompiledSymbols(*registry, driver.app().engine()), 5);
    auto* board = makeComponent<Component>(driver.app().stage()->screens(), QStringLiteral("KitBoardSkin"));
    board->setSize(driver.app().stage()->size());
    // Over the navigation bar, which lies above the lobby.
    board->setZ(20);
    driver.advance(100);

    CustomToolTip* tip = CustomToolTip::create(QStringLiteral("Fix cards"),
                                               QStringLiteral("Swap the numbers you do not like.\nFree once a round."),
                                               QStringLiteral("Used 2 of 3"));
    tip->setParentItem(board->part(QStringLiteral("tipSlot")));
    tip->setY(0);
    driver.advance(100);
    EXPECT_GT(tip->width(), 200);

    // Hold a real press on one button, so its pressed look is the real one.
    auto* pressed = board->part<LabelButton>(QStringLiteral("primaryPressed"));
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(pressed->backgroundElement()->asset(), nullptr);
    const QPoint at = pressed->mapToScene({pressed->width() / 2, pressed->height() / 2}).toPoint();
    QTest::mousePress(driver.window(), Qt::LeftButton, {}, at);
    driver.advance(50);
    EXPECT_EQ(pressed->backgroundElement()->asset()->currentFrame(), 3);
    driver.leaveLoading();
    EXPECT_LT(whiteShare(driver.shot(QStringLiteral("kit"))), 0.1) << "the kit stands on white";
    QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, at);
    driver.advance(0);
    tip->setParentItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsKit, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
