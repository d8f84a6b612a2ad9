// The advert layer and the come-back services seen from the game: PLAY asks the networks by
// priority (none for a new or a premium player), the exit schedules the come-back notifications,
// and the start cancels them and registers for push.

#include "AdvertDrive.h"
#include "features/lobby/LobbyDrive.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "features/adverts/notification/LocalPushNotificationManager.h"
#include "platform/Lifecycle.h"
#include "platform/extensions/Notifications.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;
using AdType = AdvertNetwork::AdType;
using Answer = DesktopAdvertNetwork::Answer;

namespace {

// Every request of the four stand-ins, in the order made, each after its network's name.
class AllRequests {
public:
    // The four connections write into one list, so the order across networks is kept. A line is
    // the network's name, a space and the request, such as "Vungle show interstitial".
    explicit AllRequests(const AdvertExtensions& networks) {
        for (const auto& network : {networks.applovin, networks.chartboost, networks.vungle, networks.supersonic}) {
            auto* desktop = dynamic_cast<DesktopAdvertNetwork*>(network.get());
            connections_ << QObject::connect(desktop, &DesktopAdvertNetwork::asked,
                                             [this, desktop](const QString& request) {
                                                 lines << desktop->networkName() + QLatin1Char(' ') + request;
                                             });
        }
    }
    // The connected lambdas hold this object's address and have no context object that would end
    // them, so they must be disconnected here; a later request would otherwise write to a
    // destroyed list.
    ~AllRequests() {
        for (const auto& connection : connections_) QObject::disconnect(connection);
    }
    QStringList lines;

private:
    QList<QMetaObject::Connection> connections_;
};

}  // namespace

TEST(AdvertJourney, PlayAsksTheNetworksByPriorityAndNoneForANewOrPremiumPlayer) {
    struct Case {
        bool newUser;
        bool premium;
        bool chartboostReady;
        QStringList asked;  // the networks' requests, in order
    };
    // In the second case the request goes down the line: Chartboost and AppLovin are not ready and
    // are each asked to load, then Vungle shows. In the last two Chartboost is ready, so the empty
    // list comes from the player and not from a lack of adverts.
    const std::vector<Case> cases{
        {false, false, true, {"Chartboost show interstitial playClick"}},
        {false,
         false,
         false,
         {"Chartboost load interstitial playClick", "AppLovin load interstitial", "Vungle show interstitial"}},
        {true, false, true, {}},
        {false, true, true, {}},
    };
    for (const Case& c : cases) {
        LobbyDrive drive;
        drive.login(QStringLiteral("Pia_1"));
        auto& injector = drive.driver.app().context().injector();
        auto networks = injector.get<AdvertExtensions>();
        auto& chartboost = dynamic_cast<DesktopAdvertNetwork&>(*networks->chartboost);
        auto& applovin = dynamic_cast<DesktopAdvertNetwork&>(*networks->applovin);
        auto& vungle = dynamic_cast<DesktopAdvertNetwork&>(*networks->vungle);
        drive.driver.advance(3000);
        if (!c.chartboostReady) {
            // Chartboost and AppLovin have nothing; Vungle has its own advert at hand.
            chartboost.setReady(AdType::Interstitial, QStringLiteral("playClick"), false);
            applovin.setReady(AdType::Interstitial, QString(), false);
        }
        // Checked in every case: Vungle missing from the first list then means that Chartboost
        // came before it, not that Vungle had nothing to show.
        ASSERT_TRUE(vungle.isReady(AdType::Interstitial));
        drive.get<IConfigurationModel>()->setIsNewUser(c.newUser);
        drive.get<IProfileModel>()->setPremium(c.premium);
        // Made after the login and the wait, so requests from before this point are not in the
        // list.
        AllRequests requests(*networks);
        drive.driver.tap(QStringLiteral("playButton"));
        drive.driver.advance(100);
        EXPECT_EQ(requests.lines, c.asked) << c.newUser << c.premium << c.chartboostReady;
        // In the cases with requests the last one is a show, so the test advert must be on the
        // screen; with no requests it must not.
        EXPECT_EQ(drive.driver.find(QStringLiteral("testAdvertCloseButton")) != nullptr, !c.asked.isEmpty());
    }
}

