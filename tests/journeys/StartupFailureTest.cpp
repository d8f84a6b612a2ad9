// Start-up against a server that fails one of its calls for good, and against no server at all:
// the player always ends on a screen that works, and a server that comes back lets start-up go on.

#include "app/Main.h"
#include "core/events/ServiceEvent.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Reply.h"
#include "features/startup/views/BingoPreloader.h"
#include "support/Driver.h"
#include "support/FakeHttp.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

bool inLobby(Driver& driver) {
    QQuickItem* lobby = driver.find(QStringLiteral("lobbyComponent"));
    return lobby && driver.app().main()->preloader()->parentItem() == nullptr;
}

// The login screen counts only when its buttons act: the guest button opens the registration, or
// logs the stored guest in again.
::testing::AssertionResult onAWorkingScreen(Driver& driver) {
    if (inLobby(driver)) return ::testing::AssertionSuccess() << "the lobby";
    if (!driver.find(QStringLiteral("facebookButton")) || !driver.find(QStringLiteral("guestButton")))
        return ::testing::AssertionFailure() << "neither the lobby nor the login screen shows";
    int logins = 0;
    auto spy = driver.app().context().bus().on(ServiceEvent::LOGIN_AS_GUEST_USER, [&](const EventPtr&) { ++logins; });
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(200);
    if (!driver.find(QStringLiteral("avatarList")) && logins == 0)
        return ::testing::AssertionFailure() << "the login screen shows but its guest button does nothing";
    return ::testing::AssertionSuccess() << "the login screen";
}

// One start-up call, how to make it fail for every attempt, and where the player ends: the calls
// without which there is no game send the player back to the login screen.
struct FailingCall {
    const char* name;
    std::function<void(devserver::Faults&)> set;
    const char* endsOn;
};

constexpr int forGood = 1000;

void PrintTo(const FailingCall& call, std::ostream* out) { *out << call.name; }

class StartupFailure : public ::testing::TestWithParam<FailingCall> {};

TEST_P(StartupFailure, EndsOnAWorkingScreen) {
    Driver driver;
    devserver::DevServer& server = driver.useDevServer();
    GetParam().set(server.faults());
    driver.start();
    driver.advance(2000);
    ASSERT_NE(driver.find(QStringLiteral("guestButton")), nullptr);
    registerGuest(driver, QStringLiteral("Ann_1"));
    driver.advance(20000);
    const ::testing::AssertionResult working = onAWorkingScreen(driver);
    EXPECT_TRUE(working);
    EXPECT_STREQ(working.message(), GetParam().endsOn);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, StartupFailure,
    ::testing::Values(FailingCall{"loginAsGuest",
                                  [](devserver::Faults& f) {
                                      f.fail(QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"),
                                             devserver::code::Failed, forGood);
                                  },
                                  "the login screen"},
                      FailingCall{"getLobbies",
                                  [](devserver::Faults& f) {
                                      f.fail(QStringLiteral("GameRoomService"), QStringLiteral("getLobbies"),
                                             devserver::code::Failed, forGood);
                                  },
                                  "the login screen"},
                      FailingCall{"levelsAndProfileBatch",
                                  [](devserver::Faults& f) {
                                      f.failBatch(QStringLiteral("getLevels"), devserver::code::Failed, forGood);
                                  },
                                  "the login screen"},
                      FailingCall{"userStaticDataBatch",
                                  [](devserver::Faults& f) {
                                      f.failBatch(QStringLiteral("getGifts"), devserver::code::Failed, forGood);
                                  },
                                  "the lobby"},
                      FailingCall{"storePackagesBatch",
                                  [](devserver::Faults& f) {
                                      f.failBatch(QStringLiteral("getPackages"), devserver::code::Failed, forGood);
                                  },
                                  "the lobby"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupFailure, WithNoServerTheAlertShowsAndStartupGoesOnWhenItReturns) {
    Driver driver;
    devserver::DevServer& server = driver.useDevServer();
    driver.start();
    driver.advance(2000);
    registerGuest(driver, QStringLiteral("Ann_1"));
    driver.advance(10000);
    ASSERT_TRUE(inLobby(driver));

    // The next start finds no server at all.
    driver.http().setHandler({});
    driver.restart();
    driver.advance(25100);
    ASSERT_NE(driver.find(QStringLiteral("userAlertMessage")), nullptr) << "the no-network alert";
    EXPECT_FALSE(driver.app().stage()->screens()->isVisible());

    driver.http().setHandler([&server](const HttpRequest& request) { return answerFromServer(server, request); });
    driver.advance(20000);
    EXPECT_EQ(driver.find(QStringLiteral("userAlertMessage")), nullptr);
    EXPECT_TRUE(driver.app().stage()->screens()->isVisible());
    EXPECT_TRUE(inLobby(driver)) << "start-up reaches the lobby once the server answers";
}

}  // namespace
