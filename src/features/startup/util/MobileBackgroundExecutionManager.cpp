/*
 * Counts minute ticks between the lifecycle's deactivated and activated signals, once
 * postConstruct has connected them. A time-out is raised either by onTick while the application is
 * away or by activate on return, when the clock shows more minutes than the allowance. deactivate
 * clears wasTimedOut_ for the new absence, and activate reads it to choose which return hook runs.
 */
#include "features/startup/util/MobileBackgroundExecutionManager.h"

#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"

namespace caldmere {

MobileBackgroundExecutionManager::MobileBackgroundExecutionManager() = default;

MobileBackgroundExecutionManager::~MobileBackgroundExecutionManager() {
    QObject::disconnect(deactivated_);
    QObject::disconnect(activated_);
}

void MobileBackgroundExecutionManager::postConstruct() {
    if (!lifecycle.get()) return;
    deactivated_ = connectGuarded(lifecycle.get(), &Lifecycle::deactivated, [this] { deactivate(); });
    activated_ = connectGuarded(lifecycle.get(), &Lifecycle::activated, [this] { activate(); });
}

void MobileBackgroundExecutionManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) timer_.cancel();
}

// The new allowance replaces the usual one. If the timer is already running, the count starts
// again from 0, so the state gets its full number of ticks.
void MobileBackgroundExecutionManager::registerTransientState(const QString& name, quint32 cooldown) {
    if (name.isEmpty()) return;
    transientState_ = name;
    transientCooldown_ = cooldown;
    repeatCount_ = cooldown;
    if (timer_.active()) {
        currentCount_ = 0;
        startTimer();
    }
}

void MobileBackgroundExecutionManager::resetTransientState() {
    transientState_.clear();
    transientCooldown_ = 0;
    repeatCount_ = cooldownTime_;
    if (timer_.active()) {
        currentCount_ = 0;
        startTimer();
    }
}

void MobileBackgroundExecutionManager::startTimer() {
    timer_ = clock->every(TICK_MS, [this] { onTick(); });
}

void MobileBackgroundExecutionManager::resetTimer() {
    timer_.cancel();
    currentCount_ = 0;
}

// The pulse goes out on the last tick too. With an allowance of 5, ticks 1 to 4 stop at the
// comparison and the fifth times out and ends the timer.
void MobileBackgroundExecutionManager::onTick() {
    ++currentCount_;
    if (eventDispatcher_)
        eventDispatcher_->dispatchNew<BackgroundExecutionStatusEvent>(BackgroundExecutionStatusEvent::BACKGROUND_PULSE);
    if (currentCount_ < repeatCount_) return;
    if (eventDispatcher_) timeOut();
    resetTimer();
}

// The flag is set before the hook, which can therefore already read it, and listeners on the bus
// hear of the time-out after the hook. Both callers check the dispatcher first.
void MobileBackgroundExecutionManager::timeOut() {
    log(QStringLiteral("background time-out"), transientState_);
    wasTimedOut_ = true;
    if (onBeforeTimeout) onBeforeTimeout();
    eventDispatcher_->dispatchNew<BackgroundExecutionStatusEvent>(BackgroundExecutionStatusEvent::BACKGROUND_TIMEOUT);
}

void MobileBackgroundExecutionManager::deactivate() {
    active_ = false;
    if (!enabled_) return;
    // This hook runs before wasTimedOut_ is cleared, so it still sees the result of the previous
    // absence.
    if (onDeactivate) onDeactivate();
    deactivateDate_ = clock->now();
    currentCount_ = 0;
    startTimer();
    wasTimedOut_ = false;
}

void MobileBackgroundExecutionManager::activate() {
    active_ = true;
    if (!enabled_) {
        if (wasTimedOut_ && onReactivateAfterTimeout) onReactivateAfterTimeout();
        return;
    }
    if (deactivateDate_) {
        // The division drops the part minute. With no tick counted and an allowance of 1, a return
        // after 2 min 59 s gives 2 and times out; one after 1 min 59 s gives 1 and does not.
        const qint64 minutes = (clock->now() - *deactivateDate_) / TICK_MS;
        if (minutes != currentCount_ && minutes > repeatCount_ && eventDispatcher_) timeOut();
        // A departure counts once: a later return, after leaving while monitoring was off, must not
        // measure from it.
        deactivateDate_.reset();
    }
    resetTimer();
    if (wasTimedOut_) {
        if (onReactivateAfterTimeout) onReactivateAfterTimeout();
    } else if (onReactivateWithoutTimeout) {
        onReactivateWithoutTimeout();
    }
}

}  // namespace caldmere
