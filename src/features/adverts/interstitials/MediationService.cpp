/*
 * Passes each show request down a list of networks until one accepts. A request copies the
 * registered networks into a working set, and displayNextInterstitial takes one network off it per
 * step, so the registered list stays whole for the next request. Moving on depends solely on
 * showInterstitial returning false; reports that arrive later through onEvent are logged and may
 * start a preload, but do not resume the search.
 */
#include "features/adverts/interstitials/MediationService.h"

#include "features/adverts/reward/RewardedVideoMediationService.h"

#include <algorithm>

namespace caldmere {

MediationService::MediationService() { IInterstitialMediation::install(this); }

MediationService::~MediationService() {
    // Another service may have been installed since; clearing the slot without this check would
    // remove that one.
    if (IInterstitialMediation::installed() == this) IInterstitialMediation::install(nullptr);
}

std::shared_ptr<MediationService> MediationService::getInstance() { return adverts::runInstance<MediationService>(); }

void MediationService::addNetwork(const std::shared_ptr<AbstractInterstitialNetworkManager>& manager) {
    if (!manager) return;
    manager->init();
    // The managers live as long as the service; their callbacks must not keep it alive.
    manager->setAdCompleted(
        [this](const InterstitialManagerPtr& from) { onEvent(QStringLiteral("adCompleted"), from, true); });
    manager->setAdDisplayed(
        [this](const InterstitialManagerPtr& from) { onEvent(QStringLiteral("adDisplayed"), from, false); });
    manager->setAdLoaded(
        [this](const InterstitialManagerPtr& from) { onEvent(QStringLiteral("adLoaded"), from, false); });
    manager->setNoFill([this](const InterstitialManagerPtr& from) { onEvent(QStringLiteral("noFill"), from, true); });
    manager->setLoadError(
        [this](const InterstitialManagerPtr& from) { onEvent(QStringLiteral("loadError"), from, true); });
    // Comes after the callbacks are set, so a report made during the preload call already reaches
    // onEvent.
    manager->preloadNewInterstitial();
    networks_.push_back(manager);
    if (manager->offersRewardVideo())
        RewardedVideoMediationService::instance()->addNetwork(manager->rewardVideoManager());
}

void MediationService::showInterstitial(const QString& mode, const QString& location) {
    note(QStringLiteral("showInterstitial mode:") + mode + QStringLiteral(" location:") + location);
    currentMode_ = mode;
    location_ = location;
    networksWorkingSet_ = networks_;
    displayNextInterstitial(true);
}

// Calls itself after a refusal. Each call removes one network, so the recursion ends at the latest
// when the set is empty. In the no-waterfall mode the first call passes and the follow-up returns
// here, so one network is asked.
void MediationService::displayNextInterstitial(bool firstStep) {
    if (currentMode_ == MEDIATION_MODE_NOWATERFALL && !firstStep) return;
    if (networksWorkingSet_.empty()) {
        note(QStringLiteral("Working set length is 0, no more networks to try"));
        return;
    }
    if (currentMode_ == MEDIATION_MODE_RANDOM) random->randomizeArray(networksWorkingSet_);
    // Stable, so equal priorities keep the order in which they were added: 5, 9, 5 is tried as the
    // 9, the first 5, then the second 5.
    if (currentMode_ == MEDIATION_PRIORITY)
        std::stable_sort(networksWorkingSet_.begin(), networksWorkingSet_.end(),
                         [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
    // A copy of the pointer, not a reference, because the erase below shifts the elements.
    const InterstitialManagerPtr manager = networksWorkingSet_.front();
    networksWorkingSet_.erase(networksWorkingSet_.begin());
    if (!manager->showInterstitial(location_)) {
        note(QStringLiteral("showInterstitial returned false. Moving on to next network"));
        displayNextInterstitial(false);
    }
}

// Asks the network at this index first, then the others in order: index 1 of A, B, C gives B, A,
// C. An index out of range falls back to a plain ordered request at the last location used.
void MediationService::showInterstitialWithSpecificFirstChoice(int index) {
    note(QStringLiteral("showInterstitialWithSpecificFirstChoice:") + QString::number(index));
    currentMode_ = MEDIATION_MODE_ORDERED;
    networksWorkingSet_ = networks_;
    if (networksWorkingSet_.empty()) return;
    if (index < 0 || index >= static_cast<int>(networks_.size()))
        return showInterstitial(MEDIATION_MODE_ORDERED, location_);
    const InterstitialManagerPtr manager = networksWorkingSet_[index];
    networksWorkingSet_.erase(networksWorkingSet_.begin() + index);
    if (!manager->showInterstitial(location_)) {
        note(QStringLiteral("showInterstitial returned false. Moving on to next network"));
        displayNextInterstitial(false);
    }
}

void MediationService::disableInterstitials() {
    // Later requests copy from this list, so they find no network to try.
    networks_.clear();
    currentMode_ = MEDIATION_MODE_ORDERED;
}

void MediationService::onEvent(const QString& event, const InterstitialManagerPtr& manager, bool preload) {
    note((manager ? manager->name() : QStringLiteral("[un-named]")) + QStringLiteral("::") + event);
    if (preload && manager) manager->preloadNewInterstitial();
}

}  // namespace caldmere
