#pragma once
// A frame-animation clip: a list of textures shown in turn at a frame rate on the GPU clock,
// looping until it is stopped. Each time the last frame has shown its time the clip reports the end
// of a cycle (and goes on from the first frame). It takes no touches.

#include "platform/Clock.h"
#include "ui/gpu/kit/GpuImages.h"

#include <functional>

namespace caldmere {

class FrameClip : public GpuImage {
    Q_OBJECT
public:
    FrameClip(QList<GpuTexture> frames, int framesPerSecond, QQuickItem* parent = nullptr);

    int frameCount() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int index);
    int framesPerSecond() const { return fps_; }

    // Starts or resumes showing frames on the clock.
    void play(const std::shared_ptr<Clock>& clock);
    // Takes the clip off the clock; it keeps its frame.
    void stop();
    bool isPlaying() const { return timer_.active(); }

    std::function<void(FrameClip*)> onCycleComplete;

private:
    void step();

    QList<GpuTexture> frames_;
    int fps_;
    int current_ = 0;
    Timer timer_;
};

}  // namespace caldmere
