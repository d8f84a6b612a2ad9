#include "features/cards/views/NumberScrollComponent.h"

#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRulesModel.h"
#include "core/events/BGameEvent.h"
#include "core/records/BingoNumberVO.h"
#include "platform/ErrorBarrier.h"
#include "ui/Stage.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
QPointer<NumberScrollComponent>& live() {
    static QPointer<NumberScrollComponent> strip;
    return strip;
}
}  // namespace

NumberScrollComponent::NumberScrollComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent), maxSlide_(isPhone() ? 64 : 60) {
    setSkinName(QStringLiteral("NumberScrollSkin"));
    // The eight places with half a place of margin each side, and room for a ball.
    setSize({getSkinWidth() + 2 * getHorizontalMargin(), (isPhone() ? 56.0 : 52.0) + 12});
    // The nine balls of a full strip are made when its skin comes (more only for calls ahead) and
    // are renumbered for the next number when they leave it; out of the strip they wait here, hidden.
    pool_ = new QQuickItem(this);
    pool_->setVisible(false);
    live() = this;
    INumberScroll::instance() = this;
}

NumberScrollComponent::~NumberScrollComponent() {
    frames_.reset();
    if (live() == this) live() = nullptr;
    if (INumberScroll::instance() == this) INumberScroll::instance() = nullptr;
}

NumberScrollComponent* NumberScrollComponent::instance() { return live(); }

NumberBall* NumberScrollComponent::ball(int number) const {
    const auto found =
        std::find_if(strip_.begin(), strip_.end(), [number](const NumberBall* ball) { return ball->num() == number; });
    return found != strip_.end() ? *found : nullptr;
}

NumberBall* NumberScrollComponent::ballFor(int number) {
    NumberBall* ball = nullptr;
    if (!spare_.empty()) {
        ball = spare_.back();
        spare_.pop_back();
    } else {
        ball = makeComponent<NumberBall>(pool_, QStringLiteral("NumberBallSkin"));
        if (letterBall_) ball->setCache(letterBall_);
    }
    ball->setNum(number);
    return ball;
}

qint32 NumberScrollComponent::slideSpeed() const { return rulesModel_ ? rulesModel_->timeBetweenNumbers() : 5; }

void NumberScrollComponent::postConstructDispatch() {
    Injector& injector = Injector::require();
    calledNumbersModel_ = injector.get<ICalledNumbersModel>();
    if (injector.hasMapping<IGameRulesModel>()) rulesModel_ = injector.get<IGameRulesModel>();
    clock_ = injector.get<Clock>();
    letterBall_ = injector.get<LetterBall>();
    letterBall_->setWindow(window());
    for (NumberBall* ball : strip_) ball->setCache(letterBall_);
    for (NumberBall* ball : spare_) ball->setCache(letterBall_);
    live() = this;
    INumberScroll::instance() = this;
    AbstractSkinnableComponent::postConstructDispatch();
    if (skin()) skinAttached();
    updateAnimating();
}

void NumberScrollComponent::skinAttached() {
    target_ = part(QStringLiteral("target"));
    // The balls of a full strip are made with it, before the round, so that no call's frame makes
    // one; calls ahead beyond them make the rest as they need them.
    if (target_)
        while (strip_.size() + spare_.size() < MAX_BALLS + 1) {
            NumberBall* ball = makeComponent<NumberBall>(pool_, QStringLiteral("NumberBallSkin"));
            if (letterBall_) ball->setCache(letterBall_);
            spare_.push_back(ball);
        }
    if (!letterBall_) return;
    try {
        // The pictures are drawn at the scale the strip is shown at.
        const QRectF unit = mapRectToScene(QRectF(0, 0, 100, 100));
        const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const double scale = (unit.width() + unit.height()) / 200 * ratio;
        letterBall_->setWindow(window());
        letterBall_->resetBitmapCache(scale);
    } catch (const std::exception& error) {
        guard(QStringLiteral("skin"), [&] {
            throw std::runtime_error(
                QStringLiteral("%1 %2").arg(RESET_CACHE_ERROR, QString::fromUtf8(error.what())).toStdString());
        });
    }
}

void NumberScrollComponent::skinDetached() {
    while (!strip_.empty()) takeOut(strip_.back());
    target_ = nullptr;
}

