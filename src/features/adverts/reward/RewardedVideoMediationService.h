#pragma once
// The one way the client plays rewarded videos: it holds a manager per network, answers whether
// any has a video ready, keeps them preloading, picks the network that plays (falling through to
// the next when one cannot) and turns the managers' reports into events on the bus: availability
// updates, the reward, and the music's temporary mute while a video plays.

#include "core/util/Actor.h"
#include "features/adverts/AdvertLayer.h"
#include "features/adverts/reward/IRewardVideoManager.h"
#include "framework/Bus.h"
#include "platform/Random.h"

#include <vector>

namespace caldmere {

class RewardedVideoMediationService : public Loggable {
public:
    static inline const QString MEDIATION_MODE_ORDERED = QStringLiteral("ordered");
    static inline const QString MEDIATION_MODE_PREFERENTIAL = QStringLiteral("preferential");
    static inline const QString MEDIATION_MODE_RANDOM = QStringLiteral("random");

    RewardedVideoMediationService() = default;
    static std::shared_ptr<RewardedVideoMediationService> instance();

    void setFrameworkDispatcher(std::shared_ptr<Bus> dispatcher) { frameworkDispatcher_ = std::move(dispatcher); }
    // A manager already held is ignored.
    void addNetwork(const RewardVideoManagerPtr& manager);
    bool isCachedVideoAvailable() const;
    void recheckCachedVideos();
    void showRewardAd(const QString& user, const QString& mode = MEDIATION_MODE_PREFERENTIAL);

    const std::vector<RewardVideoManagerPtr>& networks() const { return networks_; }
    const std::vector<RewardVideoManagerPtr>& workingSet() const { return workingSet_; }
    const QString& currentMode() const { return currentMode_; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    template <class... V>
    void note(const QString& message, const V&... values) const {
        log(QStringLiteral("> RewardedVideoMediationService: ") + message, values...);
    }
    void updateDistribution();
    void displayNextRewardVideo();
    void post(const QString& type, const RewardVideoManagerPtr& manager = nullptr);
    void postAvailability(const RewardVideoManagerPtr& manager);

    void onAdLoaded(const RewardVideoManagerPtr& manager);
    void onAdDisplayed(const RewardVideoManagerPtr& manager);
    void onError(const RewardVideoManagerPtr& manager);
    void onNoFill(const RewardVideoManagerPtr& manager);
    void onAdCompleted(const RewardVideoManagerPtr& manager);
    void onRewardConfirmed(const RewardVideoManagerPtr& manager);
    void onRewardFailed(const RewardVideoManagerPtr& manager);
    void onPriorityChanged(const RewardVideoManagerPtr& manager);

    adverts::SingleInstance<RewardedVideoMediationService> single_;
    Inject<Random> random;
    std::vector<RewardVideoManagerPtr> networks_;
    std::vector<RewardVideoManagerPtr> workingSet_;
    bool workingSetBuilt_ = false;
    QString currentMode_;
    QString currentUser_;
    std::shared_ptr<Bus> frameworkDispatcher_;
};

}  // namespace caldmere
