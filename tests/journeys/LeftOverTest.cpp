// What a screen leaves behind once it has gone: the live objects of the process counted after the
// same road is taken again and again, on both layouts. Two rounds first, so that what is made once for
// the run is there, then three more that may add nearly nothing.

#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "platform/Lifecycle.h"
#include "support/Driver.h"
#include "support/LiveObjects.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The classes that grew from one count to the next, the most first, with the files that made them.
std::string grownSince(const std::map<std::string, long>& before) {
    std::vector<std::pair<long, std::string>> grown;
    for (const auto& [name, count] : LiveObjects::byClass()) {
        const auto was = before.find(name);
        const long more = count - (was == before.end() ? 0 : was->second);
        if (more > 0) grown.emplace_back(more, name);
    }
    std::sort(grown.rbegin(), grown.rend());
    std::string text;
    for (std::size_t i = 0; i < grown.size() && i < 10; ++i)
        text += "  +" + std::to_string(grown[i].first) + " " + grown[i].second + "\n";
    return text;
}

// Takes the road five times; the last three leave fewer than a few hundred objects, where a screen's
// insides are a thousand or more. Only the driver's own steps let go of what was deleted later, as
// the monkey's long runs do.
void expectNothingLeftOver(Driver& driver, const std::function<void()>& road) {
    const auto settled = [&] {
        road();
        driver.advance(3000);
    };
    for (int i = 0; i < 2; ++i) settled();
    const long before = LiveObjects::total();
    const auto classes = LiveObjects::byClass();
    for (int i = 0; i < 3; ++i) settled();
    EXPECT_LT(LiveObjects::total() - before, 300) << grownSince(classes);
    // Nor one more of a class of the game's own at each road: a view with no owner beside its
    // visual parent, however small it is once its skin has gone.
    for (const auto& [name, count] : LiveObjects::byClass()) {
        const auto was = classes.find(name);
        if (name.rfind("caldmere::", 0) == 0) {
            EXPECT_LT(count - (was == classes.end() ? 0 : was->second), 3) << name;
        }
    }
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

class LeftOver : public ::testing::TestWithParam<FormFactor> {
protected:
    void SetUp() override {
        LiveObjects::start();
        driver.useDevServer();
        driver.start();
        signInAsNewGuest(driver, QStringLiteral("Ann_1"));
    }
    void logOut() {
        driver.app().context().injector().get<IStartupSequenceModel>()->requestLogoutAndReset(true);
        driver.advance(3000);
    }
    Driver driver{GetParam()};
};

TEST_P(LeftOver, ALogoutAndALoginAgain) {
    expectNothingLeftOver(driver, [&] {
        logOut();
        ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr);
        driver.tap(QStringLiteral("facebookButton"));
        driver.advance(10000);
        collectDailyBonus(driver);
        closeWelcome(driver);
    });
}

// The login screen is held by the application object and goes with it.
TEST_P(LeftOver, AStartAgainOnTheLoginScreen) {
    logOut();
    expectNothingLeftOver(driver, [&] {
        driver.restart();
        driver.advance(3000);
        ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr);
    });
}

TEST_P(LeftOver, ATimeOutInTheBackgroundAndTheLoginAgain) {
    expectNothingLeftOver(driver, [&] {
        Lifecycle& lifecycle = *driver.app().platform().lifecycle;
        lifecycle.deactivate();
        driver.advance(90000);
        lifecycle.activate();
        driver.advance(10000);
        collectDailyBonus(driver);
        closeWelcome(driver);
    });
}

// A start again lets the application that went go whole, the device's parts it was given with it. After
// a Facebook login the login's command stayed in a listener of the Facebook session that it had ended,
// and through it the session, the start-up manager and the lifecycle and Facebook it was given: one more
// of each at every start again.
TEST_P(LeftOver, AStartAgainAfterAFacebookLoginLetsTheApplicationThatWentGo) {
    logOut();
    driver.tap(QStringLiteral("facebookButton"));
    driver.advance(10000);
    collectDailyBonus(driver);
    closeWelcome(driver);
    ASSERT_TRUE(driver.app().context().injector().get<ISessionModel>()->session());
    const std::weak_ptr<Lifecycle> lifecycle = driver.app().platform().lifecycle;
    const std::weak_ptr<Facebook> facebook = driver.app().platform().facebook;
    driver.restart();
    driver.advance(3000);
    EXPECT_TRUE(lifecycle.expired()) << lifecycle.use_count() << " still hold the lifecycle";
    EXPECT_TRUE(facebook.expired()) << facebook.use_count() << " still hold Facebook";
}

// The guest sign-up, open as the application is made again on a device that has no player yet, goes
// with the application that made it, and its background with it.
class LeftOverNewDevice : public ::testing::TestWithParam<FormFactor> {};

TEST_P(LeftOverNewDevice, AStartAgainWithTheGuestSignUpOpen) {
    LiveObjects::start();
    Driver driver{GetParam()};
    startAtLoginScreen(driver);
    expectNothingLeftOver(driver, [&] {
        driver.tap(QStringLiteral("guestButton"));
        driver.advance(1000);
        ASSERT_NE(driver.find(QStringLiteral("userName")), nullptr);
        driver.restart();
        driver.advance(3000);
    });
}

INSTANTIATE_TEST_SUITE_P(Both, LeftOverNewDevice, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// What the game deletes later in a timer of the fake clock goes with the driver's next step, as it
// does in the event loop: the loading screen's skin, dropped when the progress reaches its end,
// stayed alive with its evening sky until the application was made again.
TEST(DriverSteps, WhatATimerDeletesLaterGoesWithTheNextStep) {
    Driver driver{FormFactor::Phone};
    QPointer<QObject> held = new QObject;
    driver.clock().defer(100, [&] { held->deleteLater(); });
    driver.advance(200);
    EXPECT_EQ(held, nullptr);
}

// A start again stands for a new process: a reply still in flight for the application that went
// never reaches it (the sanitizers saw a call's fault handler use the injector that went with it).
TEST(DriverSteps, AReplyInFlightAtAStartAgainNeverReachesTheApplicationThatWent) {
    Driver driver{FormFactor::Phone};
    driver.start();
    bool heard = false;
    driver.http().send(HttpRequest{}, [&](const HttpReply&) { heard = true; });
    driver.restart();
    driver.advance(1000);
    EXPECT_FALSE(heard);
}

INSTANTIATE_TEST_SUITE_P(Both, LeftOver, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
