/*
 * Runs the wheel through the phases idle, speed-up, spinning and speed-down, driven by game events
 * and the clock. A frame listener turns the wheel until a stop is requested, then a tween takes
 * over the rotation, and its end leads to the winner and the next game state. Timers, tweens and
 * the listener are members so that halt() can end them all from any phase.
 */
#include "features/promotions/views/DPGSpinnerComponentMediator.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundSingleton.h"
#include "core/events/DPGEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/SpinnerSlice.h"
#include "ui/popups/PopupComponent.h"

#include <cmath>

namespace caldmere {

namespace {
constexpr qint64 ms(double seconds) { return qint64(seconds * 1000); }
void playEffect(const QString& name) {
    if (auto& player = SoundSingleton::instance().effectPlayer) player->play(name);
}
}  // namespace

void DPGSpinnerComponentMediator::initializeContextListeners() {
    // Made before the listeners are added, because start() uses the tweens without a null test.
    tweens_ = std::make_unique<Tweens>(clock.shared());
    if (auto* spinner = view()) {
        spinner->dpgModel = dpgModel.shared();
        spinner->fillSlices();
    }
    addContextListener(DPGEvent::START_SPIN, [this](const EventPtr&) { start(); });
    addContextListener(DPGEvent::STOP_SPIN, [this](const EventPtr&) { stop(); });
    addContextListener(DPGEvent::SPIN_REWARD_RECEIVED, [this](const EventPtr&) { prizeArrived(); });
    addContextListener(DPGEvent::STATE_UPDATE, [this](const EventPtr&) {
        if (dpgModel->state() == DPGStates::ERROR) onError();
    });
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) { halt(); });
}

void DPGSpinnerComponentMediator::destroy() {
    halt();
    AbstractMediator::destroy();
}

void DPGSpinnerComponentMediator::halt() {
    autoStop_.cancel();
    winnerDelay_.cancel();
    // destroy() also comes through here, possibly before the tweens were made, hence the test.
    if (tweens_) {
        tweens_->killTweensOf(&tickSpeed_);
        tweens_->killTweensOf(&pseudoRotation_);
    }
    frames_ = FrameListener();
    turning_ = clicking_ = false;
    phase_ = IDLE;
}

void DPGSpinnerComponentMediator::start() {
    // Only an idle wheel starts, so a repeated START_SPIN cannot reset the speed or add a second
    // set of tweens.
    if (phase_ != IDLE || !view()) return;
    view()->resetSlices();
    phase_ = SPEED_UP;
    frameCounter_ = 0;
    tickSpeed_ = TICK_SPEED_UP;
    tweens_->to(&tickSpeed_, {double(TICK_SPEED_UP),
                              double(TICK_NORMAL_SPEED),
                              ms(TICK_SPEED_UP_DURATION),
                              0,
                              QEasingCurve::OutQuad,
                              [this](double value) { tickSpeed_ = int(value); },
                              {}});
    speed_ = 0;
    turning_ = clicking_ = true;
    frames_ = clock->onFrame([this](qint64) { onFrame(); });
}

// The first frame turns by 0, the next by 3, then 6 and so on. On the ninth frame the speed
// reaches 27, is cut to 26, and the phase becomes spinning.
void DPGSpinnerComponentMediator::onFrame() {
    auto* spinner = view();
    if (!spinner) return halt();
    if (turning_) {
        spinner->setRotation(spinner->rotation() + speed_);
        if (phase_ == SPEED_UP) {
            speed_ += SPEED_UP_DIFF;
            if (speed_ > SPIN_SPEED) {
                speed_ = SPIN_SPEED;
                phase_ = SPINNING;
            }
        } else if (phase_ == SPEED_DOWN) {
            // Cleared first so that the tween alone sets the rotation from now on and is started
            // just once; clicking goes on through clicking_.
            turning_ = false;
            startStopTween();
        }
    }
    if (clicking_) {
        ++frameCounter_;
        // The interval is a whole number of frames: at 7 every seventh frame clicks. The test
        // above zero guards the modulo.
        if (tickSpeed_ > 0 && frameCounter_ % tickSpeed_ == 0) playEffect(QStringLiteral("DPG_Click"));
    }
}

