#pragma once
// Drives Qt Quick's animations from the shared clock, so QML transitions run on the fake clock in
// tests and on the frame tick in the real window.

#include "platform/Clock.h"

#include <QAnimationDriver>

namespace caldmere {

class ClockAnimationDriver : public QAnimationDriver {
public:
    explicit ClockAnimationDriver(std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    std::shared_ptr<Clock> clock_;
    FrameListener frames_;
    qint64 startedAt_ = 0;  // the clock's time when the driver last started
};

}  // namespace caldmere
