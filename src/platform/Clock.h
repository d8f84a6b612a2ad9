#pragma once
// The one source of time. Timers, the frame tick, tweens, QML animations and the date all read this
// clock, so a test on the fake clock plays a whole round in a moment.

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace caldmere {

class Clock;

// A pending timer; cancelled when the handle goes, unless released.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    bool active() const;
    void cancel();
    // Lets the timer run on after the handle goes.
    void release();

private:
    friend class Clock;
    Timer(std::weak_ptr<Clock> clock, quint64 id) : clock_(std::move(clock)), id_(id) {}
    std::weak_ptr<Clock> clock_;
    quint64 id_ = 0;
};

// A frame-tick listener; removed when the handle goes.
class FrameListener {
public:
    FrameListener() = default;
    FrameListener(FrameListener&& other) noexcept;
    FrameListener& operator=(FrameListener&& other) noexcept;
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;
    ~FrameListener();
    void reset();
    explicit operator bool() const { return id_ != 0; }

private:
    friend class Clock;
    FrameListener(std::weak_ptr<Clock> clock, quint64 id) : clock_(std::move(clock)), id_(id) {}
    std::weak_ptr<Clock> clock_;
    quint64 id_ = 0;
};

class Clock : public std::enable_shared_from_this<Clock> {
public:
    // The real clock runs its timers from the Qt event loop.
    static std::shared_ptr<Clock> real();
    // The fake clock stands still until advance(); it starts at the given wall-clock time.
    static std::shared_ptr<Clock> fake(qint64 epochMs = 1798416000000);  // 2026-12-28 00:00 UTC

    ~Clock();

    bool isFake() const { return fake_; }
    qint64 now() const;      // wall clock, milliseconds since 1970
    qint64 elapsed() const;  // milliseconds since the clock was made
    QDateTime date() const { return QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC); }

    [[nodiscard]] Timer after(qint64 delayMs, std::function<void()> callback);
    [[nodiscard]] Timer every(qint64 intervalMs, std::function<void()> callback);
    // A timer nobody needs to cancel.
    void defer(qint64 delayMs, std::function<void()> callback) { after(delayMs, std::move(callback)).release(); }

    // Frames arrive at the frame rate while at least one listener is attached; the tick sleeps
    // otherwise. The argument is elapsed() at the frame.
    [[nodiscard]] FrameListener onFrame(std::function<void(qint64)> callback);
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return frameRate_; }
    bool ticking() const { return !frameListeners_.empty(); }

    // Fake clock only: moves time forward, running every timer that falls due, in order.
    void advance(qint64 ms);
    // Fake clock only: runs the timers already due without moving time.
    void runDue() { advance(0); }
    // Fake clock only: the time until the next timer, or -1 when none is pending.
    qint64 nextDue() const;
    int pendingTimers() const { return static_cast<int>(byId_.size()); }

private:
    friend class Timer;
    friend class FrameListener;
    explicit Clock(bool fake, qint64 epochMs);

    struct Entry {
        quint64 id;
        qint64 interval;  // 0 for a one-shot
        std::function<void()> callback;
    };
    using Key = std::pair<qint64, quint64>;  // deadline, then order of scheduling

    quint64 schedule(qint64 delay, qint64 interval, std::function<void()> callback);
    void cancel(quint64 id);
    bool isPending(quint64 id) const { return byId_.count(id) != 0; }
    void removeFrameListener(quint64 id);
    void runOne(std::map<Key, Entry>::iterator it);
    void armRealTimer();
    void onRealTimer();
    void startFrames();
    void onFrameTimer();

    bool fake_;
    qint64 epochAtStart_;
    qint64 fakeElapsed_ = 0;
    QElapsedTimer realElapsed_;
    quint64 nextId_ = 1;
    std::map<Key, Entry> queue_;
    std::map<quint64, Key> byId_;
    std::unique_ptr<QTimer> realTimer_;

    int frameRate_ = 24;
    qint64 framesStartedAt_ = 0;
    qint64 frameCount_ = 0;
    quint64 frameTimer_ = 0;
    std::vector<std::pair<quint64, std::shared_ptr<std::function<void(qint64)>>>> frameListeners_;
};

}  // namespace caldmere
