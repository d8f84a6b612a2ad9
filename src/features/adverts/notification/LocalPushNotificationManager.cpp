/*
 * Plans the come-back notifications and passes on their actions. updateNotifications clears the
 * old plan and turns a list of hour offsets into calls of setupLocalPushBySec, which moves each
 * time into the permitted hours and hands it to the extension. Support is read once at
 * construction, and without it the scheduling and cancelling methods do nothing.
 */
#include "features/adverts/notification/LocalPushNotificationManager.h"

#include "framework/Event.h"
#include "platform/ErrorBarrier.h"

#include <cmath>

namespace caldmere {
namespace {
// Carries the id that came with the notification's action to listeners on the manager's own bus.
class NotificationActionEvent : public Event {
public:
    explicit NotificationActionEvent(QString id)
        : Event(LocalPushNotificationManager::NOTIFICATION_ACTION), id(std::move(id)) {}
    QString id;
};
}  // namespace

LocalPushNotificationManager::LocalPushNotificationManager() {
    supported_ = extension->isSupported();
    if (supported_)
        actions_ = connectGuarded(extension.get(), &LocalNotifications::notificationAction, [this](const QString& id) {
            events_.dispatch(std::make_shared<NotificationActionEvent>(id));
        });
}

// The connected lambda holds a bare this, so it must not outlive the manager.
LocalPushNotificationManager::~LocalPushNotificationManager() { QObject::disconnect(actions_); }

std::shared_ptr<LocalPushNotificationManager> LocalPushNotificationManager::instance() {
    return adverts::runInstance<LocalPushNotificationManager>();
}

QString LocalPushNotificationManager::comeBackText() {
    return QStringLiteral("Your Daily Bonus Spin and Free Login ") + CURRENCY +
           QStringLiteral(" are now available! Click now to collect your ") + CURRENCY +
           QStringLiteral(" and Spin the Wheel!");
}

void LocalPushNotificationManager::cancelAllLocalPush() {
    if (!supported_) return;
    log(QStringLiteral(" --cancelling all local notifications-- "));
    extension->cancelAll();
}

void LocalPushNotificationManager::updateNotifications() {
    if (!supported_) return;
    // Ids are random, so a second plan would not replace the first by id; without this step the
    // two could pile up.
    cancelAllLocalPush();
    const QString body = comeBackText();
    // One day, then four half-day steps, then every two days from 90 hours on.
    const int offsets[] = {24, 54, 66, 78, 90, 138, 186, 234, 282, 330};
    // Splits the offset into days and hours: 54 becomes 2 days and 6 hours.
    for (int hours : offsets) setupLocalPushBySec(0, 0, hours % 24, hours / 24, EARLIEST_HOUR, LATEST_HOUR, body);
}

void LocalPushNotificationManager::setupLocalPushBySec(int seconds, int minutes, int hours, int days, int earliestHour,
                                                       int latestHour, const QString& body) {
    if (!supported_) return;
    const qint64 offset = days * SECOND_IN_DAY + hours * SECOND_IN_HOUR + minutes * SECOND_IN_MINUTE + seconds;
    // Converted to local time before the hour is read, since the limits apply to the local clock.
    // An offset of 2 days and 6 hours adds 194400 seconds.
    QDateTime fire = clock->date().addSecs(offset).toLocalTime();
    const QTime time = fire.time();
    // Only the hour moves (and the day, for a late one); minutes and seconds stay.
    if (time.hour() < earliestHour) {
        // With the limits 8 and 22, 03:20 becomes 08:20 on the same day.
        fire.setTime(QTime(earliestHour, time.minute(), time.second()));
    } else if (time.hour() >= latestHour) {
        // The upper limit is exclusive: 21:59 stays, while 22:05 becomes 08:05 on the next day.
        fire = QDateTime(fire.date().addDays(1), QTime(earliestHour, time.minute(), time.second()), Qt::LocalTime);
    }
    LocalNotification notification;
    notification.fireDate = fire;
    notification.body = body;
    notification.playSound = true;
    notification.iconResourceId = extension->resourceId(QStringLiteral("drawable.icon"));
    log(QStringLiteral("notification at"), fire.toString(Qt::ISODate));
    // Scales the random number to 32 bits and writes it in hexadecimal: 0.5 gives 2147483647, sent
    // as 7fffffff.
    const auto id = static_cast<quint64>(std::floor(random->next() * 4294967295.0));
    extension->notify(QString::number(id, 16), notification);
}

}  // namespace caldmere
