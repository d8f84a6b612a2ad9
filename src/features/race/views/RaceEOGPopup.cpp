/*
 * Runs the end of a race round as a popup that swaps two frames inside one skin. The celebration
 * frame shows the round result and, after a delay, sends its payouts; the achievement frame
 * empties the achievements queue and sends the tokens they award. Both send UPDATE_PAYOUTS on the
 * bus, and the popup adds the tokens to one running total that it counts up to. The state name in
 * frameName_ decides which frame is current, so it has to change at the right moment during a
 * switch.
 */
#include "features/race/views/RaceEOGPopup.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/events/EOGEvent.h"
#include "core/records/JsonRead.h"
#include "ui/MadeAsQml.h"

namespace caldmere {

namespace {
void playEffect(const QString& name) { SoundSingleton::instance().effectPlayer->play(name); }
}  // namespace

RaceEOGPopupComponent::RaceEOGPopupComponent() {
    setSkinName(QStringLiteral("RaceEOGPopupComponentSkin"));
    setObjectName(QStringLiteral("raceEogPopup"));
    tweens_ = std::make_unique<Tweens>(clock.shared());
}

RaceEOGPopupComponent::~RaceEOGPopupComponent() {
    // The count's callbacks capture this, so they are dropped before the members go. Frames are
    // held by QPointer, so one that was already destroyed reads as null and is not deleted twice.
    if (tweens_) tweens_->killTweensOf(this);
    for (auto& [state, frame] : frames_)
        if (frame) delete frame.data();
}

IEOGFrameComponent* RaceEOGPopupComponent::currentFrame() const {
    const auto found = frames_.find(frameName_);
    return found != frames_.end() ? dynamic_cast<IEOGFrameComponent*>(found->second.data()) : nullptr;
}

RaceEOGCelebrationFrameComponent* RaceEOGPopupComponent::celebrationFrame() const {
    const auto found = frames_.find(CELEBRATION_STATE);
    return found != frames_.end() ? qobject_cast<RaceEOGCelebrationFrameComponent*>(found->second.data()) : nullptr;
}

RaceEOGAchievementFrameComponent* RaceEOGPopupComponent::achievementFrame() const {
    const auto found = frames_.find(ACHIEVEMENT_STATE);
    return found != frames_.end() ? qobject_cast<RaceEOGAchievementFrameComponent*>(found->second.data()) : nullptr;
}

void RaceEOGPopupComponent::postConstructDispatch() {
    AbstractSkinnablePopupComponent::postConstructDispatch();
    // Can run more than once; begun_ keeps a later call from throwing the user back to the
    // celebration with a zero total.
    if (begun_ || closing_) return;
    begun_ = true;
    backToBeginning();
}

void RaceEOGPopupComponent::backToBeginning() {
    setTokens(0);
    target_ = 0;
    changeSkinState(CELEBRATION_STATE);
}

// With nothing queued, or from the achievement frame, continuing closes the popup.
void RaceEOGPopupComponent::gotoNextFrame() {
    if (frameName_ == CELEBRATION_STATE && achievementsQueue && !achievementsQueue->isEmpty())
        changeSkinState(ACHIEVEMENT_STATE);
    else
        close();
}

void RaceEOGPopupComponent::changeSkinState(const QString& name) {
    // The old frame is closed and taken off the skin while frameName_ still names it, because
    // currentFrame() looks it up by that name. Asking for the state already shown does not close
    // its frame, but detaches it and places it again.
    if (name != frameName_)
        if (IEOGFrameComponent* leaving = currentFrame()) leaving->close();
    if (const auto shown = frames_.find(frameName_); shown != frames_.end() && shown->second)
        shown->second->setParentItem(nullptr);
    frameName_ = name;
    AbstractSkinnableComponent::changeSkinState(name);
    if (name != CELEBRATION_STATE && name != ACHIEVEMENT_STATE) return;
    frameOf(name);
    if (name == ACHIEVEMENT_STATE) playEffect(SoundConst::ACHIEVEMENTS_EARNED);
    // The frame joins the skin a tick later: whoever asked for the switch finishes first.
    placing_ = clock->after(0, [this, name] { placeFrame(name); });
}

AbstractSkinnableComponent* RaceEOGPopupComponent::frameOf(const QString& state) {
    // A reference into the map, so assigning the new frame below also stores it. A frame destroyed
    // elsewhere reads as null here and is made anew.
    QPointer<AbstractSkinnableComponent>& frame = frames_[state];
    if (frame) return frame;
    // Keeps the popup's injector in scope while the frame is made.
    Injector::Scope scope(*injector);
    if (state == CELEBRATION_STATE)
        frame = madeAsQml<RaceEOGCelebrationFrameComponent>();
    else
        frame = madeAsQml<RaceEOGAchievementFrameComponent>();
    frame->setParent(this);
    frame->setObjectName(state == CELEBRATION_STATE ? QStringLiteral("celebrationFrameComponent")
                                                    : QStringLiteral("achievementFrameComponent"));
    return frame;
}

void RaceEOGPopupComponent::placeFrame(const QString& state) {
    AbstractSkinnableComponent* frame = frames_[state];
    QQuickItem* holder = part(QStringLiteral("frameHolder"));
    // A tick has passed since the request, so the state may have changed or the popup may be
    // closing; a late placement must not put the wrong frame on the skin.
    if (!frame || !holder || frameName_ != state || closing_) return;
    // Sized before it joins the holder, so it does not arrive with a stale size.
    frame->setSize(holder->size());
    frame->setParentItem(holder);
}

void RaceEOGPopupComponent::setTokens(qint32 tokens) {
    if (tokens_ == tokens) return;
    tokens_ = tokens;
    Q_EMIT tokensChanged();
}

void RaceEOGPopupComponent::animatePayouts(const Json& payouts) {
    // A payout during a count adds to the target of the count it interrupts.
    target_ += jsonread::wholeNumber(payouts, "tokens");
    tweens_->killTweensOf(this);
    // Starts from the number on display, not from the old target. With 50 tokens paid and 25
    // shown, a further 30 makes the target 80 and counts from 25 to 80 over a fresh second.
    const qint32 from = tokens_, to = target_;
    TweenSpec spec;
    spec.durationMs = PAYOUTS_ANIMATION_MS;
    // The difference is taken in double, so it cannot overflow 32 bits; the cast drops the
    // fraction.
    spec.update = [this, from, to](double t) { setTokens(qint32(from + (double(to) - from) * t)); };
    spec.complete = [this, to] {
        // Lands on the exact total, whatever the last update rounded to.
        setTokens(to);
        dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS_COMPLETE));
    };
    tweens_->to(this, std::move(spec));
}

