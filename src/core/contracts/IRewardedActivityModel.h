#pragma once
// Rewarded video adverts. Announced as REWARDED_ACTIVITY_MODEL; each bindable value announces
// its own changes by the binding event named beside it.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class UserVO;

class IRewardedActivityModel : public virtual IBingoModel {
public:
    static inline const QString HAS_CACHED_REWARD_VIDEO_CHANGED = QStringLiteral("hasCachedRewardVideoChanged");
    static inline const QString TOKENS_PER_COMPLETED_VIDEO_CHANGED = QStringLiteral("tokensPerCompletedVideoChanged");
    static inline const QString ALLOW_REWARD_VIDEO_UI_CHANGED = QStringLiteral("allowRewardVideoUIChanged");
    static inline const QString VIDEO_LAUNCH_BUTTON_AVAILABLE_CHANGED =
        QStringLiteral("videoLaunchButtonAvailableChanged");

    // A rewarded video is ready; the first write and each later change take effect. While false,
    // availability is asked for again every 120 seconds.
    virtual bool hasCachedRewardVideo() const = 0;
    virtual void setHasCachedRewardVideo(bool cached) = 0;
    // Takes tokensPerCompletedVideo from the user record.
    virtual void configureForUser(const std::shared_ptr<UserVO>& user) = 0;
    // Tokens paid for a watched video.
    virtual quint32 tokensPerCompletedVideo() const = 0;
    // The video button may be shown; false at first.
    virtual bool allowRewardVideoUI() const = 0;
    virtual void setAllowRewardVideoUI(bool allow) = 0;
    // A video is ready and the button is allowed.
    virtual bool videoLaunchButtonAvailable() const = 0;
};

}  // namespace caldmere
