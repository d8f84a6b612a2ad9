/*
 * Follows one rewarded video at a time through flags that the extension's notices move: loading,
 * cached, playing, ended. Public calls merely start a load or a show; onNotice then updates the
 * flags and tells the registered callbacks. Flags are changed before a callback runs, so a
 * callback that asks isAdAvailable gets the new answer.
 */
#include "features/adverts/reward/ApplovinRewardVideoManager.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

using AdType = AdvertNetwork::AdType;

ApplovinRewardVideoManager::ApplovinRewardVideoManager() {
    name_ = QStringLiteral("ApplovinRewardVideoManager");
    network_ = extensions->applovin;
    initializeListeners();
}

ApplovinRewardVideoManager::~ApplovinRewardVideoManager() { disposeListeners(); }

std::shared_ptr<ApplovinRewardVideoManager> ApplovinRewardVideoManager::instance() {
    return adverts::runInstance<ApplovinRewardVideoManager>();
}

void ApplovinRewardVideoManager::initializeListeners() {
    // A second connection would deliver each notice twice. Without an extension nothing is
    // connected, and disposeListeners clears the flag so that listening can start again.
    if (listeningOnce_ || !network_) return;
    listeningOnce_ = true;
    listening_ = connectGuarded(network_.get(), &AdvertNetwork::notice,
                                [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
}

void ApplovinRewardVideoManager::disposeListeners() {
    QObject::disconnect(listening_);
    listeningOnce_ = false;
}

bool ApplovinRewardVideoManager::isAdAvailable() const {
    // The extension's own answer is merely logged; the result rests on the flags below.
    if (network_) note(QStringLiteral("extension says ready:"), network_->isReady(AdType::RewardedVideo));
    if (preloading_ || playing_) return false;
    return hasCachedVideo_;
}

void ApplovinRewardVideoManager::preloadAd() {
    if (isAdAvailable() || preloading_ || playing_ || !network_) return;
    // Set before the load call: if the extension answered during that call, setting it afterwards
    // would leave the manager loading for good.
    preloading_ = true;
    network_->load(AdType::RewardedVideo);
}

bool ApplovinRewardVideoManager::showRewardVideo(const QString& userReference) {
    if (!isAdAvailable()) {
        note(QStringLiteral("showRewardVideo failed!"));
        return false;
    }
    network_->show(AdType::RewardedVideo, QString(), {{AdvertNetwork::USER_ID, userReference}});
    preloading_ = false;
    // Applies when the flags already rule out another video as show returns. After 30 seconds
    // preloadAd does nothing if the video is still playing; the hidden notice starts the load in
    // that case.
    if (!isAdAvailable() && autoLoad_) deferredPreload_ = clock->after(DEFERRED_PRELOAD_MS, [this] { preloadAd(); });
    return true;
}

// Hands the reward over and clears it in one step, so a second call returns null.
std::shared_ptr<RewardVideoVO> ApplovinRewardVideoManager::retrieveReward() { return std::exchange(reward_, nullptr); }

void ApplovinRewardVideoManager::onNotice(const AdvertNetwork::Notice& notice) {
    // Notices about other advert types must not touch these flags.
    if (notice.adType != AdType::RewardedVideo) return;
    const QString& name = notice.name;
    if (name == AdvertNetwork::LOADED) {
        preloading_ = false;
        hasCachedVideo_ = true;
        performCallback(adLoaded());
    } else if (name == AdvertNetwork::LOAD_FAILED) {
        preloading_ = false;
        hasCachedVideo_ = false;
        performCallback(notice.errorCode == AdvertNetwork::NO_FILL_CODE ? noFill() : loadError());
    } else if (name == AdvertNetwork::DISPLAYED) {
        // No callback here: adDisplayed goes out when the video begins, so a play that sends both
        // notices is announced once.
        playing_ = true;
        hasCachedVideo_ = false;
        completedThisPlay_ = false;
    } else if (name == AdvertNetwork::VIDEO_BEGAN) {
        playing_ = true;
        hasCachedVideo_ = false;
        completedThisPlay_ = false;
        performCallback(adDisplayed());
    } else if (name == AdvertNetwork::VIDEO_ENDED) {
        hasCachedVideo_ = false;
        completedThisPlay_ = true;
        performCallback(adCompleted());
    } else if (name == AdvertNetwork::HIDDEN) {
        // Read before playing_ is cleared. Began then hidden gives true, and completion is told
        // below; began, ended, hidden gives false, as it was told already.
        const bool untold = playing_ && !completedThisPlay_;
        playing_ = false;
        hasCachedVideo_ = false;
        // A video that goes without its end notice still ends: the music waits for that.
        if (untold) {
            completedThisPlay_ = true;
            performCallback(adCompleted());
        }
        // Works only because playing_ is false by now; preloadAd returns at once during a play.
        if (autoLoad_) preloadAd();
    } else if (name == AdvertNetwork::CLICKED) {
        note(QStringLiteral("advert clicked"));
    } else if (name == AdvertNetwork::REWARD_VALIDATED) {
        note(QStringLiteral("reward validated, currency:"), notice.currency);
        // Stored before the callback, so the receiver can call retrieveReward straight away. A
        // reward not yet collected is replaced.
        reward_ = std::make_shared<RewardVideoVO>(static_cast<qint32>(notice.amount));
        performCallback(rewardReceived());
    } else if (name == AdvertNetwork::REWARD_REJECTED || name == AdvertNetwork::OVER_QUOTA ||
               name == AdvertNetwork::USER_DECLINED) {
        performCallback(rewardFailed());
    }
}

}  // namespace caldmere
