#include "platform/ClockAnimationDriver.h"

namespace caldmere {

ClockAnimationDriver::ClockAnimationDriver(std::shared_ptr<Clock> clock, QObject* parent)
    : QAnimationDriver(parent), clock_(std::move(clock)) {}

qint64 ClockAnimationDriver::elapsed() const { return clock_->elapsed(); }

void ClockAnimationDriver::start() {
    QAnimationDriver::start();
    frames_ = clock_->onFrame([this](qint64) { advance(); });
}

void ClockAnimationDriver::stop() {
    frames_.reset();
    QAnimationDriver::stop();
}

}  // namespace caldmere
