/*
 * Steps through textures by elapsed clock time: play() registers a frame listener that passes the
 * time since the last tick to advanceTime(), and stop() drops it.
 */
#include "ui/gpu/kit/FrameClip.h"

#include <algorithm>

namespace caldmere {

FrameClip::FrameClip(QList<GpuTexture> frames, int framesPerSecond, QQuickItem* parent)
    : GpuImage(frames.isEmpty() ? GpuTexture() : frames.first(), parent),
      frames_(std::move(frames)),
      fps_(std::max(1, framesPerSecond)),
      frameMs_(std::max<qint64>(1, 1000 / fps_)) {}

void FrameClip::setCurrentFrame(int index) {
    if (frames_.isEmpty()) return;
    current_ = std::clamp(index, 0, int(frames_.size()) - 1);
    setTexture(frames_[current_]);
}

void FrameClip::play(const std::shared_ptr<Clock>& clock) {
    if (ticks_ || !clock) return;
    shownFor_ = 0;
    lastFrame_ = clock->elapsed();
    ticks_ = clock->onFrame([this](qint64 at) {
        const qint64 passed = at - lastFrame_;
        lastFrame_ = at;
        advanceTime(passed);
    });
}

void FrameClip::stop() { ticks_.reset(); }

void FrameClip::advanceTime(qint64 ms) {
    if (frames_.isEmpty() || ms <= 0) return;
    shownFor_ += ms;
    // Time left over is carried on: at 24 frames a second a frame lasts 41 ms, so 100 ms on a
    // fresh frame moves two frames and leaves 18 ms.
    while (shownFor_ >= frameMs_ && ticks_) {
        shownFor_ -= frameMs_;
        if (current_ + 1 < frames_.size()) {
            setCurrentFrame(current_ + 1);
            continue;
        }
        // Rewound before the handler runs, so a stop() there leaves the clip on its first frame.
        setCurrentFrame(0);
        // The handler may take the clip off the clock (which ends the loop) or out of its layer.
        if (onCycleComplete) onCycleComplete(this);
    }
}

}  // namespace caldmere
