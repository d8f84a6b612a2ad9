/*
 * Shows the running boost's icon and remaining time, using two timers. switchView_ swaps the view
 * between the boosts, and countdown_ rewrites the time text every second. A model update starts
 * the choice afresh through showView(), which hands the end time to startCountdown().
 */
#include "features/lobby/views/BoostsCurrencyButton.h"

#include "assets/util/TimerHelper.h"
#include "core/models/BoostsModel.h"
#include "ui/MainViewManager.h"

namespace caldmere {

BoostsCurrencyButton::BoostsCurrencyButton(QQuickItem* parent) : Component(parent) {}

void BoostsCurrencyButton::setType(const QString& type) {
    if (type == type_) return;
    type_ = type;
    Q_EMIT typeChanged();
    // The skin's name depends on the type, so a skin already attached has to be attached again.
    if (skin()) attachSkin();
}

QString BoostsCurrencyButton::skinName() const {
    return type_ == TOP_BAR_BUTTON ? QStringLiteral("BoostsCurrencyButtonSkin")
                                   : QStringLiteral("BoostsAccountCurrencyButtonSkin");
}

void BoostsCurrencyButton::postConstructDispatch() {
    if (Injector* injector = Injector::current()) {
        boostsModel_ = injector->find<IBoostsModel>();
        clock_ = injector->find<Clock>();
    }
    Component::postConstructDispatch();
    onBoostsModelUpdate();
}

void BoostsCurrencyButton::onBoostsModelUpdate(const EventPtr&) {
    if (!boostsModel_ || !clock_) return;
    // A switch planned under the old validities must not fire after this update has chosen its own
    // view.
    switchView_.cancel();
    // The validities were true when the model received them, not when this view first heard of them.
    updatedAt_ = boostsModel_->receivedAt();
    if (boostsModel_->isDaubAlertActive() || boostsModel_->isAutoBingoActive()) {
        changeSkinState(ACTIVE_STATE);
        showView(boostsModel_->isDaubAlertActive());
    } else {
        changeSkinState(IDLE_STATE);
    }
}

void BoostsCurrencyButton::showView(bool daubAlert) {
    const bool active = daubAlert ? boostsModel_->isDaubAlertActive() : boostsModel_->isAutoBingoActive();
    // When the other boost has run out, the switch ends here and the current view stays.
    if (!active) return;
    const qint32 shownValidity =
        daubAlertShown_ ? boostsModel_->daubAlertValidFor() : boostsModel_->autoBingoValidFor();
    if (shownValidity > BoostsModel::DELAY_TO_SWITCH_BUTTON_VIEW)
        switchView_ =
            clock_->after(BoostsModel::DELAY_TO_SWITCH_BUTTON_VIEW * 1000, [this, daubAlert] { showView(!daubAlert); });
    iconFrame_ = daubAlert ? QVariant(QStringLiteral("daubAlert_%1").arg(boostsModel_->daubAlertsAmount()))
                           : QVariant(QStringLiteral("autoBingo"));
    daubAlertShown_ = daubAlert;
    const qint32 validity = daubAlert ? boostsModel_->daubAlertValidFor() : boostsModel_->autoBingoValidFor();
    Q_EMIT viewChanged();
    // The validity is in seconds and the clock in milliseconds: 60 seconds received at time T end
    // at T + 60000.
    startCountdown(updatedAt_ + qint64(validity) * 1000);
}

void BoostsCurrencyButton::startCountdown(qint64 endsAt) {
    countdown_.cancel();
    endsAt_ = endsAt;
    countdown_ = clock_->every(TICK_MS, [this] { tick(); });
    tick();
}

void BoostsCurrencyButton::tick() {
    // Whole seconds less one, never below zero: 10500 ms left give 10 - 1 = 9, and the countdown
    // stops once less than two seconds remain.
    const qint64 left = std::max<qint64>((endsAt_ - clock_->now()) / 1000 - 1, 0);
    timeLeftText_ = TimerHelper::formatBoostsTimer(left);
    Q_EMIT viewChanged();
    if (left == 0) countdown_.cancel();
}

void BoostsCurrencyButton::languageChanged() {
    // Text exists only after a countdown has started, so tick() has a clock to read here.
    if (!timeLeftText_.isEmpty()) tick();
}

void BoostsCurrencyButton::clickHandler() { MainViewManager::showStoreBoosts(); }

}  // namespace caldmere
