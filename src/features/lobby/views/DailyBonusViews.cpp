/*
 * Feeds two views from the daily bonus model. The button copies the model's state in onModelUpdate
 * and turns a click into an event, so it never alters the bonus itself. The block reads base and
 * email coins from the same model, adds the coins of owned achievements, and keeps only finished
 * texts, which it rebuilds whenever the language changes.
 */
#include "features/lobby/views/DailyBonusViews.h"

#include "assets/util/NumberFormatter.h"
#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IDailyBonusModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/AchievementDTO.h"
#include "core/records/JsonRead.h"

namespace caldmere {

namespace {
// Thousands grouped as the language in use groups them, no decimals.
QString grouped(qint64 amount) { return NumberFormatter::format(double(amount)); }
}  // namespace

DailyBonusButton::DailyBonusButton(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("DailyBonusButtonSkin"));
}

void DailyBonusButton::setIsTopBarElement(bool top) {
    if (top == isTopBarElement_) return;
    isTopBarElement_ = top;
    Q_EMIT placeChanged();
}

void DailyBonusButton::postConstructDispatch() {
    dailyBonusModel_ = findMapped<IDailyBonusModel>();
    Component::postConstructDispatch();
    // Reads the model once by hand, so the button does not wait for the first update to show its
    // state.
    onModelUpdate();
}

void DailyBonusButton::onModelUpdate() {
    if (!dailyBonusModel_) return;
    isReady_ = dailyBonusModel_->isReady();
    timeLeft_ = dailyBonusModel_->timeLeft();
    Q_EMIT modelChanged();
}

void DailyBonusButton::collectClickHandler() {
    if (isTopBarElement_) {
        dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_STORE_POPUP));
        return;
    }
    // Neither handler touches the button: readiness and time left change only through
    // onModelUpdate.
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, std::any(), [](const Json&) {},
        [](const ServiceFault&) { return QString(); }));
}

DailyBonusBlock::DailyBonusBlock(QQuickItem* parent) : Component(parent) {
    setSkinName(QStringLiteral("DailyBonusBlockSkin"));
}

void DailyBonusBlock::postConstructDispatch() {
    Component::postConstructDispatch();
    writeAmounts();
}

void DailyBonusBlock::languageChanged() {
    Component::languageChanged();
    writeAmounts();
}

void DailyBonusBlock::writeAmounts() {
    const auto bonus = findMapped<IDailyBonusModel>();
    const auto achievements = findMapped<IAchievementModel>();
    // A model that is not mapped counts as 0, so the texts are still written.
    const auto base = qint64(bonus ? bonus->coinsBasePart() : 0);
    const auto email = qint64(bonus ? bonus->coinsEmailPart() : 0);
    qint64 earned = 0;
    if (achievements)
        jsonread::forEachEntry(achievements->totalAchievements(), [&earned](const Json& entry) {
            const auto achievement = makeDTO<AchievementDTO>(entry);
            // Achievements the player does not own add nothing to the sum.
            if (achievement->own) earned += jsonread::wholeNumber(achievement->dailyAward, "coins");
        });
    baseBonus_ = grouped(base);
    emailBonus_ = grouped(email);
    achievementBonus_ = grouped(earned);
    // Summed from the numbers, never from the grouped texts: 1000 + 250 + 50 is formatted as 1300.
    awardWeight_ = grouped(base + email + earned);
    Q_EMIT textsChanged();
}

}  // namespace caldmere
