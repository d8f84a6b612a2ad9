#pragma once
// A frame-animation clip: a list of textures shown in turn at a frame rate, looping until it is
// stopped. It moves on with the frames of the GPU clock (the time between two of them counted, so a
// clip of 24 frames a second on a clock of 30 shows a new frame on four of every five), and so
// every clip of a window shows its next frame in the same drawing. Each time the last frame has
// shown its time the clip reports the end of a cycle (and goes on from the first frame). It takes
// no touches.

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

    // Starts or resumes showing frames on the clock's frames; the current frame shows its whole time
    // from now.
    void play(const std::shared_ptr<Clock>& clock);
    // Takes the clip off the clock; it keeps its frame.
    void stop();
    bool isPlaying() const { return bool(ticks_); }

    std::function<void(FrameClip*)> onCycleComplete;

private:
    // Moves on by the time: one frame for each frame's time that has passed.
    void advanceTime(qint64 ms);

    QList<GpuTexture> frames_;
    int fps_;
    qint64 frameMs_;
    int current_ = 0;
    qint64 shownFor_ = 0;  // how long the current frame has shown
    qint64 lastFrame_ = 0;
    FrameListener ticks_;
};

}  // namespace caldmere
