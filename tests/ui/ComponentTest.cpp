/*
 * Starts a whole application through a test driver, puts one small component on its stage and
 * checks how its mediator lives and hears. SetUp maps the component's type to its mediator before
 * making the component, and the first test then finds one mediator alive. The mediator is watched
 * through its static counters, which outlast a test, so heard is zeroed first.
 */
#include "support/Driver.h"
#include "support/Fixtures.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        FixtureMediator::heard = 0;
        driver.start();
        driver.app().context().mediatorMap().map<FixtureComponent, FixtureMediator>();
        fixture = makeComponent<FixtureComponent>(driver.app().stage()->screens(), QStringLiteral("FixtureSkin"));
        fixture->setObjectName(QStringLiteral("fixture"));
        // Above the application's navigation bar, which runs along the top of the screens.
        fixture->setZ(100);
        fixture->setPosition({100, 100});
        fixture->setSize({200, 80});
        driver.advance(0);
    }
    Driver driver;
    FixtureComponent* fixture = nullptr;
};
}  // namespace

TEST_F(ComponentTest, TapReachesTheMediatorThroughTheViewEvent) {
    EXPECT_EQ(FixtureMediator::alive, 1);
    // The fixture's own button: the application's bar has parts of the same name.
    QQuickItem* button = nullptr;
    std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            // Keeps the first match in a depth-first walk; the walk still visits the rest but no
            // longer changes the result.
            if (!button && child->objectName() == QStringLiteral("button")) button = child;
            look(child);
        }
    };
    look(fixture);
    ASSERT_NE(button, nullptr);
    // The tap is given in scene coordinates, so the button's own centre is mapped out of the
    // fixture, which stands at (100, 100).
    driver.tapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    EXPECT_EQ(fixture->taps, 1);
    EXPECT_EQ(FixtureMediator::heard, 1);
    EXPECT_EQ(fixture->label(), QStringLiteral("Tapped 1"));
    driver.shot(QStringLiteral("fixture"));
}

TEST_F(ComponentTest, CoveredButtonDoesNotWork) {
    fixture->part(QStringLiteral("cover"))->setVisible(true);
    driver.tap(QStringLiteral("button"));
    EXPECT_EQ(fixture->taps, 0);
}

TEST_F(ComponentTest, MediatorGoesWithItsView) {
    // The no-network alert's mediator stays for the life of the context.
    const auto before = driver.app().context().mediatorMap().mediatorCount();
    // Leaving the scene alone must drop the mediator: the count falls by one while the view object
    // still exists, to be deleted by hand below.
    fixture->setParentItem(nullptr);
    EXPECT_EQ(driver.app().context().mediatorMap().mediatorCount(), before - 1);
    delete fixture;
    driver.advance(0);
    EXPECT_EQ(FixtureMediator::alive, 0);
}
