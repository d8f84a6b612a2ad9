/*
 * Feeds the status panel from the room model and runs the two warnings that few bingos remain.
 * Counters are read from the model on demand, and countsChanged only tells the skin to read them
 * again; the chest count and the city name are kept here. Both warnings combine scale tweens with
 * a delayed call, and each clears what is still pending before it starts again. The delayed calls
 * are registered under the address of an int member, which serves only as a key for cancelling
 * them.
 */
#include "features/room/views/GameStatusComponent.h"

#include "assets/LocaleManager.h"
#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/records/GameRoomVO.h"
#include "features/room/views/SkinScaling.h"
#include "framework/Injector.h"

#include <stdexcept>

namespace caldmere {

namespace {
// Falls back to the real clock when there is no injector or it has no clock mapped.
std::shared_ptr<Clock> sharedClock() {
    Injector* injector = Injector::current();
    return injector && injector->hasMapping<Clock>() ? injector->get<Clock>() : Clock::real();
}

// Starts from the item's present scale, so the item must not be null here. Later steps go through
// a guarded pointer, because the skin may destroy the item while the tween runs.
void tweenScale(Tweens& tweens, QQuickItem* item, double to, qint64 ms, std::function<void()> then) {
    QPointer<QQuickItem> target = item;
    tweens.to(item, TweenSpec{.from = item->scale(),
                              .to = to,
                              .durationMs = ms,
                              .update =
                                  [target](double value) {
                                      if (target) target->setScale(value);
                                  },
                              .complete = std::move(then)});
}
}  // namespace

// --- The bingos-left pulse -------------------------------------------------------------------

BingoLeftAnimator::BingoLeftAnimator(std::shared_ptr<Clock> clock) : tweens_(std::move(clock)) {}

BingoLeftAnimator::~BingoLeftAnimator() {
    // The pending colour call and the scale steps capture this object, so they are cancelled
    // before it goes.
    tweens_.killDelayedCallsTo(&colourOwner_);
    if (group_) tweens_.killTweensOf(group_.data());
}

void BingoLeftAnimator::init(QQuickItem* group, QQuickItem* countLabel, QQuickItem* descriptionLabel) {
    group_ = group;
    countLabel_ = countLabel;
    descriptionLabel_ = descriptionLabel;
    // The colours found now are the ones restored after each pulse, so init has to run while the
    // labels still have their normal colours. A missing label is tolerated: setColours skips it.
    countColour_ = countLabel ? countLabel->property("color").value<QColor>() : QColor();
    descriptionColour_ = descriptionLabel ? descriptionLabel->property("color").value<QColor>() : QColor();
    initialized_ = true;
}

void BingoLeftAnimator::setColours(const QColor& count, const QColor& description) {
    if (countLabel_) countLabel_->setProperty("color", count);
    if (descriptionLabel_) descriptionLabel_->setProperty("color", description);
}

void BingoLeftAnimator::restoreColours() { setColours(countColour_, descriptionColour_); }

void BingoLeftAnimator::reset() {
    // Cancelling comes before restoring; otherwise a colour call still waiting could turn the
    // labels red again afterwards.
    tweens_.killDelayedCallsTo(&colourOwner_);
    if (group_) {
        tweens_.killTweensOf(group_.data());
        group_->setScale(NORMAL_SCALE);
    }
    restoreColours();
}

void BingoLeftAnimator::scaleTo(double scale, qint64 ms, std::function<void()> then) {
    if (!group_) return;
    tweenScale(tweens_, group_.data(), scale, ms, std::move(then));
}

void BingoLeftAnimator::animate(int bingosLeft) {
    if (!initialized_) throw std::logic_error("UrgencyAnimator should be initialized before");
    if (bingosLeft < 1) return;
    // A pulse that is still running is dropped, and the new one starts from normal scale and
    // colours.
    reset();
    // Timeline in milliseconds: growth runs from 0 to 200 with the labels turning red at 100, then
    // shrinking to 350, growing again to 550, where the colours return, and a last shrinking to
    // 700. Each scale step starts the next from its completion, so cancelling the current tween
    // stops the whole chain.
    tweens_.delayedCall(&colourOwner_, COLOUR_DELAY_MS, [this] { setColours(WARNING_COLOR, WARNING_COLOR); });
    scaleTo(RAISED_SCALE, SCALE_UP_MS, [this] {
        scaleTo(NORMAL_SCALE, SCALE_DOWN_MS, [this] {
            scaleTo(RAISED_SCALE, SCALE_UP_MS, [this] {
                restoreColours();
                scaleTo(NORMAL_SCALE, SCALE_DOWN_MS, [this] { reset(); });
            });
        });
    });
}

// --- The status panel ------------------------------------------------------------------------

GameStatusComponent::GameStatusComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("GameStatusSkin"));
    hasPhoneSkin = true;
}