void RaceEOGPopupComponent::close() {
    if (closing_) return;
    // Set before anything else, so a close() called again from the steps below returns at once and
    // placeFrame() refuses to add a frame.
    closing_ = true;
    placing_.cancel();
    if (IEOGFrameComponent* shown = currentFrame()) shown->close();
    AbstractSkinnablePopupComponent::close();
    tweens_->killTweensOf(this);
    target_ = 0;
    setTokens(0);
}

RaceEOGCelebrationFrameComponent::RaceEOGCelebrationFrameComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceEOGCelebrationFrameComponentSkin"));
}

void RaceEOGCelebrationFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // Without a dispatcher setUp_ stays false, which leaves the set-up to a later call; once done,
    // it does not run or pay out again.
    if (setUp_ || !eventDispatcher()) return;
    setUp_ = true;
    // The result is read once here; the skin's properties and the later payout all use this same
    // record.
    roundResult_ = gameRoomModel->roundResultDTO();
    rankArray_.clear();
    if (roundResult_)
        for (const BingoRank& place : roundResult_->rankArray) rankArray_.append(place.rank);
    Q_EMIT roundResultChanged();
    if (earnedBingos()) {
        AbstractSkinnableComponent::changeSkinState(EARNED_BINGOS_STATE);
        playEffect(QStringLiteral("Bingo_Trophy_Sequence_1"));
    } else {
        AbstractSkinnableComponent::changeSkinState(NO_BINGOS_STATE);
    }
    // The payout waits a second after set-up, so the state and its sound come before the count.
    payouts_ = clock->after(PAYOUTS_DELAY_MS, [this] { updatePayouts(); });
}

