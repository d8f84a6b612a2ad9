/*
 * Keeps timers in a map ordered by deadline, with a second map from id to key for finding them by
 * handle. A real clock runs due entries from one single-shot QTimer armed for the earliest
 * deadline; a fake one runs them only as advance moves its time. Frame listeners share one entry
 * in the same queue, which schedules its successor after each frame. Handles hold the clock
 * weakly, and id 0 means nothing is held.
 */
#include "platform/Clock.h"

#include "platform/ErrorBarrier.h"

namespace caldmere {

// Leaves 0 in the source, so its destructor does not cancel the timer that moved.
Timer::Timer(Timer&& other) noexcept : clock_(std::move(other.clock_)), id_(std::exchange(other.id_, 0)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        clock_ = std::move(other.clock_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Timer::~Timer() { cancel(); }

bool Timer::active() const {
    auto clock = clock_.lock();
    return clock && id_ != 0 && clock->isPending(id_);
}

void Timer::cancel() {
    if (auto clock = clock_.lock(); clock && id_ != 0) clock->cancel(id_);
    id_ = 0;
}

// Lets go without cancelling: the destructor finds id 0 and the callback still comes.
void Timer::release() { id_ = 0; }

FrameListener::FrameListener(FrameListener&& other) noexcept
    : clock_(std::move(other.clock_)), id_(std::exchange(other.id_, 0)) {}

FrameListener& FrameListener::operator=(FrameListener&& other) noexcept {
    if (this != &other) {
        reset();
        clock_ = std::move(other.clock_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

FrameListener::~FrameListener() { reset(); }

void FrameListener::reset() {
    if (auto clock = clock_.lock(); clock && id_ != 0) clock->removeFrameListener(id_);
    id_ = 0;
}

std::shared_ptr<Clock> Clock::real() {
    return std::shared_ptr<Clock>(new Clock(false, QDateTime::currentMSecsSinceEpoch()));
}

std::shared_ptr<Clock> Clock::fake(qint64 epochMs) { return std::shared_ptr<Clock>(new Clock(true, epochMs)); }

Clock::Clock(bool fake, qint64 epochMs) : fake_(fake), epochAtStart_(epochMs) {
    if (!fake_) {
        realElapsed_.start();
        realTimer_ = std::make_unique<QTimer>();
        realTimer_->setSingleShot(true);
        realTimer_->setTimerType(Qt::PreciseTimer);
        connectGuarded(realTimer_.get(), &QTimer::timeout, [this] { onRealTimer(); });
    }
}

Clock::~Clock() = default;

qint64 Clock::elapsed() const { return fake_ ? fakeElapsed_ : realElapsed_.elapsed(); }

qint64 Clock::now() const { return fake_ ? epochAtStart_ + fakeElapsed_ : QDateTime::currentMSecsSinceEpoch(); }

Timer Clock::after(qint64 delayMs, std::function<void()> callback) {
    return Timer(weak_from_this(), schedule(delayMs, 0, std::move(callback)));
}

Timer Clock::every(qint64 intervalMs, std::function<void()> callback) {
    // An interval of 0 marks a one-shot entry, so a repeat gets at least 1 ms: every(0) is due at
    // once, then each millisecond.
    return Timer(weak_from_this(), schedule(intervalMs, std::max<qint64>(intervalMs, 1), std::move(callback)));
}

quint64 Clock::schedule(qint64 delay, qint64 interval, std::function<void()> callback) {
    const quint64 id = nextId_++;
    // Ids rise, so timers with equal deadlines run in the order they were scheduled.
    const Key key{elapsed() + std::max<qint64>(delay, 0), id};
    queue_.emplace(key, Entry{id, interval, std::move(callback)});
    byId_.emplace(id, key);
    armRealTimer();
    return id;
}

void Clock::cancel(quint64 id) {
    auto found = byId_.find(id);
    if (found == byId_.end()) return;
    queue_.erase(found->second);
    byId_.erase(found);
    armRealTimer();
}

void Clock::runOne(std::map<Key, Entry>::iterator it) {
    Entry entry = std::move(it->second);
    // A repeat counts from its deadline, not from when it ran: a 100 ms timer due at 100 but run
    // at 130 is next due at 200.
    const qint64 deadline = it->first.first;
    queue_.erase(it);
    byId_.erase(entry.id);
    if (entry.interval > 0) {
        // A repeating timer keeps its id, so its handle stays valid.
        const Key next{deadline + entry.interval, entry.id};
        // The callback may cancel its own timer, which erases the entry; the copy keeps the
        // running function alive.
        auto callback = entry.callback;
        queue_.emplace(next, Entry{entry.id, entry.interval, std::move(entry.callback)});
        byId_.emplace(entry.id, next);
        guard(QStringLiteral("timer"), callback);
    } else {
        guard(QStringLiteral("timer"), entry.callback);
    }
}

void Clock::advance(qint64 ms) {
    Q_ASSERT(fake_);
    const qint64 target = fakeElapsed_ + std::max<qint64>(ms, 0);
    // The front is read anew each round, so a timer that a callback schedules up to the target
    // still runs in this advance.
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        fakeElapsed_ = std::max(fakeElapsed_, queue_.begin()->first.first);
        runOne(queue_.begin());
    }
    fakeElapsed_ = target;
}

qint64 Clock::nextDue() const {
    if (queue_.empty()) return -1;
    return std::max<qint64>(queue_.begin()->first.first - elapsed(), 0);
}

void Clock::armRealTimer() {
    if (fake_ || !realTimer_) return;
    if (queue_.empty()) {
        realTimer_->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(queue_.begin()->first.first - elapsed(), 0);
    // Capped at a day to fit the timer's int; firing before the deadline, it finds nothing due and
    // is armed again.
    realTimer_->start(static_cast<int>(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

void Clock::onRealTimer() {
    // A callback may drop the last owner of this clock; it goes only when this turn is over.
    const std::shared_ptr<Clock> keepAlive = weak_from_this().lock();
    const qint64 now = elapsed();
    // Run only what is due now; timers scheduled meanwhile wait for the next turn of the loop.
    std::vector<quint64> due;
    for (const auto& [key, entry] : queue_) {
        if (key.first > now) break;
        due.push_back(entry.id);
    }
    for (quint64 id : due) {
        // An earlier callback of this turn may have cancelled this id.
        auto found = byId_.find(id);
        if (found != byId_.end() && found->second.first <= now) runOne(queue_.find(found->second));
    }
    armRealTimer();
    // The last owner went: the timer whose signal runs this is deleted once the signal is over.
    if (keepAlive && keepAlive.use_count() == 1) {
        realTimer_->stop();
        realTimer_.release()->deleteLater();
    }
}

FrameListener Clock::onFrame(std::function<void(qint64)> callback) {
    const quint64 id = nextId_++;
    frameListeners_.emplace_back(id, std::make_shared<std::function<void(qint64)>>(std::move(callback)));
    if (frameListeners_.size() == 1) startFrames();
    return FrameListener(weak_from_this(), id);
}

void Clock::removeFrameListener(quint64 id) {
    std::erase_if(frameListeners_, [id](const auto& entry) { return entry.first == id; });
    if (frameListeners_.empty() && frameTimer_ != 0) {
        cancel(frameTimer_);
        frameTimer_ = 0;
    }
}

void Clock::setFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0 || framesPerSecond == frameRate_) return;
    frameRate_ = framesPerSecond;
    if (!frameListeners_.empty()) {
        cancel(frameTimer_);
        startFrames();
    }
}

void Clock::startFrames() {
    framesStartedAt_ = elapsed();
    frameCount_ = 0;
    frameTimer_ = schedule(1000 / frameRate_, 0, [this] { onFrameTimer(); });
}

void Clock::onFrameTimer() {
    frameTimer_ = 0;
    ++frameCount_;
    const qint64 at = elapsed();
    // Listeners may come and go during the frame: those added wait for the next one, those removed
    // are skipped, and the copied pointers keep a running callback alive.
    auto snapshot = frameListeners_;
    for (const auto& [id, callback] : snapshot) {
        const bool stillThere = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) guard(QStringLiteral("frame"), [&] { (*callback)(at); });
    }
    // A timer already set here means a listener restarted the frames, for example through
    // setFrameRate; a second one would double them.
    if (frameListeners_.empty() || frameTimer_ != 0) return;
    // Frames keep to the grid of the frame rate, so 24 a second never drifts to 23.
    const qint64 next = framesStartedAt_ + (frameCount_ + 1) * 1000 / frameRate_;
    frameTimer_ = schedule(next - elapsed(), 0, [this] { onFrameTimer(); });
}

}  // namespace caldmere
