#pragma once
// A value that swings from its start to a turning value and back in halves of equal length, for a
// number of halves or without end (halves < 0); an even number ends where it began. Its tweens are
// keyed by `owner`, so killing the owner's tweens ends the pulse where it stands.

#include "platform/Tweens.h"

namespace caldmere {

inline void pulse(Tweens& tweens, const void* owner, double from, double to, qint64 halfMs, int halves,
                  std::function<void(double)> update, std::function<void()> done = {}) {
    if (halves == 0) {
        if (done) done();
        return;
    }
    TweenSpec spec;
    spec.from = from;
    spec.to = to;
    spec.durationMs = halfMs;
    spec.easing = QEasingCurve::InOutSine;
    spec.update = update;
    spec.complete = [&tweens, owner, from, to, halfMs, halves, update, done] {
        pulse(tweens, owner, to, from, halfMs, halves < 0 ? halves : halves - 1, update, done);
    };
    tweens.to(owner, std::move(spec));
}

}  // namespace caldmere