TEST(AdvertJourney, TheStartCancelsAndTheExitSchedulesTenComeBackNotifications) {
    AdvertDrive drive;
    auto local = std::dynamic_pointer_cast<DesktopLocalNotifications>(drive.get<LocalNotifications>());
    auto push = std::dynamic_pointer_cast<DesktopPushNotifications>(drive.get<PushNotifications>());
    // Counted before the clock moves: the cancel belongs to the start itself, while the push
    // registration is checked two seconds later.
    EXPECT_EQ(local->cancels(), 1);
    drive.driver.advance(2000);
    EXPECT_EQ(push->inits(), 1);
    EXPECT_EQ(push->appId(), QStringLiteral("6b1f8e2a-93c4-4d07-b5e6-0a7c2d9f41e3"));

    drive.get<Lifecycle>()->exiting();
    ASSERT_EQ(local->scheduled().size(), 10u);
    // The exit cancels once more, so earlier notifications do not pile up. Since ten remain
    // afterwards, the cancel came before the scheduling.
    EXPECT_EQ(local->cancels(), 2);
    const QDateTime now = drive.driver.clock().date().toLocalTime();
    for (const auto& [id, notification] : local->scheduled()) {
        bool hex = false;
        // The flag turns false when the text is not a hexadecimal number, and at most 8 such
        // digits keep the id within 32 bits.
        id.toULongLong(&hex, 16);
        EXPECT_TRUE(hex && id.size() <= 8) << id.toStdString();
        EXPECT_EQ(notification.body, LocalPushNotificationManager::comeBackText());
        EXPECT_TRUE(notification.playSound);
        EXPECT_EQ(notification.iconResourceId, DesktopLocalNotifications::ICON_RESOURCE_ID);
        const int hour = notification.fireDate.time().hour();
        EXPECT_TRUE(hour >= 8 && hour < 22) << notification.fireDate.toString().toStdString();
        EXPECT_GT(notification.fireDate, now.addSecs(20 * 3600));
        EXPECT_LT(notification.fireDate, now.addDays(16));
    }
}

TEST(ComeBackNotifications, EachLandsInTheWakingHoursOfItsDay) {
    AdvertDrive drive;
    auto local = std::dynamic_pointer_cast<DesktopLocalNotifications>(drive.get<LocalNotifications>());
    auto manager = LocalPushNotificationManager::instance();
    const QDateTime now = drive.driver.clock().date().toLocalTime();
    const QDate today = now.date();
    // The hour moves, minutes and seconds stay.
    struct Case {
        int offsetHours;
        QTime from;
        QTime expected;
        int dayShift;
    };
    // An hour outside the window moves forward to 8. 23:30 plus 24 hours lands at 23:30 tomorrow,
    // past 22, so it goes to 8:30 the day after; 23:30 plus 54 hours lands at 5:30 on the third
    // day and moves to 8:30 that same day.
    for (const Case& c : std::vector<Case>{{24, QTime(23, 30), QTime(8, 30), 2},
                                           {54, QTime(23, 30), QTime(8, 30), 3},
                                           {54, QTime(5, 10), QTime(11, 10), 2},
                                           {24, QTime(14, 0), QTime(14, 0), 1},
                                           {54, QTime(14, 0), QTime(20, 0), 2}}) {
        local->cancelAll();
        const QDateTime start(today, c.from, Qt::LocalTime);
        const qint64 toStart = now.secsTo(start);
        // toStart is negative when the case's time has already passed today. At noon, a start of
        // 5:10 gives -24600 s; with 54 hours, or 194400 s, the total is 169800 s, which is 11:10
        // two days on.
        const qint64 total = toStart + c.offsetHours * 3600;
        manager->setupLocalPushBySec(static_cast<int>(total), 0, 0, 0, 8, 22, QStringLiteral("x"));
        ASSERT_EQ(local->scheduled().size(), 1u);
        const QDateTime fire = local->scheduled().begin()->second.fireDate;
        EXPECT_EQ(fire.time(), c.expected) << c.offsetHours << " from " << c.from.toString().toStdString();
        EXPECT_EQ(today.daysTo(fire.date()), c.dayShift)
            << c.offsetHours << " from " << c.from.toString().toStdString();
    }
}
