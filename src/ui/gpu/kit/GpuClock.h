#pragma once
// The clock the GPU layer's animations run on: the application's, so that tests on the fake clock
// see every frame; the real clock when no application is running.

#include "framework/Injector.h"
#include "platform/Clock.h"

namespace caldmere {

inline std::shared_ptr<Clock> gpuClock() {
    if (auto clock = findMapped<Clock>()) return clock;
    return Clock::real();
}

}  // namespace caldmere