// An answer for a wheel already halted is dropped. With no prize, or an index outside 0 to 7,
// target_ keeps its value, but the stop is still armed so the wheel comes to rest.
void DPGSpinnerComponentMediator::prizeArrived() {
    if (phase_ == IDLE) return;
    const auto prize = dpgModel->winningPrize();
    if (!prize) {
        rlog(PLAY_ERROR);
    } else if (prize->index >= 0 && prize->index < DPGSpinnerComponent::SLICE_COUNT) {
        target_ = prize->index;
    } else {
        // A prize beyond the wheel's slices has no place to stop on.
        rlog(PLAY_ERROR, prize->index);
    }
    // Dispatches the event instead of calling stop(), so that the popup's mediator hears it too
    // and hides the stop button.
    autoStop_ =
        clock->after(ms(NORMAL_SPIN_DURATION), [this] { dispatch(std::make_shared<DPGEvent>(DPGEvent::STOP_SPIN)); });
}

// The timer is cancelled first, so a stop by the player is not followed by an automatic one.
// Setting the phase is enough: onFrame() sees it on the next frame and starts the tween.
void DPGSpinnerComponentMediator::stop() {
    autoStop_.cancel();
    // Only a turning wheel stops, and only once.
    if (phase_ != SPEED_UP && phase_ != SPINNING) return;
    phase_ = SPEED_DOWN;
}

// For index 3 the resting angle is -45 * 5 = -225, so the wheel covers 775 degrees from -1000. The
// speed-up tween may still be writing tickSpeed_ after an early stop, so it is killed before the
// slower clicks are tweened in.
void DPGSpinnerComponentMediator::startStopTween() {
    pseudoRotation_ = STOP_START_ANGLE;
    tweens_->killTweensOf(&tickSpeed_);
    const double fromTick = tickSpeed_;
    tweens_->to(&tickSpeed_, {fromTick,
                              double(TICK_SPEED_DOWN),
                              ms(STOPPING_SPIN_DURATION),
                              0,
                              QEasingCurve::OutQuad,
                              [this](double value) { tickSpeed_ = int(value); },
                              {}});
    tweens_->to(&pseudoRotation_, {STOP_START_ANGLE, DPGSpinnerComponent::restingAngle(target_),
                                   ms(STOPPING_SPIN_DURATION), 0, QEasingCurve::OutQuad,
                                   [this](double value) {
                                       pseudoRotation_ = value;
                                       if (auto* spinner = view()) spinner->setRotation(value);
                                   },
                                   [this] { stopped(); }});
}

void DPGSpinnerComponentMediator::stopped() {
    clicking_ = false;
    // Dropped on the next turn of the loop: this runs inside the tick.
    clock->defer(0, [this, keep = std::make_shared<FrameListener>(std::move(frames_))] {});
    // Idle must be set before the model's state changes, since start() refuses a new spin in any
    // other phase.
    phase_ = IDLE;
    // A failed play ends here, without sound, winner or winnings, and the player may spin again.
    if (dpgModel->state() == DPGStates::ERROR) {
        dpgModel->setState(DPGStates::ELIGIBLE);
        return;
    }
    const auto prize = dpgModel->winningPrize();
    playEffect(prize && prize->level == SpinnerSlice::JACKPOT_LEVEL ? QStringLiteral("DPG_WinJackpot")
                                                                    : QStringLiteral("DPG_WinNormal"));
    if (auto* spinner = view()) spinner->showWinner();
    // The last day's celebration comes before the platinum spin, even for a subscriber. The state
    // changes first and the winnings event follows; a halt within the delay cancels both.
    winnerDelay_ = clock->after(WINNER_DISPLAY_MS, [this] {
        if (dpgModel->day() == SpinnerSlice::LAST_DAY)
            dpgModel->setState(DPGStates::WIN_CELEBRATION);
        else if (dpgModel->subscriptionGameAllowed())
            dpgModel->setState(DPGStates::PLATINUM_SPIN);
        else
            dpgModel->setState(DPGStates::RE_BUY);
        dispatch(std::make_shared<DPGEvent>(DPGEvent::UPDATE_MODEL_WITH_WINNINGS));
    });
}

void DPGSpinnerComponentMediator::onError() {
    PopupComponent::instance()->openGenericPopup(
        QString(), BundleText{QStringLiteral("dpg"), QStringLiteral("dpg_popup_spin_error_message"), {}});
    // The wheel will rest at -90 degrees, the angle of index 0. An idle wheel has no stop to wait
    // for, so the state returns to eligible at once; a turning one leaves that to stopped().
    target_ = 0;
    if (phase_ == IDLE) {
        dpgModel->setState(DPGStates::ELIGIBLE);
        return;
    }
    stop();
}

}  // namespace caldmere
