#pragma once
// The device's notifications. Local ones are scheduled by id with a fire date, a body, a sound and
// an icon, and can all be cancelled; a tap on one reports its action. Push registers the device
// with the push service, which reports the registration and what arrives.
//
// The desktop stand-ins keep what they were asked, for tests to read, and answer a push
// registration on the clock after a delay, as tests script it.

#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>

namespace caldmere {

struct LocalNotification {
    QDateTime fireDate;
    QString body;
    bool playSound = false;
    int iconResourceId = 0;
};

class LocalNotifications : public QObject {
    Q_OBJECT
public:
    virtual bool isSupported() const = 0;
    virtual void cancelAll() = 0;
    virtual void notify(const QString& id, const LocalNotification& notification) = 0;
    // The application's resource id by name ("drawable.icon"), as the device's utility answers it.
    virtual int resourceId(const QString& name) const = 0;

Q_SIGNALS:
    void notificationAction(const QString& id);
};

class PushNotifications : public QObject {
    Q_OBJECT
public:
    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    // Starts the push service and registers the device at once.
    virtual void init(const QString& appId, const QString& projectNumber) = 0;

Q_SIGNALS:
    void registered(const QString& token);
    void registrationFailed(const QString& errorId, const QString& message);
    void notificationReceived(const QVariantMap& payload, int badge, const QString& title);
    void resumedFromNotification(const QVariantMap& payload, int badge, const QString& title);
    void alertDismissed(const QVariantMap& payload, int badge, const QString& title);
};

class DesktopLocalNotifications : public LocalNotifications {
    Q_OBJECT
public:
    static constexpr int ICON_RESOURCE_ID = 0x7f020000;

    bool isSupported() const override { return supported_; }
    void cancelAll() override {
        ++cancels_;
        scheduled_.clear();
    }
    void notify(const QString& id, const LocalNotification& notification) override { scheduled_[id] = notification; }
    int resourceId(const QString& name) const override {
        return name == QStringLiteral("drawable.icon") ? ICON_RESOURCE_ID : 0;
    }

    void setSupported(bool supported) { supported_ = supported; }
    const std::map<QString, LocalNotification>& scheduled() const { return scheduled_; }
    int cancels() const { return cancels_; }
    void tap(const QString& id) { Q_EMIT notificationAction(id); }

private:
    bool supported_ = true;
    int cancels_ = 0;
    std::map<QString, LocalNotification> scheduled_;
};

class DesktopPushNotifications : public PushNotifications {
    Q_OBJECT
public:
    static constexpr qint64 ANSWER_DELAY_MS = 1000;

    explicit DesktopPushNotifications(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

    bool isSupported() const override { return supported_; }
    bool notificationsAvailable() const override { return available_; }
    void init(const QString& appId, const QString& projectNumber) override {
        ++inits_;
        appId_ = appId;
        projectNumber_ = projectNumber;
        const bool fail = failNext_;
        failNext_ = false;
        pending_ = clock_->after(ANSWER_DELAY_MS, [this, fail] {
            if (fail)
                Q_EMIT registrationFailed(QStringLiteral("-1"), QStringLiteral("scripted failure"));
            else
                Q_EMIT registered(QStringLiteral("desktop-push-token"));
        });
    }

    void setSupported(bool supported) { supported_ = supported; }
    void setNotificationsAvailable(bool available) { available_ = available; }
    void failNextRegistration() { failNext_ = true; }
    int inits() const { return inits_; }
    const QString& appId() const { return appId_; }
    const QString& projectNumber() const { return projectNumber_; }

private:
    std::shared_ptr<Clock> clock_;
    bool supported_ = true;
    bool available_ = true;
    bool failNext_ = false;
    int inits_ = 0;
    QString appId_, projectNumber_;
    Timer pending_;
};

}  // namespace caldmere
