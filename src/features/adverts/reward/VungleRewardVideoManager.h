#pragma once
// Vungle's rewarded videos, on the one Vungle extension that the interstitial manager creates.
// The two managers share it through the intent lock: this one pushes its intent before each video
// and takes only the reports made while that intent is current.

#include "features/adverts/AdvertLayer.h"
#include "features/adverts/reward/AbstractRewardVideoManager.h"
#include "features/adverts/reward/IntentLock.h"
#include "platform/extensions/AdvertNetwork.h"

namespace caldmere {

class VungleRewardVideoManager : public AbstractRewardVideoManager {
public:
    static inline const QString VUNGLE_INTENT_REWARDED = QStringLiteral("Vungle RewardedVideo");
    // The key under which both Vungle managers find their lock.
    static inline const QString VUNGLE_LOCK_KEY = QStringLiteral("VungleExtension");
    static constexpr qint32 TOKENS_PER_VIEW = 2;

    VungleRewardVideoManager();
    ~VungleRewardVideoManager() override;
    static std::shared_ptr<VungleRewardVideoManager> instance();

    void preloadAd() override { checkVungle(); }
    bool isAdAvailable() const override;
    bool showRewardVideo(const QString& userReference) override;
    std::shared_ptr<RewardVideoVO> retrieveReward() override { return std::exchange(reward_, nullptr); }

    // Attaches to the extension once it exists; answers whether attached.
    bool checkVungle();
    void initializeListeners();
    void disposeListeners();

private:
    void onNotice(const AdvertNetwork::Notice& notice);

    adverts::SingleInstance<VungleRewardVideoManager> single_;
    Inject<AdvertExtensions> extensions;
    std::shared_ptr<AdvertNetwork> network_;
    std::shared_ptr<IntentLock> intentLock_;
    bool listening_ = false;
    QMetaObject::Connection connection_;
    std::shared_ptr<RewardVideoVO> reward_;
};

}  // namespace caldmere