int GameStatusComponent::adjustFilterScale(int n) const {
    // The namespace has to be spelled out: inside the class the plain name finds this method and
    // hides the free function.
    return caldmere::adjustFilterScale(n, fullScalingAdjustmentAbove(this));
}

void GameStatusComponent::postConstructDispatch() {
    if (Injector* injector = Injector::current(); injector && injector->hasMapping<IGameRoomModel>())
        gameRoomModel_ = injector->get<IGameRoomModel>();
    AbstractSkinnableComponent::postConstructDispatch();
    // Sent once the model is in place, so that counters read as 0 before it was known are read
    // again.
    Q_EMIT countsChanged();
}

void GameStatusComponent::skinAttached() {
    // The postcard part is not in either skin of this build.
    animator_.reset();
    // The animator holds pointers to parts of one skin, so a new one is made for each skin
    // attached. On mobile it stays null, and animateUrgency then does nothing.
    if (!PlatformInfo::isMobile()) {
        animator_ = std::make_unique<BingoLeftAnimator>(sharedClock());
        animator_->init(part(QStringLiteral("bingosLeftGroup")), part(QStringLiteral("bingoCount")),
                        part(QStringLiteral("bingoLabel")));
    }
}

// Without a room model the three counters read 0.
int GameStatusComponent::playerCount() const { return gameRoomModel_ ? gameRoomModel_->currentPlayerCount() : 0; }
int GameStatusComponent::totalCards() const { return gameRoomModel_ ? gameRoomModel_->totalCards() : 0; }
int GameStatusComponent::bingosLeft() const { return gameRoomModel_ ? gameRoomModel_->bingosLeft() : 0; }

void GameStatusComponent::setCountGroupVisible(bool on) {
    if (on == countGroupVisible_) return;
    countGroupVisible_ = on;
    Q_EMIT countGroupVisibleChanged();
}

void GameStatusComponent::setChestCount(int count) {
    if (count == chestCount_) return;
    chestCount_ = count;
    Q_EMIT chestCountChanged();
}

void GameStatusComponent::onEnteredRoomChange() {
    const auto room = currentGameRoom();
    // With no current room the name becomes empty, but the count group is shown all the same.
    const QString name = room ? room->displayName : QString();
    if (name != cityName_) {
        cityName_ = name;
        Q_EMIT cityNameChanged();
    }
    setCountGroupVisible(true);
}

void GameStatusComponent::light(const QString& partName, double dimAlpha, bool lit) {
    QQuickItem* indicator = part(partName);
    if (!indicator) return;
    // In this mode the indicator is switched by frame, 1 for dim and 2 for lit, and dimAlpha is
    // not used. Otherwise the opacity tells the state: a double-payout indicator goes from 0.1 to
    // 1 when lit.
    if (configurationModel() && configurationModel()->fennBehavior()) {
        indicator->setProperty("frame", lit ? 2 : 1);
        return;
    }
    indicator->setOpacity(lit ? 1.0 : dimAlpha);
}

void GameStatusComponent::resetPowerupIndicators() {
    // The chest indicator stands for the whole set: without it neither the lights nor the count
    // are touched. onTreasureChest makes the same test, so no chest is counted while the part is
    // absent.
    if (!part(QStringLiteral("BChestIndicator"))) return;
    light(QStringLiteral("BChestIndicator"), DIM_CHEST_ALPHA, false);
    light(QStringLiteral("BDoublePayoutIndicator"), DIM_ALPHA, false);
    light(QStringLiteral("BDoubleXPIndicator"), DIM_ALPHA, false);
    setChestCount(0);
}

