#pragma once
// Come-back notifications: when the application closes, ten notifications from one day to about
// two weeks ahead, each within the day's waking hours; when it starts, every one still scheduled
// is cancelled. A tap on one only opens the application: its action goes out on the manager's own
// dispatcher, where nothing listens.

#include "core/util/Actor.h"
#include "features/adverts/AdvertLayer.h"
#include "framework/Bus.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/extensions/Notifications.h"

namespace caldmere {

class LocalPushNotificationManager : public Loggable {
public:
    static constexpr qint64 SECOND_IN_DAY = 86400;
    static constexpr qint64 SECOND_IN_HOUR = 3600;
    static constexpr qint64 SECOND_IN_MINUTE = 60;
    static constexpr int EARLIEST_HOUR = 8;
    static constexpr int LATEST_HOUR = 22;
    static inline const QString CURRENCY = QStringLiteral("Tokens");
    static inline const QString NOTIFICATION_ACTION = QStringLiteral("LocalPushNotificationManager::action");

    LocalPushNotificationManager();
    ~LocalPushNotificationManager() override;
    static std::shared_ptr<LocalPushNotificationManager> instance();

    static QString comeBackText();

    void cancelAllLocalPush();
    void updateNotifications();
    void setupLocalPushBySec(int seconds, int minutes, int hours, int days, int earliestHour, int latestHour,
                             const QString& body);

    // The manager's own dispatcher.
    Bus& events() { return events_; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    adverts::SingleInstance<LocalPushNotificationManager> single_;
    Inject<LocalNotifications> extension;
    Inject<Clock> clock;
    Inject<Random> random;
    bool supported_ = false;
    Bus events_;
    QMetaObject::Connection actions_;
};

}  // namespace caldmere
