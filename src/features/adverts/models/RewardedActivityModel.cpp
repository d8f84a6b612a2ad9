/*
 * Holds the state behind the rewarded-video button and announces changes one property at a time.
 * Values are stored before the notice goes out, so a listener that reads the model back sees the
 * new state.
 */
#include "features/adverts/models/RewardedActivityModel.h"

#include "core/events/ModelUpdateEvent.h"
#include "core/events/RewardedActivityEvent.h"
#include "core/records/UserVO.h"

namespace caldmere {

QString RewardedActivityModel::updateEventConstant() const { return ModelUpdateEvent::REWARDED_ACTIVITY_MODEL; }

void RewardedActivityModel::notice(const QString& property) {
    // Both values are left empty, so the notice says which property changed and listeners read the
    // value from the model.
    bindings().dispatch(std::make_shared<PropertyChangeEvent>(property, QVariant(), QVariant()));
}

void RewardedActivityModel::configureForUser(const std::shared_ptr<UserVO>& user) {
    if (!user || user->tokensPerCompletedVideo == tokensPerCompletedVideo_) return;
    tokensPerCompletedVideo_ = user->tokensPerCompletedVideo;
    notice(TOKENS_PER_COMPLETED_VIDEO_CHANGED);
}

void RewardedActivityModel::setAllowRewardVideoUI(bool allow) {
    if (allow == allowRewardVideoUI_) return;
    allowRewardVideoUI_ = allow;
    notice(ALLOW_REWARD_VIDEO_UI_CHANGED);
    // The button needs both flags, so its availability changes here only if a video is cached.
    if (hasCachedRewardVideo_) notice(VIDEO_LAUNCH_BUTTON_AVAILABLE_CHANGED);
}

void RewardedActivityModel::setHasCachedRewardVideo(bool cached) {
    // The flag starts as false, so without inited_ a first report of false would be dropped and
    // the repeated check would never start.
    if (cached == hasCachedRewardVideo_ && inited_) return;
    hasCachedRewardVideo_ = cached;
    inited_ = true;
    if (cached)
        deferredVideoCheck_.cancel();
    else
        startDeferredCheck();
    notice(HAS_CACHED_REWARD_VIDEO_CHANGED);
    if (allowRewardVideoUI_) notice(VIDEO_LAUNCH_BUTTON_AVAILABLE_CHANGED);
}

void RewardedActivityModel::startDeferredCheck() {
    deferredVideoCheck_ = clock->after(TIMER_REPEAT_CHECK_SECONDS * 1000, [this] {
        // Rearmed before the dispatch: if a listener reports a cached video at once, its cancel
        // hits the new timer. In the reverse order the timer would start after that cancel.
        startDeferredCheck();
        dispatch(std::make_shared<RewardedActivityEvent>(RewardedActivityEvent::CHECK_VIDEO_AVAILABILITY, std::any()));
    });
}

}  // namespace caldmere
