/*
 * Plays rewarded videos on a shared extension and reports their course through the base class's
 * callbacks. The manager attaches when the extension has started, retrying on each preload, and
 * takes the intent lock at the same moment. A play pushes the rewarded intent, notices are heeded
 * only while it is current, and the finish notice pops it and settles the reward.
 */
#include "features/adverts/reward/VungleRewardVideoManager.h"

#include "assets/PlatformInfo.h"
#include "platform/ErrorBarrier.h"

namespace caldmere {

using AdType = AdvertNetwork::AdType;

VungleRewardVideoManager::VungleRewardVideoManager() {
    initializeListeners();
    name_ = QStringLiteral("VungleRewardVideoManager");
    checkVungle();
}

// The connection's handler captures this manager, so it must be cut before the object goes.
VungleRewardVideoManager::~VungleRewardVideoManager() { disposeListeners(); }

std::shared_ptr<VungleRewardVideoManager> VungleRewardVideoManager::instance() {
    return adverts::runInstance<VungleRewardVideoManager>();
}

bool VungleRewardVideoManager::checkVungle() {
    // The extension exists once the interstitial manager has started it.
    if (!network_ && extensions->vungle && extensions->vungle->started()) {
        network_ = extensions->vungle;
        intentLock_ = IntentLock::getLockFor(VUNGLE_LOCK_KEY);
    }
    note(QStringLiteral("attached:"), static_cast<bool>(network_));
    return static_cast<bool>(network_);
}

void VungleRewardVideoManager::initializeListeners() {
    // Does nothing before the extension is attached or when already connected, so repeated calls
    // cannot make a notice arrive twice.
    if (listening_ || !network_) return;
    listening_ = true;
    connection_ = connectGuarded(network_.get(), &AdvertNetwork::notice,
                                 [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
}

void VungleRewardVideoManager::disposeListeners() {
    QObject::disconnect(connection_);
    listening_ = false;
}

bool VungleRewardVideoManager::isAdAvailable() const { return network_ && network_->isReady(AdType::RewardedVideo); }

bool VungleRewardVideoManager::showRewardVideo(const QString& userReference) {
    if (!isAdAvailable()) {
        note(QStringLiteral("showRewardVideo failed!"));
        return false;
    }
    initializeListeners();
    // The push comes before show so that a start notice finds the right intent. It is skipped when
    // the intent is already current, because one finish pops only one entry.
    if (intentLock_->intent() != VUNGLE_INTENT_REWARDED) intentLock_->pushIntent(VUNGLE_INTENT_REWARDED);
    const QString orientation = PlatformInfo::isIOS() ? QStringLiteral("landscape") : QStringLiteral("autoRotate");
    network_->show(AdType::RewardedVideo, QString(),
                   {{AdvertNetwork::INCENTIVIZED, true},
                    {AdvertNetwork::USER_ID, userReference},
                    {AdvertNetwork::ORIENTATION, orientation}});
    return true;
}

void VungleRewardVideoManager::onNotice(const AdvertNetwork::Notice& notice) {
    if (!intentLock_ || intentLock_->intent() != VUNGLE_INTENT_REWARDED) return;
    if (notice.name == AdvertNetwork::AD_STARTED) {
        performCallback(adDisplayed());
        if (autoLoad_) preloadAd();
    } else if (notice.name == AdvertNetwork::AD_FINISHED) {
        performCallback(adCompleted());
        // The intent is popped after the completion callback, and later notices are then ignored
        // unless it is pushed again. An empty result means the top was not this intent; it is
        // logged and the reward is still settled.
        if (intentLock_->popIntent(VUNGLE_INTENT_REWARDED).isEmpty())
            note(QStringLiteral("unexpected mismatch error with intent stack"), intentLock_->intent());
        if (autoLoad_) preloadAd();
        if (notice.successfulView) {
            // The reward must be stored before the callback, so that a listener calling
            // retrieveReward finds it. That call hands it over once and leaves null.
            reward_ = std::make_shared<RewardVideoVO>(TOKENS_PER_VIEW);
            performCallback(rewardReceived());
        } else {
            performCallback(rewardFailed());
        }
    }
}

}  // namespace caldmere
