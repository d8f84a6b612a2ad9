/*
 * Hands the local notification work to its manager, and starts the push service with the ids that
 * useSettings stored. Those ids are static, so useSettings must run before
 * InitializeGameThriveCommand, which reads them when it executes.
 */
#include "features/adverts/commands/NotificationCommands.h"

#include "core/util/LogUtil.h"
#include "features/adverts/notification/LocalPushNotificationManager.h"
#include "platform/ErrorBarrier.h"
#include "platform/Settings.h"
#include "platform/extensions/Notifications.h"

namespace caldmere {

void CancelLocalNotificationsCommand::execute() { LocalPushNotificationManager::instance()->cancelAllLocalPush(); }

void SetupLocalNotificationsCommand::execute() { LocalPushNotificationManager::instance()->updateNotifications(); }

void GameThriveSettings::useSettings(const Settings& settings) {
    appId = settings.text(QStringLiteral("pushAppId"));
    projectNumber = settings.text(QStringLiteral("pushProjectNumber"));
}

void InitializeGameThriveCommand::execute() {
    if (!GameThriveSettings::enabled) {
        LogUtil::info(QStringLiteral("gamethrive not targeted on this platform"));
        return;
    }
    // The injection is optional, so the null test has to come before the two calls on the
    // extension.
    if (!push || !push->isSupported() || !push->notificationsAvailable()) return;
    push->init(GameThriveSettings::appId, GameThriveSettings::projectNumber);
    // The outcome listeners live as long as the extension, registered once.
    static const char* const LISTENING = "caldmereListening";
    // The mark sits on the extension object itself, so a second execute() calls init again but
    // adds no second set of listeners, which would log each notice twice. A new extension object
    // carries no mark and gets its own set.
    if (push->property(LISTENING).toBool()) return;
    push->setProperty(LISTENING, true);
    connectGuarded(push.get(), &PushNotifications::registered,
                   [](const QString&) { LogUtil::info(QStringLiteral("push: the device is registered")); });
    connectGuarded(push.get(), &PushNotifications::registrationFailed, [](const QString& id, const QString& message) {
        LogUtil::info(QStringLiteral("push: registration failed"), {id, message});
    });
    // Captures nothing, so the connections stay valid after this command is gone.
    const auto logArrival = [](const QVariantMap& payload, int badge, const QString& title) {
        LogUtil::info(QStringLiteral("push: notification"), {payload, badge, title});
    };
    connectGuarded(push.get(), &PushNotifications::notificationReceived, logArrival);
    connectGuarded(push.get(), &PushNotifications::resumedFromNotification, logArrival);
    connectGuarded(push.get(), &PushNotifications::alertDismissed, logArrival);
}

}  // namespace caldmere
