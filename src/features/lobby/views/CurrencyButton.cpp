/*
 * Shows a currency amount and counts from the old value to the new one, with a change label that
 * rises or falls as it fades. Amounts pass through setCurrency() into a queue; showNext() starts
 * one count at a time and endCount() moves on to the next. While animations are suspended, or when
 * there is no clock to drive them, an amount is shown at once instead. Living buttons are also
 * kept in a shared set, so that a font size change reaches all of them.
 */
#include "features/lobby/views/CurrencyButton.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ISoundPlayer.h"
#include "platform/Random.h"
#include "ui/Clip.h"

namespace caldmere {

CurrencyButton::CurrencyButton(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("CurrencyButtonSkin"));
    // A count goes on across a screen change, so the skin stays while the button is off the stage.
    setAutoDetachSkin(false);
    // Without an injector or a clock there are no tweens, and setCurrency() then sets amounts
    // directly.
    if (Injector* injector = Injector::current()) {
        clock_ = injector->find<Clock>();
        random_ = injector->find<Random>();
    }
    if (clock_) tweens_ = std::make_unique<Tweens>(clock_);
    all().insert(this);
}

// Leaving the set here keeps setCurrencyFontSize() from signalling through a dangling pointer.
CurrencyButton::~CurrencyButton() { all().remove(this); }

QSet<CurrencyButton*>& CurrencyButton::all() {
    static QSet<CurrencyButton*> buttons;
    return buttons;
}

void CurrencyButton::setCurrencyFontSize(int size) {
    if (size == currencyFontSize_) return;
    currencyFontSize_ = size;
    for (CurrencyButton* button : std::as_const(all())) Q_EMIT button->currencyStyleChanged();
}

void CurrencyButton::setCurrency(qint32 amount) {
    if (suspendAnimations || !tweens_) {
        // The amount shown now is the last word: counts begun or queued before it would bring an
        // older amount back once they run.
        targets_.clear();
        if (tweens_) {
            // The count runs under this button and the fade under the label, so both targets have
            // to be stopped.
            tweens_->killTweensOf(this);
            if (QQuickItem* label = part(QStringLiteral("currencyDelta"))) {
                tweens_->killTweensOf(label);
                label->setOpacity(0);
            }
        }
        sound_.cancel();
        // The stopped tweens no longer lead to endCount(), so the flag is cleared here; left set,
        // later amounts would only queue up.
        animationIsRunning_ = false;
        targetCurrencyValue_ = amount;
        setCurrencyValue(amount);
        return;
    }
    targets_.push_back(amount);
    if (animationIsRunning_) return;
    showNext();
}

// Drops queued amounts equal to the value shown and starts the first that differs. For example,
// with 150 shown and 150, 120 queued, the first is skipped and the second counts down with a label
// of -30.
void CurrencyButton::showNext() {
    while (!targets_.empty()) {
        const qint32 target = targets_.front();
        targets_.pop_front();
        // Subtracting in 64 bits keeps two distant amounts from overflowing.
        if (qint64(target) - qint64(currencyValue_) != 0) {
            startCount(target);
            return;
        }
    }
}

void CurrencyButton::startCount(qint32 target) {
    animationIsRunning_ = true;
    targetCurrencyValue_ = target;
    delta_ = qint32(qint64(target) - qint64(currencyValue_));
    auto* gain = part<Clip>(QStringLiteral("gainAnimation"));
    if (gain) gain->gotoAndStop(1);
    QQuickItem* label = part(QStringLiteral("currencyDelta"));
    if (label) {
        label->setY(DELTA_START_Y + deltaDrop_);
        label->setOpacity(1);
        // Only a gain needs its sign added: 50 gives "+50", while -30 already carries its minus.
        label->setProperty("text", delta_ > 0 ? QStringLiteral("+%1").arg(delta_) : QString::number(delta_));
    }
    const double from = currencyValue_;
    tweens_->to(this, TweenSpec{from,
                                double(target),
                                UPDATE_TIME * 1000,
                                0,
                                QEasingCurve::OutQuad,
                                [this](double value) { setCurrencyValue(value); },
                                {}});
    // The fade of the change label ends the count.
    if (label) {
        // The label may be destroyed during the fade, so the step checks a guarded pointer.
        QPointer<QQuickItem> fading = label;
        tweens_->to(label, TweenSpec{0, 1, UPDATE_TIME * 1000, 0, QEasingCurve::OutQuad,
                                     [fading, drop = deltaDrop_](double t) {
                                         if (!fading) return;
                                         // Starts at the height set above and ends at DELTA_END_Y
                                         // plus the drop; at t = 0.25 a quarter of the way is done
                                         // and the opacity is 0.75.
                                         fading->setY(drop + DELTA_START_Y + (DELTA_END_Y - DELTA_START_Y) * t);
                                         fading->setOpacity(1 - t);
                                     },
                                     [this] { endCount(); }});
    } else {
        // With no label to fade, a plain delay of the same length ends the count, so the queue
        // still moves on.
        tweens_->delayedCall(this, UPDATE_TIME * 1000, [this] { endCount(); });
    }
    // Only gains sound, and the first animated count stays silent. The random delay spreads the
    // sounds of buttons that start together.
    if (delta_ > 0 && !firstRun_ && clock_) {
        const qint64 delay = random_ ? qint64(random_->next() * SOUND_DELAY_MAX_MS) : 0;
        sound_ = clock_->after(delay, [this] { playUpdateSound(); });
    }
    if (gain) gain->gotoAndPlay(1);
    firstRun_ = false;
}

void CurrencyButton::endCount() {
    animationIsRunning_ = false;
    showNext();
}

void CurrencyButton::setCurrencyValue(double value) {
    // Drops the fraction, so a tween step that stays within the same whole number sends no signal.
    const auto whole = quint32(qint64(value));
    if (whole == currencyValue_) return;
    currencyValue_ = whole;
    Q_EMIT currencyValueChanged();
}

void CurrencyButton::playUpdateSound() {
    if (updateSoundName_.isEmpty()) return;
    SoundSingleton::instance().currencyPlayer->play(updateSoundName_);
}

void CurrencyButton::setLinkageName(const QString& name) {
    if (name == linkageName_) return;
    linkageName_ = name;
    Q_EMIT lookChanged();
}

void CurrencyButton::setDeltaColor(quint32 color) {
    if (color == deltaColor_) return;
    deltaColor_ = color;
    Q_EMIT lookChanged();
}

void CurrencyButton::setBuyButtonX(qint32 x) {
    if (x == buyButtonX_) return;
    buyButtonX_ = x;
    Q_EMIT lookChanged();
}

void CurrencyButton::setDeltaDrop(double drop) {
    if (drop == deltaDrop_) return;
    deltaDrop_ = drop;
    Q_EMIT lookChanged();
}

void CurrencyButton::setLabelX(qint32 x) {
    if (x == labelX_) return;
    labelX_ = x;
    Q_EMIT lookChanged();
}

void CurrencyButton::setUpdateSoundName(const QString& name) {
    if (name == updateSoundName_) return;
    updateSoundName_ = name;
    Q_EMIT lookChanged();
}

}  // namespace caldmere
