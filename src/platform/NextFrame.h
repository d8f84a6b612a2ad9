#pragma once
// Work that waits for the next frame and runs there once, however often it was asked for before it:
// a view whose change costs far more than the news that calls for it (a flood of lines or bingos)
// makes it once a frame.

#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <utility>

namespace caldmere {

// Runs WORK at the next frame of CLOCK unless PENDING already waits for it; at once without a clock.
// PENDING is the caller's own: letting it go, or resetting it, drops the waiting work.
inline void onceAtNextFrame(const std::shared_ptr<Clock>& clock, FrameListener& pending, std::function<void()> work) {
    if (!clock) {
        work();
        return;
    }
    if (pending) return;
    pending = clock->onFrame([&pending, work = std::move(work)](qint64) {
        const auto run = work;  // the listener, and the callback with it, go with the reset
        pending.reset();
        run();
    });
}

}  // namespace caldmere
