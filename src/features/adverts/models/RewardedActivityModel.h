#pragma once
// Whether a rewarded video is ready, what a watched one pays this player and whether the screen may
// offer one now. While no video is ready it asks for a new check every 120 seconds.

#include "core/contracts/IRewardedActivityModel.h"
#include "platform/Clock.h"

namespace caldmere {

class RewardedActivityModel : public AbstractModel, public IRewardedActivityModel {
public:
    static constexpr qint64 TIMER_REPEAT_CHECK_SECONDS = 120;

    QString updateEventConstant() const override;

    bool hasCachedRewardVideo() const override { return hasCachedRewardVideo_; }
    void setHasCachedRewardVideo(bool cached) override;
    void configureForUser(const std::shared_ptr<UserVO>& user) override;
    quint32 tokensPerCompletedVideo() const override { return tokensPerCompletedVideo_; }
    bool allowRewardVideoUI() const override { return allowRewardVideoUI_; }
    void setAllowRewardVideoUI(bool allow) override;
    bool videoLaunchButtonAvailable() const override { return hasCachedRewardVideo_ && allowRewardVideoUI_; }

    // The re-check waits (for tests).
    bool recheckPending() const { return deferredVideoCheck_.active(); }

private:
    void notice(const QString& property);
    void startDeferredCheck();

    Inject<Clock> clock;
    Timer deferredVideoCheck_;
    bool hasCachedRewardVideo_ = false;
    quint32 tokensPerCompletedVideo_ = 0;
    bool allowRewardVideoUI_ = false;
    bool inited_ = false;
};

}  // namespace caldmere
