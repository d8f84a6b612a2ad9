#pragma once
// The first-game tutorial's pending waits: the delayed step announcements, the called balls and
// their completions, the power-up's replayed daub, the way back to the lobby. They all wait here so
// that leaving the tutorial (a skip, a logout, a failed completion) drops every one of them at once.

#include "framework/Injector.h"
#include "platform/Clock.h"

#include <functional>
#include <list>

namespace caldmere {

class TutorialTimers {
public:
    // Runs the work after the delay; a delay of 0 waits for the next turn of the clock, never now.
    void after(qint64 delayMs, std::function<void()> work) {
        pending_.emplace_back();
        auto self = std::prev(pending_.end());
        *self = clock->after(delayMs, [this, self, work = std::move(work)] {
            auto run = work;
            pending_.erase(self);
            run();
        });
    }
    void cancelAll() { pending_.clear(); }
    int pending() const { return static_cast<int>(pending_.size()); }

private:
    Inject<Clock> clock;
    std::list<Timer> pending_;
};

}  // namespace caldmere
