#include "platform/ClockAnimationDriver.h"

namespace caldmere {

ClockAnimationDriver::ClockAnimationDriver(std::shared_ptr<Clock> clock, QObject* parent)
    : QAnimationDriver(parent), clock_(std::move(clock)) {}

// Qt's animation timer adds this to the time it noted when the driver started, so it counts from
// the start, not from the clock's own beginning.
qint64 ClockAnimationDriver::elapsed() const { return clock_->elapsed() - startedAt_; }

void ClockAnimationDriver::start() {
    startedAt_ = clock_->elapsed();
    QAnimationDriver::start();
    frames_ = clock_->onFrame([this](qint64) { advance(); });
}

void ClockAnimationDriver::stop() {
    frames_.reset();
    QAnimationDriver::stop();
}

}  // namespace caldmere
