#pragma once
// Property tweens and delayed calls on the shared clock. A tween is keyed by the object it moves,
// so a view can drop every tween of its own at once.

#include "platform/Clock.h"

#include <QEasingCurve>
#include <functional>
#include <list>

namespace caldmere {

struct TweenSpec {
    double from = 0;
    double to = 1;
    qint64 durationMs = 250;
    qint64 delayMs = 0;
    QEasingCurve easing = QEasingCurve::OutQuad;
    std::function<void(double)> update;  // the current value, once a frame
    std::function<void()> complete;      // after the last update
};

class Tweens {
public:
    explicit Tweens(std::shared_ptr<Clock> clock);

    // Starts a tween owned by `target`; the first update comes on the next frame.
    void to(const void* target, TweenSpec spec);
    // Stops the tweens of target where they are; their completions do not run.
    void killTweensOf(const void* target);
    bool isTweening(const void* target) const;

    // Runs `callback` once after the delay, unless the owner's delayed calls are killed first.
    void delayedCall(const void* owner, qint64 delayMs, std::function<void()> callback);
    void killDelayedCallsTo(const void* owner);

    Clock& clock() { return *clock_; }

private:
    struct Running {
        const void* target;
        TweenSpec spec;
        qint64 startsAt;
        bool alive = true;
    };
    struct Delayed {
        const void* owner;
        Timer timer;
    };
    void onFrame(qint64 at);

    std::shared_ptr<Clock> clock_;
    std::list<Running> running_;
    std::list<Delayed> delayed_;
    FrameListener frames_;
};

}  // namespace caldmere
