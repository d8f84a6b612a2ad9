// Background execution: the time-out by the timer and by the minutes counted at activation, the
// Facebook dialog's allowance, the time-out handling, and the automatic re-login that follows.

#include "LoginFixture.h"

#include "features/startup/commands/LifecycleCommands.h"
#include "ui/popups/PopupQueue.h"

#include "core/events/ApplicationEvent.h"
#include "core/events/CityEvent.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class Background : public LoginTest {
protected:
    Background() {
        context.commandMap().map<BeginBackgroundMonitoringCommand>(ApplicationEvent::INITIALIZE);
        record({BackgroundExecutionStatusEvent::BACKGROUND_PULSE, BackgroundExecutionStatusEvent::BACKGROUND_TIMEOUT,
                CityEvent::CHANGE_FOR_LEVEL});
        manager = get<MobileBackgroundExecutionManager>();
        context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::INITIALIZE);
        LastLogin guest;
        guest.loginType = LastLogin::GUEST_TYPE;
        get<LastLoginStore>()->save(guest);
    }
    // The runtime's notices reach the manager first here; the start-up manager posts the bus's
    // activate, which runs the automatic re-login.
    void away(qint64 ms) {
        lifecycle->deactivate();
        clock->advance(ms);
        context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
        lifecycle->activate();
    }

    std::shared_ptr<MobileBackgroundExecutionManager> manager;
};

TEST_F(Background, FiftyNineSecondsAwayChangeNothingAndSixtyLogOutImplicitly) {
    away(59000);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(startupSequence->logouts.isEmpty());
    EXPECT_FALSE(manager->timerRunning());

    lifecycle->deactivate();
    clock->advance(60000);
    EXPECT_EQ(heard, (QStringList{BackgroundExecutionStatusEvent::BACKGROUND_PULSE,
                                  BackgroundExecutionStatusEvent::BACKGROUND_TIMEOUT}));
    EXPECT_EQ(startupSequence->logouts, QList<bool>{false});
    EXPECT_EQ(storedLastLogin().logoutType, "logoutImplicit");
    EXPECT_FALSE(manager->enabled());
    EXPECT_TRUE(manager->wasTimedOut());

    // Coming back logs the guest in again, and the city follows once start-up completes.
    context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
    lifecycle->activate();
    EXPECT_EQ(startupManager->calls, QStringList{"beginExplicitLoginGuest"});
    context.bus().dispatchNew<Event>(QStringLiteral("StartupSequenceModel::complete"));
    context.bus().dispatchNew<Event>(QStringLiteral("StartupSequenceModel::complete"));
    EXPECT_EQ(heard.count(CityEvent::CHANGE_FOR_LEVEL), 1);
}

TEST_F(Background, WithoutATimerTheWholeMinutesAwayDecideAtActivation) {
    struct Row {
        qint64 away;
        bool timesOut;
    };
    for (const Row row : {Row{119000, false}, Row{180000, true}}) {
        SCOPED_TRACE(row.away);
        startupSequence->logouts.clear();
        manager->setEnabled(true);
        lifecycle->deactivate();
        manager->setEnabled(false);  // stops the timer, as a device that sleeps would
        manager->setEnabled(true);
        clock->advance(row.away);
        lifecycle->activate();
        EXPECT_EQ(startupSequence->logouts.size(), row.timesOut ? 1 : 0);
    }
}

TEST_F(Background, TheFacebookDialogAllowsFiveMinutesAndItsEndRestoresOne) {
    manager->registerTransientState(MobileBackgroundExecutionManager::FACEBOOK_LOGIN, 5);
    lifecycle->deactivate();
    clock->advance(4 * 60000);
    EXPECT_TRUE(startupSequence->logouts.isEmpty());
    // The dialog answers while away: the timer starts again from zero with the normal allowance.
    manager->resetTransientState();
    EXPECT_EQ(manager->repeatCount(), 1u);
    EXPECT_EQ(manager->currentCount(), 0u);
    clock->advance(60000);
    EXPECT_EQ(startupSequence->logouts.size(), 1);
}

TEST_F(Background, AwayWithMonitoringOffStartsNoTimerAndALaterReturnMeasuresNothingOld) {
    // Away and back while monitoring is on: that departure is spent at the return.
    lifecycle->deactivate();
    clock->advance(30000);
    lifecycle->activate();
    EXPECT_FALSE(manager->deactivateDate());
    // Facebook's dialog: monitoring off while away for ten minutes, on again before the return.
    manager->setEnabled(false);
    lifecycle->deactivate();
    EXPECT_FALSE(manager->timerRunning());
    clock->advance(600000);
    manager->setEnabled(true);
    lifecycle->activate();
    EXPECT_TRUE(startupSequence->logouts.isEmpty());
}

TEST_F(Background, ATimeOutAfterAnExplicitLogoutKeepsItAndLogsNobodyInAgain) {
    get<LastLoginStore>()->saveLogoutType(LastLogin::LOGOUT_EXPLICIT);
    away(60000);
    EXPECT_EQ(startupSequence->logouts, QList<bool>{true});
    EXPECT_EQ(storedLastLogin().logoutType, "logoutExplicit");
    context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
    EXPECT_TRUE(startupManager->calls.isEmpty());
}

// Until a re-login succeeds every activation tries again; the city is still chosen once.
TEST_F(Background, ReLoginsTriedAgainChooseTheCityOnce) {
    get<LastLoginStore>()->saveLogoutType(LastLogin::LOGOUT_IMPLICIT);
    for (int i = 0; i < 3; ++i) context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
    EXPECT_EQ(startupManager->calls.size(), 3);
    heard.clear();
    context.bus().dispatchNew<Event>(QStringLiteral("StartupSequenceModel::complete"));
    context.bus().dispatchNew<Event>(QStringLiteral("StartupSequenceModel::complete"));
    EXPECT_EQ(heard, QStringList{CityEvent::CHANGE_FOR_LEVEL});
}

TEST_F(Background, AFacebookReLoginUsesTheOpenSessionOrForgetsAnExpiredOne) {
    LastLogin facebookLogin;
    facebookLogin.loginType = LastLogin::FACEBOOK_TYPE;
    facebookLogin.logoutType = LastLogin::LOGOUT_IMPLICIT;
    get<LastLoginStore>()->save(facebookLogin);
    auto session = get<MobileFacebookSessionManager>();
    session->login();
    facebook->succeed(QStringLiteral("EAAopen"), {"user_friends"});
    ASSERT_TRUE(session->isCurrentlyLoggedIn());

    context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
    EXPECT_EQ(startupManager->calls, QStringList{"bingo facebook"});

    facebook->authenticated = false;
    startupManager->calls.clear();
    context.bus().dispatchNew<ApplicationEvent>(ApplicationEvent::ACTIVATE);
    EXPECT_TRUE(startupManager->calls.isEmpty());
    EXPECT_EQ(storedLastLogin().loginType, "unknownType");
    EXPECT_FALSE(session->isCurrentlyLoggedIn());
}

}  // namespace