void GameStatusComponent::onDoublePayout() { light(QStringLiteral("BDoublePayoutIndicator"), DIM_ALPHA, true); }

void GameStatusComponent::onDoubleXP() { light(QStringLiteral("BDoubleXPIndicator"), DIM_ALPHA, true); }

void GameStatusComponent::onTreasureChest(const PowerupEvent& event) {
    // Only a chest that has been used counts. Each one adds 1, while lighting an indicator that is
    // already lit changes nothing.
    if (!event.used || !part(QStringLiteral("BChestIndicator"))) return;
    light(QStringLiteral("BChestIndicator"), DIM_CHEST_ALPHA, true);
    setChestCount(chestCount_ + 1);
}

void GameStatusComponent::onWaysToWinClick() { dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN)); }

void GameStatusComponent::animateUrgency(int bingosLeft) {
    if (animator_) animator_->animate(bingosLeft);
}

QString GameStatusComponent::processBingosLeft(const QString& caption) {
    QString shown = caption;
    // "Bingos left" becomes "BINGOS" and "LEFT" on two lines; two blanks in a row would leave an
    // empty line between the words.
    shown.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return shown.toUpper();
}

int GameStatusComponent::captionFontSize() const {
    // Without a locale manager the locale is empty and the size is 14.
    const QString locale = LocaleManager::instance() ? LocaleManager::instance()->locale() : QString();
    return locale == QLatin1String("pt_BR") || locale == QLatin1String("fr_FR") ? 13 : 14;
}

// --- The urgency pop -------------------------------------------------------------------------

UrgencyAnimationComponent::UrgencyAnimationComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("UrgencyAnimationSkin"));
}

UrgencyAnimationComponent::~UrgencyAnimationComponent() {
    // The delayed fade captures this object. If nothing was ever shown there are no tweens to
    // cancel.
    if (tweens_) tweens_->killDelayedCallsTo(&fadeOwner_);
}

Tweens& UrgencyAnimationComponent::tweens() {
    // Made on first use, so the clock is looked up when the first pop is shown and not at
    // construction.
    if (!tweens_) tweens_ = std::make_unique<Tweens>(sharedClock());
    return *tweens_;
}

// The pop grows from 0 to 2.5 in 300 ms, holds until 600, then swells towards 5 while fading and
// is hidden at 800. A number below 1, or a skin without the part, leaves everything as it was, the
// label included.
void UrgencyAnimationComponent::show(int bingosLeft) {
    if (bingosLeft < 1) return;
    QQuickItem* mc = part(QStringLiteral("mc"));
    if (!mc) return;
    label_ = ResourceManager::getInstance().getCountedString(
        QStringLiteral("game"), QStringLiteral("urgency_animation_component_text"), bingosLeft);
    Q_EMIT labelChanged();
    Tweens& t = tweens();
    // A second call may come while the first pop is on screen. Its tween and its waiting fade must
    // both go, or the old fade would cut the new pop short.
    t.killTweensOf(mc);
    t.killDelayedCallsTo(&fadeOwner_);
    mc->setScale(0);
    mc->setOpacity(1);
    mc->setVisible(true);
    tweenScale(t, mc, 2.5, GROW_MS, {});
    QPointer<QQuickItem> target = mc;
    t.delayedCall(&fadeOwner_, FADE_AT_MS, [this, target] {
        if (!target) return;
        // Growth and fade both write the scale, so any growth still running is ended before the
        // fade begins.
        tweens().killTweensOf(target.data());
        // The fade starts from the values the item has now, so there is no jump. One tween from 0
        // to 1 drives both: starting at scale 2.5 and opacity 1, halfway gives 2.5 + 2.5 * 0.5 =
        // 3.75 and 0.5.
        const double startScale = target->scale();
        const double startAlpha = target->opacity();
        tweens().to(target.data(), TweenSpec{.from = 0,
                                             .to = 1,
                                             .durationMs = FADE_MS,
                                             .update =
                                                 [target, startScale, startAlpha](double k) {
                                                     if (!target) return;
                                                     target->setScale(startScale + (5 - startScale) * k);
                                                     target->setOpacity(startAlpha * (1 - k));
                                                 },
                                             .complete =
                                                 [target] {
                                                     if (target) target->setVisible(false);
                                                 }});
    });
}

}  // namespace caldmere