void RaceEOGCelebrationFrameComponent::updatePayouts() {
    // A missing round result pays zero. The event goes out even then, so the popup still runs its
    // count and reports completion; only the sound needs a positive amount.
    const qint32 tokens = roundResult_ ? roundResult_->token : 0;
    const qint32 coins = roundResult_ ? roundResult_->coin : 0;
    EOGEvent::Payouts payouts;
    payouts.amounts = {{"tokens", tokens}, {"coins", coins}};
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
    if (tokens > 0 || coins > 0) playEffect(QStringLiteral("Subtotal_2a"));
}

RaceEOGAchievementFrameComponent::RaceEOGAchievementFrameComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("RaceEOGAchievementFrameComponentSkin"));
}

QVariantList RaceEOGAchievementFrameComponent::tiles() const {
    QVariantList list;
    for (const auto& achievement : achievements_)
        list << QVariantMap{{QStringLiteral("name"), achievement->name},
                            {QStringLiteral("tokens"), jsonread::wholeNumber(achievement->oneTimeAward, "tokens")}};
    return list;
}

void RaceEOGAchievementFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // The queue is taken once: a second injection must not empty what the next round queues.
    if (setUp_ || !eventDispatcher()) return;
    setUp_ = true;
    // Held by value, so clearing the queue further down leaves this list intact.
    const auto queued =
        achievementsQueue ? achievementsQueue->achievements() : std::vector<std::shared_ptr<AchievementReceivedDTO>>{};
    // Ten queued achievements give 8, and that capped number is also what each record is told as
    // the queue length.
    const int shown = std::min<int>(int(queued.size()), MAX_ACHIEVEMENTS);
    std::vector<std::shared_ptr<AchievementReceivedDTO>> list;
    qint32 tokens = 0;
    for (int i = 0; i < shown; ++i) {
        const auto& achievement = queued[size_t(i)];
        if (!achievement) continue;
        // The model announces an update only when it reports the achievement as added.
        if (achievementModel && achievementModel->addAchievement(achievement)) achievementModel->dispatchModelUpdated();
        achievement->setAchievementsQueueLen(shown);
        tokens += jsonread::wholeNumber(achievement->oneTimeAward, "tokens");
        list.push_back(achievement);
    }
    // Those after the eighth go with the queue, unseen.
    if (achievementsQueue) achievementsQueue->clear();
    achievements_ = std::move(list);
    Q_EMIT achievementsChanged();
    // The layout follows the capped count: 2 gives the first state, 3 the second, and 4 to 8 the
    // last.
    AbstractSkinnableComponent::changeSkinState(shown < 3    ? ONE_OR_TWO_EARNED_STATE
                                                : shown == 3 ? THREE_EARNED_STATE
                                                             : FOUR_OR_MORE_EARNED_STATE);
    playEffect(QStringLiteral("Subtotal_2c"));
    EOGEvent::Payouts payouts;
    // Only the achievements' own tokens are sent, since the popup adds them to the total it
    // already has.
    payouts.amounts = {{"tokens", tokens}};
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
}

void RaceEOGAchievementFrameComponent::onContinueClick() { dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE)); }

void RaceEOGAchievementFrameComponent::close() {
    // The tiles go but setUp_ stays set, so this frame does not fill itself a second time.
    achievements_.clear();
    Q_EMIT achievementsChanged();
}

AbstractSkinnablePopupComponent* RaceEOGPopupMaker::make() { return madeAsQml<RaceEOGPopupComponent>(); }

}  // namespace caldmere
