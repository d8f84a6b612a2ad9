#pragma once
// A value that swings from its start to a turning value and back in halves of equal length, for a
// number of halves or without end (halves < 0); an even number ends where it began. A counted pulse
// is one tween over its whole length, so it ends on time however the frames fall. Its tweens are
// keyed by `owner`, so killing the owner's tweens ends the pulse where it stands.

#include "platform/Tweens.h"

#include <cmath>

namespace caldmere {

inline void pulse(Tweens& tweens, const void* owner, double from, double to, qint64 halfMs, int halves,
                  std::function<void(double)> update, std::function<void()> done = {}) {
    if (halves == 0) {
        if (done) done();
        return;
    }
    const int counted = halves < 0 ? 2 : halves;
    TweenSpec spec;
    spec.from = 0;
    spec.to = counted;
    spec.durationMs = halfMs * counted;
    spec.easing = QEasingCurve::Linear;
    spec.update = [from, to, update](double at) {
        const double half = std::floor(at);
        const double eased = QEasingCurve(QEasingCurve::InOutSine).valueForProgress(at - half);
        const bool outward = (qint64(half) % 2) == 0;
        update(outward ? from + (to - from) * eased : to - (to - from) * eased);
    };
    if (halves < 0)
        spec.complete = [&tweens, owner, from, to, halfMs, update] {
            pulse(tweens, owner, from, to, halfMs, -1, update);
        };
    else
        spec.complete = std::move(done);
    tweens.to(owner, std::move(spec));
}

}  // namespace caldmere
