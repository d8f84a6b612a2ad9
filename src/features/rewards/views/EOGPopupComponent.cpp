/*
 * Walks the player through the frames and runs the counters that add up what they pay. next moves
 * frameName_ along and either skips a state or hands it to switchFrame, which closes the old
 * frame, changes the skin state and builds the new frame if needed; placeFrame puts it on screen a
 * tick later. Amounts reach the counters through animatePayouts, separately from the frame
 * changes. Both sides rest on timers and tweens that call back into the popup, so close and the
 * destructor have to stop them.
 */
#include "features/rewards/views/EOGPopupComponent.h"

#include "core/events/AbstractEvent.h"
#include "core/events/EOGEvent.h"
#include "core/records/JsonRead.h"
#include "core/records/PowerUpsDTO.h"
#include "features/rewards/views/EOGAchievementFrameComponent.h"
#include "features/rewards/views/EOGCelebrationFrameComponent.h"
#include "features/rewards/views/EOGLevelUpFrameComponent.h"
#include "features/rewards/views/EOGTreasureChestFrameComponent.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "ui/MadeAsQml.h"

namespace caldmere {

namespace {
// The order is the index into counters_ and targets_, and the accessors and payouts() rely on it:
// 0 is xp, 1 coins, 2 tokens and 3 powerUps.
constexpr const char* COUNTER_KEYS[4] = {"xp", "coins", "tokens", "powerUps"};
}

// The frames in the order the popup walks them. A frame of another edition or group joins here
// with its row; until then its state is skipped like an empty queue.
const std::vector<EOGPopupComponent::FrameKind>& EOGPopupComponent::frameKinds() {
    // Rows are looked up by state name. The walk itself is spelled out in next(), so a new state
    // needs a branch there as well as a row here.
    static const std::vector<FrameKind> kinds = {
        {CELEBRATION_STATE, QStringLiteral("celebrationFrameComponent"), nullptr},
        {TREASURE_CHEST_STATE, QStringLiteral("treasureChestFrameComponent"),
         [] { return new EOGTreasureChestFrameComponent(); }},
        {ACHIEVEMENT_STATE, QStringLiteral("achievementFrameComponent"),
         [] { return new EOGAchievementFrameComponent(); }},
        {LEVEL_UP_STATE, QStringLiteral("levelUpFrameComponent"), [] { return new EOGLevelUpFrameComponent(); }},
    };
    return kinds;
}

EOGPopupComponent::EOGPopupComponent() {
    setSkinName(QStringLiteral("EOGPopupComponentSkin"));
    setObjectName(QStringLiteral("eogPopup"));
    tweens_ = std::make_unique<Tweens>(clock.shared());
}

EOGPopupComponent::~EOGPopupComponent() {
    // The tween callbacks capture this, so they are stopped before anything is torn down.
    if (tweens_) tweens_->killTweensOf(this);
    for (auto& [state, frame] : built_)
        if (frame) delete frame.data();
}

// Taken in the middle of a count-up, the record holds the partial counters. Its powerUps is the
// inventory last handed to animatePayouts, not the fourth counter.
PayoutsVO EOGPopupComponent::payouts() const {
    PayoutsVO record;
    record.powerUps = powerUpsData_;
    record.xp = counters_[0];
    record.coins = counters_[1];
    record.tokens = counters_[2];
    return record;
}

const EOGPopupComponent::FrameKind* EOGPopupComponent::kindOf(const QString& state) const {
    for (const FrameKind& kind : frameKinds())
        if (kind.state == state) return &kind;
    return nullptr;
}

bool EOGPopupComponent::canShow(const QString& state) const {
    if (!kindOf(state)) return false;
    // The achievements model is optional, and its absence counts as an empty queue.
    if (state == ACHIEVEMENT_STATE) return achievementsQueue && !achievementsQueue->isEmpty();
    if (state == LEVEL_UP_STATE) return !levelUpQueue->isEmpty();
    return true;
}

void EOGPopupComponent::setFrameName(const QString& name) {
    if (frameName_ == name) return;
    frameName_ = name;
    Q_EMIT frameNameChanged();
}

// frameName_ advances through skipped states too, so it can run ahead of the skin state. Continue
// from the celebration with no achievements but a level-up queued passes treasureChest and
// achievement in nested calls and switches once, to levelup; with both queues empty it ends in
// close(). skipChests matters only when leaving the celebration.
void EOGPopupComponent::next(bool skipChests) {
    if (frameName_ == CELEBRATION_STATE) {
        setFrameName(TREASURE_CHEST_STATE);
        if (skipChests)
            next();
        else
            switchFrame(TREASURE_CHEST_STATE);
    } else if (frameName_ == TREASURE_CHEST_STATE) {
        setFrameName(ACHIEVEMENT_STATE);
        if (canShow(ACHIEVEMENT_STATE))
            switchFrame(ACHIEVEMENT_STATE);
        else
            next();
    } else if (frameName_ == ACHIEVEMENT_STATE) {
        setFrameName(LEVEL_UP_STATE);
        if (canShow(LEVEL_UP_STATE))
            switchFrame(LEVEL_UP_STATE);
        else
            next();
    } else if (frameName_ == LEVEL_UP_STATE) {
        close();
    }
}

void EOGPopupComponent::gotoCelebrationFrame() {
    setFrameName(CELEBRATION_STATE);
    switchFrame(CELEBRATION_STATE);
}

// The celebration frame is looked up in the skin and is null until that is there; the others come
// from built_ and are null until first made.
AbstractSkinnableComponent* EOGPopupComponent::frame(const QString& state) const {
    const FrameKind* kind = kindOf(state);
    if (!kind) return nullptr;
    if (!kind->make) return part<AbstractSkinnableComponent>(kind->partName);
    const auto found = built_.find(state);
    return found != built_.end() ? found->second.data() : nullptr;
}

EOGCelebrationFrameComponent* EOGPopupComponent::celebrationFrame() const {
    return qobject_cast<EOGCelebrationFrameComponent*>(frame(CELEBRATION_STATE));
}

EOGTreasureChestFrameComponent* EOGPopupComponent::treasureChestFrame() const {
    return qobject_cast<EOGTreasureChestFrameComponent*>(frame(TREASURE_CHEST_STATE));
}

IEOGFrameComponent* EOGPopupComponent::frameContract(const QString& state) const {
    return dynamic_cast<IEOGFrameComponent*>(frame(state));
}

void EOGPopupComponent::switchFrame(const QString& state) {
    const QString leaving = currentSkinState();
    // Asking for the state already on show does nothing, so its frame is not closed and shares
    // nothing.
    if (state == leaving) return;
    // Closing comes before the state changes, while the frame being left is still the current one.
    if (IEOGFrameComponent* shown = frameContract(leaving)) shown->close();
    // Drops a placement still waiting for the frame now being left.
    placing_.cancel();
    // Only the visual parent is removed. The popup remains the QObject parent and built_ keeps the
    // pointer, so the frame returns with its contents.
    if (const FrameKind* kind = kindOf(leaving); kind && kind->make)
        if (AbstractSkinnableComponent* off = frame(leaving)) off->setParentItem(nullptr);
    changeSkinState(state);
    const FrameKind* kind = kindOf(state);
    if (!kind || !kind->make) return;
    if (!frame(state)) {
        // The scope stays open across construction and completion so that the new frame's injected
        // members are served by this popup's injector.
        Injector::Scope scope(*injector);
        AbstractSkinnableComponent* made = kind->make();
        made->setParent(this);
        made->setObjectName(kind->partName);
        completeAsQml(made);
        built_[state] = made;
    }
    // The frame arrives a tick after the switch: the one who asked for the switch finishes first.
    placing_ = clock->after(0, [this, state] { placeFrame(state); });
}

void EOGPopupComponent::placeFrame(const QString& state) {
    AbstractSkinnableComponent* shown = frame(state);
    QQuickItem* holder = part(QStringLiteral("frameHolder"));
    // The skin may have no holder yet, or the state may have moved on since the tick was asked
    // for; the frame then stays off the screen.
    if (!shown || !holder || currentSkinState() != state) return;
    shown->setSize(holder->size());
    shown->setParentItem(holder);
    if (state == TREASURE_CHEST_STATE) onTreasureChestsAddedToStage();
}

void EOGPopupComponent::onTreasureChestsAddedToStage() {
    viewEvents().dispatch(std::make_shared<AbstractEvent>(CHESTS_FRAME_ADDED_TO_STAGE));
}

// The fraction is cut off, so 2.5 shows as 2, and steps that stay on the same whole number send no
// signal.
void EOGPopupComponent::setCounter(int index, double value) {
    const qint32 whole = qint32(value);
    if (counters_[size_t(index)] == whole) return;
    counters_[size_t(index)] = whole;
    Q_EMIT countersChanged();
}

void EOGPopupComponent::animatePayouts(const Json& amounts, const std::shared_ptr<PowerUpsDTO>& powerUpsData) {
    // Each count-up adds to the target of the one it interrupts, so no amount is lost.
    for (int i = 0; i < 4; ++i) targets_[size_t(i)] += jsonread::wholeNumber(amounts, COUNTER_KEYS[i]);
    // A call without an inventory keeps the one from before.
    if (powerUpsData) powerUpsData_ = powerUpsData;
    // The old run has to stop first, or two tweens would write the same counters. If 40 more
    // arrive while a count from 0 to 100 stands at 50, the target becomes 140 and the new run goes
    // from 50 to 140.
    tweens_->killTweensOf(this);
    const std::array<qint32, 4> from = counters_;
    const std::array<qint32, 4> to = targets_;
    TweenSpec spec;
    spec.durationMs = qint64(PAYOUTS_ANIMATION_DURATION * 1000);
    // Start and target are captured by value, so a later payout cannot bend a run under way. The
    // difference is taken in double, where it cannot overflow 32 bits.
    spec.update = [this, from, to](double t) {
        for (int i = 0; i < 4; ++i) setCounter(i, from[size_t(i)] + (double(to[size_t(i)]) - from[size_t(i)]) * t);
    };
    // Writes the exact targets before announcing completion, so listeners find the final counters.
    spec.complete = [this, to] {
        for (int i = 0; i < 4; ++i) setCounter(i, to[size_t(i)]);
        dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS_COMPLETE));
    };
    tweens_->to(this, std::move(spec));
}

void EOGPopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    // The state may have been chosen before there was a skin to receive it, so it is passed on
    // here.
    if (!currentSkinState().isEmpty()) skin()->setState(currentSkinState());
}

void EOGPopupComponent::postConstructDispatch() {
    AbstractSkinnablePopupComponent::postConstructDispatch();
    if (closing_) return;
    gotoCelebrationFrame();
    // Set-up runs at each injection; the award is announced once, a second after the popup shows.
    if (celebrationScheduled_ || !onStage()) return;
    celebrationScheduled_ = true;
    // The frame is looked up when the timer fires, not now, because the skin may not have supplied
    // it yet.
    celebrationPayouts_ = clock->after(CELEBRATION_PAYOUTS_DELAY_MS, [this] {
        if (EOGCelebrationFrameComponent* celebration = celebrationFrame()) celebration->updatePayouts();
    });
}

void EOGPopupComponent::close() {
    if (closing_) return;
    // Set first so that a close() arriving from a handler further down returns at once, and later
    // set-ups do not bring the celebration back.
    closing_ = true;
    placing_.cancel();
    celebrationPayouts_.cancel();
    if (IEOGFrameComponent* shown = frameContract(currentSkinState())) shown->close();
    AbstractSkinnablePopupComponent::close();
    // The tween must be dead before the counters are zeroed, or its next step would write the old
    // amounts back. The arrays are cleared directly, with one signal for all four counters.
    tweens_->killTweensOf(this);
    counters_ = {};
    targets_ = {};
    powerUpsData_.reset();
    Q_EMIT countersChanged();
}

}  // namespace caldmere
