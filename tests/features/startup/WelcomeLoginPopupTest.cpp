// The second login view, made directly since no screen of the game makes it: its picture gives it
// the login button, it says so, and the login screen's mediator attaches to it by its row.

#include "features/startup/views/PrimaryLoginMediator.h"
#include "features/startup/views/WelcomeLoginPopup.h"
#include "support/Driver.h"
#include "ui/MadeAsQml.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>
#include <QQuickWindow>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The view over everything in the window, the login screen included, centred.
WelcomeLoginPopup* placeWelcomeLogin(Driver& driver, WelcomeLoginPopup* view) {
    QQuickItem* top = driver.window()->contentItem();
    view->setPosition(QPointF((top->width() - view->width()) / 2, (top->height() - view->height()) / 2));
    view->setZ(1000);
    view->setParentItem(top);
    return view;
}

TEST(WelcomeLoginPopup, ItsPictureGivesItTheLoginButtonAndTheLoginMediatorAttaches) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr) << "the login screen first";

    auto* view = madeAsQml<WelcomeLoginPopup>();
    int ready = 0;
    const Subscription heard =
        view->viewEvents().on(WelcomeLoginPopup::INTERNAL_ASSETS_READY, [&](const EventPtr&) { ++ready; });
    EXPECT_EQ(view->size(), QSizeF(600, 459));
    EXPECT_EQ(view->loginButton(), nullptr);
    placeWelcomeLogin(driver, view);
    driver.advance(100);

    ASSERT_NE(view->loginButton(), nullptr);
    EXPECT_EQ(view->loginButton()->objectName(), "loginButton");
    EXPECT_EQ(ready, 1);
    MediatorMap& mediators = driver.app().context().mediatorMap();
    EXPECT_NE(mediators.mediatorOf<PrimaryLoginMediator>(view), nullptr);

    // The mediator handles the login clip's buttons only: this one starts no login, and the login
    // screen stays as it was.
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(1000);
    EXPECT_NE(driver.find(QStringLiteral("facebookButton")), nullptr);
    EXPECT_NE(driver.find(QStringLiteral("guestButton")), nullptr);

    // Off the stage, its mediator goes.
    view->setParentItem(nullptr);
    EXPECT_EQ(mediators.mediatorOf<PrimaryLoginMediator>(view), nullptr);
    delete view;
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

class ShotsWelcomeLogin : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsWelcomeLogin, OverTheLoginScreen) {
    Driver driver(GetParam());
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
    // Shown as a dialog is: on the popup layer over its dimmed cover, so that the login screen
    // behind reads as behind.
    WelcomeLoginPopup* view = madeAsQml<WelcomeLoginPopup>();
    PopupLayer::add(view, true);
    PopupLayer::center(view, nullptr);
    driver.advance(100);
    ASSERT_NE(view->loginButton(), nullptr);
    driver.shot(QStringLiteral("welcome-login"));
    PopupLayer::remove(view);
    delete view;
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsWelcomeLogin, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
