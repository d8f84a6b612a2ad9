#include "ui/gpu/kit/FrameClip.h"

#include <algorithm>

namespace caldmere {

FrameClip::FrameClip(QList<GpuTexture> frames, int framesPerSecond, QQuickItem* parent)
    : GpuImage(frames.isEmpty() ? GpuTexture() : frames.first(), parent),
      frames_(std::move(frames)),
      fps_(std::max(1, framesPerSecond)) {}

void FrameClip::setCurrentFrame(int index) {
    if (frames_.isEmpty()) return;
    current_ = std::clamp(index, 0, int(frames_.size()) - 1);
    setTexture(frames_[current_]);
}

void FrameClip::play(const std::shared_ptr<Clock>& clock) {
    if (timer_.active() || !clock) return;
    timer_ = clock->every(std::max<qint64>(1, 1000 / fps_), [this] { step(); });
}

void FrameClip::stop() { timer_.cancel(); }

void FrameClip::step() {
    if (frames_.isEmpty()) return;
    if (current_ + 1 < frames_.size()) {
        setCurrentFrame(current_ + 1);
        return;
    }
    setCurrentFrame(0);
    // The handler may take the clip off the clock or out of its layer.
    if (onCycleComplete) onCycleComplete(this);
}

}  // namespace caldmere
