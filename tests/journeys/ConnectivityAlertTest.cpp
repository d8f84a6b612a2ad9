// The no-network alert on the running application: it hides everything 25 s after a start without
// network (the first check, then the delay), and goes as soon as the server answers.

#include "support/Driver.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

QQuickItem* alert(const Driver& driver) { return driver.find(QStringLiteral("userAlertMessage")); }

class ShotsConnectivityAlert : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsConnectivityAlert, NoNetwork) {
    Driver driver(GetParam());
    driver.http().setHandler([](const HttpRequest&) {
        return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
    });
    driver.start();
    QQuickItem* screens = driver.app().stage()->screens();
    driver.advance(24900);
    EXPECT_EQ(alert(driver), nullptr);
    EXPECT_TRUE(screens->isVisible());
    driver.advance(200);
    ASSERT_NE(alert(driver), nullptr);
    EXPECT_FALSE(screens->isVisible());
    // The panel in the game's look: its signal, its title and the message.
    EXPECT_NE(driver.find(QStringLiteral("signalIcon")), nullptr);
    QQuickItem* title = driver.find(QStringLiteral("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    driver.shotInLanguages(QStringLiteral("no-network"));

    // The server answers again: the next check takes the alert away.
    driver.http().setHandler([](const HttpRequest&) { return HttpReply{HttpReply::Error::None, 200, "ok", {}}; });
    driver.advance(3100);
    EXPECT_EQ(alert(driver), nullptr);
    EXPECT_TRUE(screens->isVisible());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsConnectivityAlert, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(ConnectivityAlert, ALossShorterThanTheDelayShowsNothingAndASecondLossRestartsIt) {
    Driver driver;
    bool up = true;
    driver.http().setHandler([&](const HttpRequest&) {
        return up ? HttpReply{HttpReply::Error::None, 200, "ok", {}}
                  : HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
    });
    driver.start();
    driver.advance(1000);
    auto& bus = driver.app().context().bus();
    // Lost for 15 s, then back: no alert.
    bus.dispatchNew<Event>(QStringLiteral("connectivityLoss"));
    driver.advance(15000);
    bus.dispatchNew<Event>(QStringLiteral("connectivityGain"));
    driver.advance(30000);
    EXPECT_EQ(alert(driver), nullptr);

    // Two losses 10 s apart: the alert shows 20 s after the second.
    bus.dispatchNew<Event>(QStringLiteral("connectivityLoss"));
    driver.advance(10000);
    bus.dispatchNew<Event>(QStringLiteral("connectivityLoss"));
    driver.advance(19900);
    EXPECT_EQ(alert(driver), nullptr);
    driver.advance(200);
    EXPECT_NE(alert(driver), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace

namespace {

TEST(ConnectivityAlert, TheDevServerInMemoryAnswersTheProbeAndRestartsKeepIt) {
    Driver driver;
    driver.useDevServer();
    driver.start();
    driver.advance(30000);
    EXPECT_EQ(alert(driver), nullptr);
    driver.restart();
    driver.advance(30000);
    EXPECT_EQ(alert(driver), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
