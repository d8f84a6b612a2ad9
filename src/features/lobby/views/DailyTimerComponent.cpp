/*
 * Runs a countdown from the session model's seconds to the next daily bonus. A session update
 * fixes an end date on the clock, and each tick works out the time left from that date, so late
 * ticks do not add up to a drift. A profile update changes only the amount, and closing the
 * session stops the ticking.
 */
#include "features/lobby/views/DailyTimerComponent.h"

#include "assets/ResourceManager.h"
#include "assets/util/TimerHelper.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

DailyTimerComponent::DailyTimerComponent(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("DailyTimerSkin"));
}

void DailyTimerComponent::postConstructDispatch() {
    if (Injector* injector = Injector::current()) {
        sessionModel_ = injector->find<ISessionModel>();
        clock_ = injector->find<Clock>();
    }
    Component::postConstructDispatch();
}

void DailyTimerComponent::onProfileUpdate(const EventPtr&) {
    const auto& profile = profileModel();
    if (!profile || profile->dailyTokenBonusRate() == originalDailyBonusAmount_) return;
    // The session model gets the new rate too, because onSessionUpdate compares with and shows the
    // amount held there.
    if (sessionModel_) sessionModel_->setDailyBonusAmount(profile->dailyTokenBonusRate());
    setAmount(profile->dailyTokenBonusRate());
}

void DailyTimerComponent::onSessionUpdate(const EventPtr& event) {
    auto update = std::dynamic_pointer_cast<ModelUpdateEvent>(event);
    if (!update || !update->modelIsValid() || !sessionModel_ || !clock_) return;
    // A repeat of the same values must not restart a running countdown, as that would move the end
    // date back by the full time. A stopped one starts again even with equal values.
    if (countdown_.active() && sessionModel_->dailyBonusAmount() == originalDailyBonusAmount_ &&
        sessionModel_->secondsTillDailyBonus() == secondsTillDailyBonus_)
        return;
    countdown_.cancel();
    setAmount(sessionModel_->dailyBonusAmount());
    secondsTillDailyBonus_ = sessionModel_->secondsTillDailyBonus();
    // Widened before multiplying: in 32 bits the milliseconds would overflow after about 24 days.
    dateTillDailyBonus_ = clock_->now() + qint64(secondsTillDailyBonus_) * 1000;
    countdown_ = clock_->every(TICK_MS, [this] { tick(); });
}

void DailyTimerComponent::onSessionClose(const EventPtr&) { countdown_.cancel(); }

void DailyTimerComponent::tick() {
    // With 10 seconds set, a tick after 1000 ms gives 9000 / 1000 - 1 = 8. Zero comes once less
    // than two seconds remain, and a passed date also gives 0.
    const qint64 left = std::max<qint64>((dateTillDailyBonus_ - clock_->now()) / 1000 - 1, 0);
    secondsLeft_ = left;
    showTimeLeft();
    if (left == 0) {
        // Stopped first, so that a failing claim cannot bring the tick back.
        countdown_.cancel();
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DAILY_TIMER_FINISHED));
    }
}

void DailyTimerComponent::showTimeLeft() {
    // A language change can come before the first tick, when there is no time to write yet.
    if (secondsLeft_ < 0) return;
    const auto& texts = ResourceManager::getInstance();
    timeLeftText_ = TimerHelper::formatDailyTimer(
        secondsLeft_, texts.getString(QStringLiteral("navigation"), QStringLiteral("daily_timer_hours_minutes")),
        texts.getString(QStringLiteral("navigation"), QStringLiteral("daily_timer_seconds")));
    Q_EMIT textsChanged();
}

void DailyTimerComponent::setAmount(qint32 amount) {
    originalDailyBonusAmount_ = amount;
    dailyBonusAmountText_ = QStringLiteral("+%1").arg(amount);
    Q_EMIT textsChanged();
}

}  // namespace caldmere
