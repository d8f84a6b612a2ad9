/*
 * Plays a swell of the symbol and a glow of the ring as two pulses of equal length, both ended by
 * stop. They are keyed separately, by the animation and by the ring, so stop has to kill both. A
 * replay stops the running one first.
 */
#include "ui/gpu/kit/SymbolWinAnimation.h"

#include "ui/gpu/kit/GpuClock.h"
#include "ui/gpu/kit/Pulse.h"
#include "ui/gpu/kit/VectorShape.h"

namespace caldmere {

SymbolWinAnimation::SymbolWinAnimation(QQuickItem* symbol)
    : symbol_(symbol), tweens_(std::make_unique<Tweens>(gpuClock())) {}

SymbolWinAnimation::~SymbolWinAnimation() {
    stop();
    delete ring_.data();
}

void SymbolWinAnimation::play() {
    if (!symbol_) return;
    if (running_) stop();
    running_ = true;
    // Read after stop has put the scale back; reading it in mid-swell would make the enlarged size
    // the resting size.
    restScale_ = symbol_->scale();
    symbol_->setTransformOrigin(QQuickItem::Center);
    if (!ring_) {
        ring_ = new VectorShape(symbol_);
        ring_->setZ(10);
    }
    ring_->clear();
    ring_->addRect(QRectF(4, 4, symbol_->width() - 8, symbol_->height() - 8), 4, QColor(0xFFC629));
    ring_->setVisible(true);
    ring_->setOpacity(0);
    // 1200 / 6 gives halves of 200 ms; six halves, an even number, bring both pulses back to their
    // start.
    const qint64 half = DURATION_MS / (SWELLS * 2);
    QPointer<QQuickItem> symbol = symbol_;
    QPointer<VectorShape> ring = ring_;
    const double rest = restScale_;
    pulse(*tweens_, this, rest, rest * 1.14, half, SWELLS * 2, [symbol](double v) {
        if (symbol) symbol->setScale(v);
    });
    pulse(*tweens_, ring_.data(), 0, 1, half, SWELLS * 2, [ring](double v) {
        if (ring) {
            ring->setOpacity(v);
            ring->setBlurX(1 + 3 * v);
            ring->setBlurY(1 + 3 * v);
        }
    });
    // The end comes from the clock whatever the tweens do.
    end_ = gpuClock()->after(DURATION_MS, [this] { stop(); });
}

void SymbolWinAnimation::stop() {
    end_.cancel();
    tweens_->killTweensOf(this);
    tweens_->killTweensOf(ring_.data());
    if (running_ && symbol_) symbol_->setScale(restScale_);
    if (ring_) ring_->setVisible(false);
    running_ = false;
}

}  // namespace caldmere
