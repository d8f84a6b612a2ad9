#pragma once
// AppLovin's rewarded videos, on the extension that the AppLovin interstitial manager starts. It
// takes only the extension's reports about rewarded videos. Available only while a video is cached
// and none is loading or playing.

#include "features/adverts/AdvertLayer.h"
#include "features/adverts/reward/AbstractRewardVideoManager.h"
#include "platform/Clock.h"
#include "platform/extensions/AdvertNetwork.h"

namespace caldmere {

class ApplovinRewardVideoManager : public AbstractRewardVideoManager {
public:
    static constexpr qint64 DEFERRED_PRELOAD_MS = 30000;

    ApplovinRewardVideoManager();
    ~ApplovinRewardVideoManager() override;
    static std::shared_ptr<ApplovinRewardVideoManager> instance();

    void preloadAd() override;
    bool isAdAvailable() const override;
    bool showRewardVideo(const QString& userReference) override;
    std::shared_ptr<RewardVideoVO> retrieveReward() override;

    void initializeListeners();
    void disposeListeners();

private:
    void onNotice(const AdvertNetwork::Notice& notice);

    adverts::SingleInstance<ApplovinRewardVideoManager> single_;
    Inject<AdvertExtensions> extensions;
    Inject<Clock> clock;
    std::shared_ptr<AdvertNetwork> network_;
    QMetaObject::Connection listening_;
    bool listeningOnce_ = false;
    bool hasCachedVideo_ = false;
    bool playing_ = false;
    bool preloading_ = false;
    // This play has told its end already: the hidden notice does not tell it again.
    bool completedThisPlay_ = false;
    std::shared_ptr<RewardVideoVO> reward_;
    Timer deferredPreload_;
};

}  // namespace caldmere
