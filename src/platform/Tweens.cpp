/*
 * Moves values along easing curves frame by frame and runs callbacks after a delay, both keyed by
 * a pointer that is compared but never dereferenced. New tweens join a list that onFrame walks and
 * then sweeps of finished and killed ones. The frame listener is held only while that list has
 * entries.
 */
#include "platform/Tweens.h"

namespace caldmere {

Tweens::Tweens(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

void Tweens::to(const void* target, TweenSpec spec) {
    running_.push_back(Running{target, std::move(spec), clock_->elapsed(), true});
    running_.back().startsAt += running_.back().spec.delayMs;
    if (!frames_) frames_ = clock_->onFrame([this](qint64 at) { onFrame(at); });
}

void Tweens::killTweensOf(const void* target) {
    // Marked rather than erased, because an update or completion may call this while onFrame holds
    // an iterator into the list.
    for (auto& tween : running_)
        if (tween.target == target) tween.alive = false;
}

bool Tweens::isTweening(const void* target) const {
    return std::any_of(running_.begin(), running_.end(),
                       [target](const Running& tween) { return tween.alive && tween.target == target; });
}

void Tweens::onFrame(qint64 at) {
    // Tweens started by an update or a completion wait for the next frame.
    auto it = running_.begin();
    for (std::size_t n = running_.size(); n > 0; --n, ++it) {
        auto& tween = *it;
        if (tween.alive && at >= tween.startsAt) {
            // At least 1 ms, so that a zero duration never divides by zero. With 250 ms from 1100,
            // frame time 1225 gives progress 0.5, which OutQuad eases to 0.75.
            const qint64 duration = std::max<qint64>(tween.spec.durationMs, 1);
            const double progress = std::min(1.0, double(at - tween.startsAt) / double(duration));
            const double value =
                tween.spec.from + (tween.spec.to - tween.spec.from) * tween.spec.easing.valueForProgress(progress);
            if (tween.spec.update) tween.spec.update(value);
            // The update may have killed this very tween, and then its completion must not run.
            if (progress >= 1.0 && tween.alive) {
                tween.alive = false;
                if (tween.spec.complete) tween.spec.complete();
            }
        }
    }
    running_.remove_if([](const Running& tween) { return !tween.alive; });
    if (running_.empty()) frames_.reset();
}

void Tweens::delayedCall(const void* owner, qint64 delayMs, std::function<void()> callback) {
    delayed_.push_back(Delayed{owner, {}});
    auto self = std::prev(delayed_.end());
    self->timer = clock_->after(delayMs, [this, self, callback = std::move(callback)] {
        // Copied out first, since erasing the entry destroys its timer and may take this lambda
        // along.
        auto run = callback;
        delayed_.erase(self);
        run();
    });
}

void Tweens::killDelayedCallsTo(const void* owner) {
    delayed_.remove_if([owner](const Delayed& call) { return call.owner == owner; });
}

}  // namespace caldmere
