#pragma once
// Logs the player out after too long in the background: one tick a minute while the application is
// away, and after the allowance (1 tick, or that of a transient state such as the Facebook log-in
// dialog) the time-out hook runs and "backgroundTimeout" goes on the bus. A platform that keeps no
// timer running in the background is covered at activation by the whole minutes since leaving.
// One per application, mapped in its context.

#include "core/contracts/IBackgroundExecution.h"
#include "core/util/Actor.h"
#include "framework/Bus.h"
#include "platform/Clock.h"

#include <QMetaObject>
#include <optional>

namespace caldmere {

class Lifecycle;

class BackgroundExecutionStatusEvent : public Event {
public:
    using Event::Event;
    static inline const QString BACKGROUND_TIMEOUT = QStringLiteral("backgroundTimeout");
    static inline const QString BACKGROUND_PULSE = QStringLiteral("backgroundPulse");
};

class MobileBackgroundExecutionManager : public IBackgroundExecution, public Loggable {
public:
    static constexpr qint64 TICK_MS = 60000;
    // The transient state of the Facebook log-in dialog, and its allowance in ticks.
    static inline const QString FACEBOOK_LOGIN = QStringLiteral("FACEBOOK LOGIN");

    MobileBackgroundExecutionManager();
    ~MobileBackgroundExecutionManager() override;
    void postConstruct();

    Bus* eventDispatcher() const { return eventDispatcher_; }
    void setEventDispatcher(Bus* bus) { eventDispatcher_ = bus; }

    bool enabled() const override { return enabled_; }
    // Off also stops a running timer, keeping its tick count.
    void setEnabled(bool enabled) override;

    void registerTransientState(const QString& name, quint32 cooldown);
    void resetTransientState();
    QString transientState() const { return transientState_; }
    bool wasTimedOut() const { return wasTimedOut_; }
    bool isActive() const { return active_; }

    std::function<void()> onBeforeTimeout, onReactivateAfterTimeout, onDeactivate, onReactivateWithoutTimeout;

    // The runtime's notices; the lifecycle's signals call them.
    void deactivate();
    void activate();
    void suspend() { active_ = false; }

    // For tests: the timer's state.
    bool timerRunning() const { return timer_.active(); }
    quint32 currentCount() const { return currentCount_; }
    quint32 repeatCount() const { return repeatCount_; }
    std::optional<qint64> deactivateDate() const { return deactivateDate_; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void startTimer();
    void resetTimer();
    void onTick();
    void timeOut();

    Inject<Clock> clock;
    Inject<Lifecycle> lifecycle;

    bool enabled_ = true;
    bool active_ = true;
    quint32 cooldownTime_ = 1;
    QString transientState_;
    quint32 transientCooldown_ = 0;
    quint32 repeatCount_ = 1;
    quint32 currentCount_ = 0;
    Timer timer_;
    std::optional<qint64> deactivateDate_;
    bool wasTimedOut_ = false;
    Bus* eventDispatcher_ = nullptr;
    QMetaObject::Connection deactivated_, activated_;
};

}  // namespace caldmere
