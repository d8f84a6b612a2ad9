/*
 * Turns reels of recycled icons by computing a tape position from elapsed clock time and laying
 * the icons out for it. beginRotation pins the rows on show and arms a timer; startSpinning then
 * moves the tape until tryStop finds targets, an answer and no reel to wait for. runStop pins the
 * targets to cells further up the tape and eases onto a whole row, where finish rests. Handlers
 * write straight into their reel's position, cycle and pins, and report to the matrix, which lets
 * waiting reels go on and emits the notices. Targets must be set after beginRotation, which clears
 * them, and before answerArrived.
 */
#include "ui/gpu/reels/ReelEngine.h"

#include "ui/gpu/kit/GpuClock.h"

#include <QSet>
#include <cmath>

namespace caldmere {

namespace {

QSet<QString>& registered() {
    static QSet<QString> names;
    return names;
}

// Decelerates onto the end, runs past it by `kick` of a row and settles back.
double settle(double u, double kick) {
    constexpr double RUN = 0.82;
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    if (u < RUN) {
        const double v = u / RUN;
        return (1 - std::pow(1 - v, 2.2)) * (1 + kick);
    }
    // Both parts meet at 1 + kick when u is 0.82, so the picture doesn't jump; the cosine then
    // brings the excess down to 0 at u = 1.
    const double v = (u - RUN) / (1 - RUN);
    return 1 + kick * std::cos(v * M_PI / 2) * (1 - v * 0.35);
}

}  // namespace

void ReelTransitions::registerDefaults() {
    registered() = {LINEAR, EASE_OUT, EASE_OUT_BACK, EASE_OUT_BOUNCE, EASE_IN_OUT_BOUNCE, EASE_IN_OUT_BOUNCE_2};
}

bool ReelTransitions::isRegistered(const QString& name) { return registered().contains(name); }

double ReelTransitions::value(const QString& name, double u) {
    // A frame may come later than the planned end; clamping holds the reel on its final place.
    u = std::clamp(u, 0.0, 1.0);
    if (name == LINEAR) return u;
    if (name == EASE_OUT_BACK) return QEasingCurve(QEasingCurve::OutBack).valueForProgress(u);
    if (name == EASE_OUT_BOUNCE) return QEasingCurve(QEasingCurve::OutBounce).valueForProgress(u);
    // The amount is counted in rows, so a kick is a share of the whole run: a small one.
    if (name == EASE_IN_OUT_BOUNCE) return settle(u, 0.012);
    if (name == EASE_IN_OUT_BOUNCE_2) return settle(u, 0.008);
    // EASE_OUT has no branch of its own and lands here along with unknown names.
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(u);
}

// Icons.

ReelIcon::ReelIcon(QQuickItem* parent) : GpuImage({}, parent), win_(std::make_unique<SymbolWinAnimation>(this)) {}

ReelIcon::~ReelIcon() = default;

// Reels.

Reel::Reel(int rows, QList<GpuTexture> strip, double offsetX, double offsetY, double iconSize, QQuickItem* parent)
    : QQuickItem(parent),
      rows_(std::max(1, rows)),
      strip_(std::move(strip)),
      offsetX_(offsetX),
      offsetY_(offsetY),
      iconSize_(iconSize > 0 ? iconSize : 110) {
    setSize({iconSize_ * 1.5, rowHeight() * rows_});
    // At position 0, row i shows cell -i, so a new reel shows strip position 0 in its rows.
    for (int i = 0; i < rows_; ++i) pin(-i, 0);
    // One more icon than rows: while it turns, a row is always coming in at the top.
    for (int i = 0; i <= rows_; ++i) {
        auto* icon = new ReelIcon(this);
        icon->setSize({iconSize_, iconSize_});
        icons_.push_back(icon);
    }
    cycle_.resize(std::size_t(strip_.size()));
    // Until setCycle replaces it, the tape follows the strip's own order.
    for (std::size_t i = 0; i < cycle_.size(); ++i) cycle_[i] = int(i);
    layoutIcons();
}

Reel::~Reel() = default;

GpuTexture Reel::texture(int position) const {
    return position >= 0 && position < strip_.size() ? strip_[position] : GpuTexture();
}

void Reel::setStripTexture(int position, const GpuTexture& texture) {
    if (position < 0 || position >= strip_.size()) return;
    strip_[position] = texture;
    layoutIcons();
}

void Reel::setRow(int row, int position, const QVariantList&) {
    if (row < 0 || row >= rows_) return;
    // At rest the position is a whole number: at 12, row 2 is cell 10. The pin overrides the cycle
    // for that cell alone.
    pin(qint64(std::floor(position_)) - row, std::clamp(position, 0, std::max(0, iconCount() - 1)));
    layoutIcons();
}

int Reel::rowPosition(int row) const {
    if (row < 0 || row >= rows_) return -1;
    return cellTexture(qint64(std::lround(position_)) - row);
}

ReelIcon* Reel::rowIcon(int row) const {
    if (row < 0 || row >= rows_) return nullptr;
    // Rounding picks the cell nearest the row while the tape is between rows. The icons span one
    // cell more than the rows, so that cell is among them.
    const qint64 cell = qint64(std::lround(position_)) - row;
    // The icon that stands closest to the row's place.
    ReelIcon* best = nullptr;
    double distance = 1e9;
    for (ReelIcon* icon : icons_) {
        const double d = std::abs(icon->property("cell").toLongLong() - cell);
        if (d < distance) {
            distance = d;
            best = icon;
        }
    }
    return best;
}

int Reel::cellTexture(qint64 cell) const {
    if (const auto it = pinned_.find(cell); it != pinned_.end()) return it->second;
    if (cycle_.empty()) return 0;
    const qint64 n = qint64(cycle_.size());
    // The second modulo keeps negative cells in range: with 5 entries, cell -1 gives -1, then 4,
    // the last entry.
    return cycle_[std::size_t(((cell % n) + n) % n)];
}

void Reel::setPosition(double position) {
    position_ = position;
    layoutIcons();
}

// Icons are reused, not moved along the list: icon i takes cell top - i. With three rows at
// position 4.25 the cells are 5, 4, 3 and 2, and cell 5 stands 0.75 of a row above the top. The
// "cell" property remembers which cell an icon carries, for rowIcon and for the next layout.
void Reel::layoutIcons() {
    // Cell k stands (position - k) rows below the top; the rows + 1 icons cover the window.
    const qint64 top = qint64(std::floor(position_)) + 1;
    const double pitch = rowHeight();
    const double x = (width() - iconSize_) / 2 + offsetX_;
    for (int i = 0; i < int(icons_.size()); ++i) {
        const qint64 cell = top - i;
        ReelIcon* icon = icons_[std::size_t(i)];
        const int strip = cellTexture(cell);
        // The texture is set only on a change. A fresh icon has strip position -1, so it is filled
        // on the first layout even for cell 0, which an unset property also reads as.
        if (icon->stripPosition() != strip || icon->property("cell").toLongLong() != cell) {
            // A win animation belongs to the symbol in its cell and must not carry over to the
            // next one.
            if (icon->property("cell").toLongLong() != cell) icon->stopWinAnimation();
            icon->setStripPosition(strip);
            icon->setTexture(texture(strip));
            icon->setSize({iconSize_, iconSize_});
            icon->setProperty("cell", QVariant::fromValue(cell));
        }
        const double y = (position_ - double(cell)) * pitch + (pitch - iconSize_) / 2 + offsetY_;
        icon->setPosition({x, y});
    }
}

// Rotation.

ReelRotationHandler* ReelRotationHandler::attach(Reel* reel) {
    if (!reel) return nullptr;
    if (!reel->handler_) reel->handler_.reset(new ReelRotationHandler(reel));
    return reel->handler_.get();
}

ReelRotationHandler::ReelRotationHandler(Reel* reel) : reel_(reel), clock_(gpuClock()) {}

void ReelRotationHandler::setStopMode(bool forced, double, double minimumTime) {
    forced_ = forced;
    minimumTime_ = minimumTime;
}

void ReelRotationHandler::setCycle(std::vector<int> positions) {
    positions.erase(
        std::remove_if(positions.begin(), positions.end(), [this](int p) { return p < 0 || p >= reel_->iconCount(); }),
        positions.end());
    // When nothing valid is left the old cycle stays, so a reel with a strip never gets an empty
    // cycle.
    if (!positions.empty()) reel_->cycle_ = std::move(positions);
}

void ReelRotationHandler::setStopTransition(const QString& easing, double amount, double durationS) {
    easing_ = easing;
    amount_ = std::max(1.0, amount);
    durationS_ = std::max(0.01, durationS);
}

// A reel waiting for itself would never pass the check in tryStop, so that counts as no wait.
void ReelRotationHandler::waitFor(Reel* other) { waitFor_ = other == reel_ ? nullptr : other; }

void ReelRotationHandler::beginRotation(double delayS, double rampS, double speed) {
    if (isMoving()) return;
    rampS_ = std::max(0.0, rampS);
    speed_ = std::max(1.0, speed);
    hasTargets_ = false;
    answered_ = false;
    // The rows on show stay pinned to their cells and leave downwards.
    const double at = std::round(reel_->position_);
    reel_->setPosition(at);
    // Built aside because cellTexture still reads the old pins; the swap then drops the pins of
    // earlier spins.
    std::map<qint64, int> keep;
    for (int r = 0; r < reel_->rows_; ++r) keep[qint64(at) - r] = reel_->cellTexture(qint64(at) - r);
    reel_->pinned_ = std::move(keep);
    state_ = State::Starting;
    timer_ = clock_->after(qint64(std::lround(std::max(0.0, delayS) * 1000)), [this] { startSpinning(); });
}

void ReelRotationHandler::startSpinning() {
    state_ = State::Spinning;
    spinStart_ = clock_->elapsed();
    spinFrom_ = reel_->position_;
    frames_ = clock_->onFrame([this](qint64) { onFrame(); });
    if (reel_->matrix_) reel_->matrix_->handlerStarted();
    // The answer may have come during the delay, when tryStop refused it. The matrix is told
    // first, so rotationBegan precedes the stop.
    tryStop();
}

void ReelRotationHandler::setTargets(const std::array<int, 3>& positions) {
    targets_ = positions;
    hasTargets_ = true;
}

void ReelRotationHandler::answerArrived() {
    answered_ = true;
    tryStop();
}

// Called again whenever a condition may have changed; it does nothing until all hold. A reel
// waited for holds this one back only while Starting or Spinning, so Stopping or Idle lets it go.
void ReelRotationHandler::tryStop() {
    if (state_ != State::Spinning || !answered_ || !hasTargets_) return;
    if (waitFor_ && waitFor_->handler_) {
        const State other = waitFor_->handler_->state_;
        if (other == State::Starting || other == State::Spinning) return;
    }
    runStop(amount_, durationS_, easing_);
}

bool ReelRotationHandler::canForceStop() const {
    return hasTargets_ && (state_ == State::Spinning || state_ == State::Stopping);
}

void ReelRotationHandler::forceStop(double seconds) {
    if (!canForceStop()) return;
    const qint64 now = clock_->elapsed();
    const qint64 limit = now + qint64(std::lround(std::max(0.0, seconds) * 1000));
    // At time 1000 with 0.3 seconds the limit is 1300: a stop ending at 1200 is left alone, one
    // ending at 1800 is replaced.
    if (state_ == State::Stopping && stopEndsAt_ <= limit) return;
    // A short run of a few rows from where the tape stands now, ending in time.
    runStop(3, std::max(0.05, seconds), ReelTransitions::EASE_OUT);
}

void ReelRotationHandler::runStop(double amount, double durationS, const QString& easing) {
    const qint64 now = clock_->elapsed();
    // Must be read before the state and stop fields change, since positionAt works from them.
    const double from = positionAt(now);
    // Cells pinned for an earlier stop are still above the rows: drop them.
    for (auto it = reel_->pinned_.begin(); it != reel_->pinned_.end();)
        it = it->first > qint64(std::floor(from)) ? reel_->pinned_.erase(it) : std::next(it);
    const bool wasStopping = state_ == State::Stopping;
    state_ = State::Stopping;
    stopStart_ = now;
    stopFrom_ = from;
    // Rounded up so the reel rests on a whole row: from 41.3 with amount 3 it ends at 45, and rows
    // 0 to 2 get cells 45, 44 and 43.
    stopTo_ = std::ceil(from + amount);
    runningEasing_ = easing;
    const qint64 end = qint64(stopTo_);
    for (int r = 0; r < 3 && r < reel_->rows_; ++r) reel_->pin(end - r, targets_[std::size_t(r)]);
    stopEndsAt_ = now + qint64(std::lround(durationS * 1000));
    timer_ = clock_->after(stopEndsAt_ - now, [this] { finish(); });
    if (!frames_) frames_ = clock_->onFrame([this](qint64) { onFrame(); });
    // A forced stop that replaces a running one is not announced twice. The state is already
    // Stopping, so the matrix's round of tryStop calls passes over this reel.
    if (!wasStopping && reel_->matrix_) reel_->matrix_->handlerStopBegan();
}

void ReelRotationHandler::finish() {
    // Idle before the matrix is told, because it looks for reels still moving to decide whether
    // the rotation has ended.
    state_ = State::Idle;
    frames_.reset();
    // The last frame may have fallen short of the end, so the exact place is set here.
    reel_->setPosition(stopTo_);
    hasTargets_ = false;
    answered_ = false;
    if (reel_->matrix_) reel_->matrix_->handlerStopped(reel_);
}

double ReelRotationHandler::positionAt(qint64 at) const {
    const double rowsPerSecond = speed_ / reel_->rowHeight();
    switch (state_) {
        case State::Spinning: {
            const double t = std::max<qint64>(0, at - spinStart_) / 1000.0;
            // Constant acceleration up to full speed. At 10 rows a second with a 0.2 second ramp,
            // both formulas give 1 row at t = 0.2, so the motion is continuous.
            if (rampS_ > 0 && t < rampS_) return spinFrom_ + rowsPerSecond * t * t / (2 * rampS_);
            return spinFrom_ + rowsPerSecond * (t - rampS_ / 2);
        }
        case State::Stopping: {
            const double total = double(stopEndsAt_ - stopStart_);
            const double u = total > 0 ? double(at - stopStart_) / total : 1;
            return stopFrom_ + (stopTo_ - stopFrom_) * ReelTransitions::value(runningEasing_, u);
        }
        default:
            return reel_->position_;
    }
}

void ReelRotationHandler::onFrame() {
    // Reads the clock whose timers start and end the motion, so a dropped frame costs smoothness
    // but not timing.
    if (state_ == State::Spinning || state_ == State::Stopping) reel_->setPosition(positionAt(clock_->elapsed()));
}

// The matrix.

ReelMatrix::ReelMatrix(std::vector<Reel*> reels, QQuickItem* parent) : QQuickItem(parent), reels_(std::move(reels)) {
    // The size is taken once from where the reels stand now, so they must be non-null and placed
    // beforehand.
    double width = 0, height = 0;
    for (Reel* reel : reels_) {
        reel->setParentItem(this);
        reel->matrix_ = this;
        ReelRotationHandler::attach(reel);
        width = std::max(width, reel->x() + reel->width());
        height = std::max(height, reel->y() + reel->height());
    }
    setSize({width, height});
}

Reel* ReelMatrix::reel(int index) const {
    return index >= 0 && index < int(reels_.size()) ? reels_[std::size_t(index)] : nullptr;
}

bool ReelMatrix::isRotating() const { return rotating_; }

IReelSymbolView* ReelMatrix::symbolView(int reel, int row) {
    Reel* r = this->reel(reel);
    return r ? r->rowIcon(row) : nullptr;
}

void ReelMatrix::dispose() {
    for (Reel* reel : reels_) {
        if (reel->handler_) {
            // Deletion waits for the event loop, so pending timers and frames are stopped first.
            reel->handler_->timer_.cancel();
            reel->handler_->frames_.reset();
        }
    }
    setParentItem(nullptr);
    deleteLater();
}

void ReelMatrix::halt() {
    for (Reel* reel : reels_) {
        ReelRotationHandler* handler = reel->handler_.get();
        if (!handler || !handler->isMoving()) continue;
        handler->timer_.cancel();
        handler->frames_.reset();
        handler->state_ = ReelRotationHandler::State::Idle;
        handler->hasTargets_ = false;
        handler->answered_ = false;
        // Unlike finish, this settles on the nearest row, not the targets: 41.6 becomes 42.
        reel->setPosition(std::round(reel->position_));
    }
    rotating_ = false;
}

void ReelMatrix::handlerStarted() {
    if (rotating_) return;
    rotating_ = true;
    Q_EMIT rotationBegan();
}

void ReelMatrix::handlerStopBegan() {
    // A reel that waits for this one may begin its own stop now.
    for (Reel* reel : reels_)
        if (reel->handler_) reel->handler_->tryStop();
}

void ReelMatrix::handlerStopped(Reel* reel) {
    const auto it = std::find(reels_.begin(), reels_.end(), reel);
    Q_EMIT reelStopped(it == reels_.end() ? -1 : int(it - reels_.begin()));
    for (Reel* other : reels_)
        if (other->handler_ && other->handler_->isMoving()) {
            other->handler_->tryStop();
            return;
        }
    // A listener of reelStopped may have called halt, which ends the rotation without notice.
    if (!rotating_) return;
    rotating_ = false;
    Q_EMIT rotationEnded();
}

}  // namespace caldmere
