// Where the bench's pointer goes: a point where a press reaches the item, not just its centre, so
// that a shade with a hole over part of a button, or a panel over it, is tapped around as a player
// taps around it.

#include "app/BenchHooks.h"
#include "features/tutorial/views/TutorialViews.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;

namespace {

// A button that takes presses, inside a plain part of the screen.
struct Screen {
    QQuickItem root;
    QQuickItem* button = new QQuickItem(&root);
    QQuickItem* face = new QQuickItem(button);  // the part that takes the press, as a skin's press area
    Screen() {
        root.setSize(QSizeF(400, 300));
        button->setPosition(QPointF(100, 100));
        button->setSize(QSizeF(120, 80));
        face->setSize(button->size());
        face->setAcceptedMouseButtons(Qt::LeftButton);
    }
    // A shade over the whole screen, drawn after the button.
    TutorialShade* shade() {
        auto* shade = new TutorialShade(&root);
        shade->setSize(root.size());
        shade->fill(QRectF(QPointF(), root.size()));
        return shade;
    }
};

TEST(BenchPressPoint, TheCentreWhenNothingCoversIt) {
    Screen screen;
    EXPECT_EQ(pressTarget(&screen.root, QPointF(160, 140)), screen.face);
    EXPECT_EQ(pressablePoint(&screen.root, screen.button), QPointF(160, 140));
}

TEST(BenchPressPoint, AHoleOffTheCentreIsWhereTheTapGoes) {
    Screen screen;
    // The hole shows the button's upper half only: its centre is under the shade.
    screen.shade()->addCircle(QPointF(160, 115), 18);
    EXPECT_NE(pressTarget(&screen.root, QPointF(160, 140)), screen.face);
    const auto point = pressablePoint(&screen.root, screen.button);
    ASSERT_TRUE(point);
    EXPECT_LE(QLineF(*point, QPointF(160, 115)).length(), 18);
    EXPECT_EQ(pressTarget(&screen.root, *point), screen.face);
}

TEST(BenchPressPoint, CoveredAllOverOrOffIsNoPlace) {
    Screen screen;
    TutorialShade* shade = screen.shade();
    EXPECT_FALSE(pressablePoint(&screen.root, screen.button));
    // A shade that is off lets presses through; so does one drawn below the button.
    shade->setEnabled(false);
    EXPECT_TRUE(pressablePoint(&screen.root, screen.button));
    shade->setEnabled(true);
    shade->setZ(-1);
    EXPECT_TRUE(pressablePoint(&screen.root, screen.button));
    // A disabled button takes nothing.
    screen.button->setEnabled(false);
    EXPECT_FALSE(pressablePoint(&screen.root, screen.button));
}

}  // namespace