void NumberScrollComponent::onCallNumber() {
    simulateNumberCall_.cancel();
    if (!target_ || !calledNumbersModel_) return;
    if (configurationModel() && configurationModel()->cardsMidGameProcessingCount() > 0) return;
    const auto current = calledNumbersModel_->currentNumberCalled();
    if (!current) return;
    isFastForwarding_ = calledNumbersModel_->isFastForwarding();
    if (isFastForwarding_) fastForwardCount_ = calledNumbersModel_->fastFowardCount();
    try {
        placeBall(current->number());
    } catch (const std::exception&) {
        rlog(ON_CALL_NUMBER_ERROR);
    }
    if (clock_) {
        simulateNumberCall_ = clock_->after(SIMULATE_CALL_DELAY_MS, [this] {
            dispatch(std::make_shared<BGameEvent>(BGameEvent::SIMULATE_NUMBER_CALL));
        });
    }
}

void NumberScrollComponent::placeBall(int number) {
    if (number < 1 || number > 75) throw std::out_of_range("no ball for the number");
    NumberBall* called = ball(number);
    if (called) {
        called->setX(0);
        state_ = STOPPED;
    } else {
        // The eldest leaves first when the strip is full, and its ball comes back with this number.
        if (!isFastForwarding_)
            while (strip_.size() > MAX_BALLS) takeOut(strip_.back());
        called = ballFor(number);
        called->setX(0);
        called->setParentItem(target_);
        strip_.insert(strip_.begin(), called);
        state_ = SLIDING;
    }
    called->setVisible(!isFastForwarding_);
    if (isFastForwarding_) return;
    // Nine stay: the ninth is the one sliding out past the visible eight.
    while (strip_.size() > MAX_BALLS + 1) takeOut(strip_.back());
}

void NumberScrollComponent::takeOut(NumberBall* ball) {
    strip_.erase(std::remove(strip_.begin(), strip_.end(), ball), strip_.end());
    ball->setParentItem(pool_);
    ball->setVisible(true);
    spare_.push_back(ball);
}

void NumberScrollComponent::onGameStateChange() {
    if (!target_) return;
    while (!strip_.empty()) takeOut(strip_.back());
    if (calledNumbersModel_) {
        calledNumbersModel_->reset();
        calledNumbersModel_->dispatchModelUpdated();
    }
    state_ = STOPPED;
    dx_ = 0;
    target_->setX(0);
    simulateNumberCall_.cancel();
}

void NumberScrollComponent::addedToStage() {
    if (letterBall_) letterBall_->setWindow(window());
    updateAnimating();
}

void NumberScrollComponent::removedFromStage() { updateAnimating(); }

void NumberScrollComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnableComponent::itemChange(change, value);
        if (change == ItemVisibleHasChanged) updateAnimating();
    });
}

void NumberScrollComponent::updateAnimating() {
    const bool run = clock_ && onStage() && isVisible();
    if (run == animating()) return;
    if (!run) {
        frames_.reset();
        return;
    }
    prevT_ = static_cast<double>(clock_->elapsed());
    frames_ = clock_->onFrame([this](qint64 now) {
        try {
            onFrame(now);
        } catch (...) {
            // A frame that fails is skipped; the next one tries again.
        }
    });
}

void NumberScrollComponent::onFrame(qint64 now) {
    if (!target_) return;
    switch (state_) {
        case STOPPED:
            prevT_ = static_cast<double>(now);
            for (size_t i = 0; i < strip_.size(); ++i) strip_[i]->setX(static_cast<double>((i + 1) * maxSlide_));
            target_->setX(0);
            break;
        case SLIDING: {
            // prevT stays at the last still frame, so each frame moves further: the slide speeds up.
            const double elapsed = (static_cast<double>(now) - prevT_) / 1000;
            double speed = slideSpeed();
            double distance = maxSlide_;
            if (isFastForwarding_) {
                distance = fastForwardCount_ * static_cast<double>(maxSlide_);
                speed = slideSpeed() * static_cast<double>(fastForwardCount_);
            }
            dx_ = static_cast<int>(std::trunc(dx_ + speed * elapsed));
            if (dx_ > distance) {
                dx_ = static_cast<int>(distance);
                state_ = SWINGING;
            }
            target_->setX(dx_);
            break;
        }
        case SWINGING:
            dx_ = 0;
            state_ = STOPPED;
            if (isFastForwarding_) {
                fastForwardCount_ = 0;
                for (size_t i = 1; i < strip_.size(); ++i) strip_[i]->setVisible(true);
            }
            break;
    }
}

}  // namespace caldmere
