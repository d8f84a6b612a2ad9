#pragma once
// One advert network's rewarded videos: whether one is ready, preloading, showing one for a
// player, and the reward of the last watched video. Its reports reach the rewarded-video mediation
// through eight callbacks, each given the manager that spoke.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

class RewardVideoVO;

class IRewardVideoManager {
public:
    using Callback = std::function<void(const std::shared_ptr<IRewardVideoManager>&)>;
    virtual ~IRewardVideoManager() = default;

    virtual void preloadAd() = 0;
    // 1 to 10; higher is asked first.
    virtual qint32 priority() const = 0;
    virtual void setPriority(qint32 priority) = 0;
    // Preloads again by itself after a video.
    virtual bool autoLoad() const = 0;
    virtual void setAutoLoad(bool autoLoad) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual QString name() const = 0;
    virtual void init() = 0;
    // True when a video has started for the player.
    virtual bool showRewardVideo(const QString& userReference) = 0;

    virtual void setAdLoaded(Callback callback) = 0;
    virtual Callback adLoaded() const = 0;
    virtual void setNoFill(Callback callback) = 0;
    virtual Callback noFill() const = 0;
    virtual void setAdDisplayed(Callback callback) = 0;
    virtual Callback adDisplayed() const = 0;
    virtual void setLoadError(Callback callback) = 0;
    virtual Callback loadError() const = 0;
    virtual void setAdCompleted(Callback callback) = 0;
    virtual Callback adCompleted() const = 0;
    virtual void setRewardReceived(Callback callback) = 0;
    virtual Callback rewardReceived() const = 0;
    virtual void setRewardFailed(Callback callback) = 0;
    virtual Callback rewardFailed() const = 0;
    virtual void setPriorityChanged(Callback callback) = 0;
    virtual Callback priorityChanged() const = 0;

    // The reward of the last rewarded view, handed over once; none after.
    virtual std::shared_ptr<RewardVideoVO> retrieveReward() = 0;
    virtual QString toString() const = 0;
};

using RewardVideoManagerPtr = std::shared_ptr<IRewardVideoManager>;

}  // namespace caldmere
