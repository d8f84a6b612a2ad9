/*
 * Presents the achievements earned in a round and reports what they pay. Once the event bus is
 * available, setUp() runs a single time: it copies the queue, records and totals every entry,
 * empties the queue, then publishes the tiles, the message and the skin state. The totals leave as
 * an UPDATE_PAYOUTS event, while the continue button and close() handle the way out.
 */
#include "features/rewards/views/EOGAchievementFrameComponent.h"

#include "assets/ResourceManager.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/EOGEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

QString EOGAchievementFrameComponent::stateFor(int shown) {
    // An empty queue also lands here, so 0, 1 and 2 share one state.
    if (shown < 3) return ONE_OR_TWO_STATE;
    return shown == 3 ? THREE_STATE : FOUR_OR_MORE_STATE;
}

EOGAchievementFrameComponent::EOGAchievementFrameComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("EOGAchievementFrameComponentSkin"));
}

std::shared_ptr<AchievementReceivedDTO> EOGAchievementFrameComponent::achievementAt(int position) const {
    // Positions outside the list give null, which covers every position after close() has emptied
    // it.
    if (position < 0 || position >= achievementCount()) return nullptr;
    return achievements_[size_t(position)];
}

void EOGAchievementFrameComponent::setAnimationIsRunning(bool running) {
    if (animationIsRunning_ == running) return;
    animationIsRunning_ = running;
    Q_EMIT animationIsRunningChanged();
}

void EOGAchievementFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // The queue is taken once: a second injection must not empty what the next round queues.
    if (setUp_ || !eventDispatcher()) return;
    // Raised before setUp() runs, so a call arriving during its signals or events cannot start it
    // again.
    setUp_ = true;
    setUp();
}

void EOGAchievementFrameComponent::setUp() {
    const std::vector<std::shared_ptr<AchievementReceivedDTO>> queued =
        achievementsQueue ? achievementsQueue->achievements() : std::vector<std::shared_ptr<AchievementReceivedDTO>>{};
    // Null entries count towards this number although they get no tile.
    const int shown = std::min<int>(int(queued.size()), MAX_ACHIEVES_AMOUNT);
    std::vector<std::shared_ptr<AchievementReceivedDTO>> list;
    qint32 tokens = 0, coins = 0;
    // Every queued achievement is recorded and paid; the first eight also get a tile.
    for (int i = 0; i < int(queued.size()); ++i) {
        const std::shared_ptr<AchievementReceivedDTO>& achievement = queued[size_t(i)];
        if (!achievement) continue;
        if (achievementModel && achievementModel->addAchievement(achievement)) achievementModel->dispatchModelUpdated();
        tokens += jsonread::wholeNumber(achievement->oneTimeAward, "tokens");
        coins += jsonread::wholeNumber(achievement->oneTimeAward, "coins");
        // The skip sits below the totals on purpose: with ten valid entries queued all ten are
        // paid, eight get tiles, and the skin state is the one for four or more.
        if (i >= shown) continue;
        achievement->setAchievementsQueueLen(shown);
        list.push_back(achievement);
    }
    // Taken from the whole queue, so it can be an achievement that has no tile.
    const std::shared_ptr<AchievementReceivedDTO> last = queued.empty() ? nullptr : queued.back();
    if (achievementsQueue) achievementsQueue->clear();
    achievements_ = std::move(list);
    Q_EMIT achievementsChanged();

    const double rank = last && last->user ? last->user->achievementRank : 0;
    // A rank of 0.257 becomes 25, as the fraction is cut off and not rounded. The finite check
    // matters because converting NaN to an integer is undefined; such a rank shows 0.
    const qint32 percent =
        std::isfinite(rank) ? qint32(std::clamp(std::trunc(rank * 100), 0.0, 100.0)) : 0;  // a share of the players
    topMessage_ =
        BundleText{QStringLiteral("popup"), QStringLiteral("achievement_tab_top_message"), {QString::number(percent)}};
    Q_EMIT topMessageChanged();
    changeSkinState(stateFor(shown));
    SoundSingleton::instance().effectPlayer->play(QStringLiteral("Subtotal_2c"));

    EOGEvent::Payouts payouts;
    payouts.amounts = {{"tokens", tokens}, {"coins", coins}};
    // Sent even when nothing was queued, with both amounts at 0.
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
}

void EOGAchievementFrameComponent::onContinueClick() {
    dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE));
    if (configurationModel() && configurationModel()->tutorialEnabled())
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_EOG_ACHIEVEMENT_PASSED));
}

void EOGAchievementFrameComponent::close() {
    // A repeated close finds the list empty and emits no second change signal.
    if (achievements_.empty()) return;
    achievements_.clear();
    Q_EMIT achievementsChanged();
}

}  // namespace caldmere
