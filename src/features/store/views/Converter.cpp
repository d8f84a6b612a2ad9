/*
 * Turns presses and drags on a track into whole steps, and holds the token and coin counts that
 * the confirmation popup shows. A mouse event goes through moveTo() to setValue(), which keeps the
 * value in range. Both player and code moves raise valueChanged(), but only the player's raise
 * change(), so an owner can set the slider without hearing its own move.
 */
#include "features/store/views/Converter.h"
#include "platform/ErrorBarrier.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace caldmere {

ConvertSlider::ConvertSlider(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CoinsAndTokensHSliderSkin"));
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ConvertSlider::setValue(int value) {
    // std::clamp needs ordered bounds, so a maximum below the minimum is treated as equal to it.
    value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    if (value == value_) return;
    value_ = value;
    Q_EMIT valueChanged();
}

void ConvertSlider::setMinimum(int minimum) {
    if (minimum == minimum_) return;
    minimum_ = minimum;
    Q_EMIT rangeChanged();
    setValue(value_);
    Q_EMIT valueChanged();
}

void ConvertSlider::setMaximum(int maximum) {
    if (maximum == maximum_) return;
    maximum_ = maximum;
    Q_EMIT rangeChanged();
    setValue(value_);
    // Raised even if the value stayed, because position() has no signal of its own: value 5 moves
    // from 0.5 to 0.25 when the maximum goes from 10 to 20.
    Q_EMIT valueChanged();
}

qreal ConvertSlider::position() const {
    if (maximum_ <= minimum_) return 0;
    return qreal(value_ - minimum_) / qreal(maximum_ - minimum_);
}

void ConvertSlider::moveTo(qreal x) {
    if (!isEnabled() || width() <= 0) return;
    const qreal along = std::clamp(x / width(), qreal(0), qreal(1));
    // On a track 200 wide with range 0 to 10, a press at 50 gives 2.5, which rounds to 3.
    const int next = minimum_ + int(std::lround(along * (maximum_ - minimum_)));
    if (next == value_) return;
    setValue(next);
    Q_EMIT change();
}

void ConvertSlider::mousePressEvent(QMouseEvent* event) {
    guard(QStringLiteral("mousePressEvent"), [&] {
        moveTo(event->position().x());
        event->accept();
    });
}

void ConvertSlider::mouseMoveEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseMoveEvent"), [&] {
        moveTo(event->position().x());
        event->accept();
    });
}

void ConvertSlider::mouseReleaseEvent(QMouseEvent* event) {
    guard(QStringLiteral("mouseReleaseEvent"), [&] { event->accept(); });
}

CoinsAndTokensConvertPopup::CoinsAndTokensConvertPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("CoinsAndTokensConvertPopupSkin"));
}

void CoinsAndTokensConvertPopup::setCounts(int tokens, int coins) {
    tokenCount_ = tokens;
    coinCount_ = coins;
    Q_EMIT countsChanged();
}

CoinsAndTokensConverterComponent::CoinsAndTokensConverterComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CoinsAndTokensConverterSkin"));
}

}  // namespace caldmere
