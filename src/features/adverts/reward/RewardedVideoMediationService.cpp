/*
 * Keeps a working set of network managers and plays a rewarded video from its front. A play
 * request rebuilds the set from the held networks when the mode changes or the set has run out,
 * then tries managers in turn until one accepts. The managers answer later through the callbacks
 * bound in addNetwork, and those handlers turn each report into a bus event. The mode, the user
 * and the working set persist between plays, so one play decides where the next begins. The
 * dispatcher must be set before events can leave.
 */
#include "features/adverts/reward/RewardedVideoMediationService.h"

#include "core/events/MusicEvent.h"
#include "core/events/RewardedActivityEvent.h"

#include <algorithm>

namespace caldmere {

std::shared_ptr<RewardedVideoMediationService> RewardedVideoMediationService::instance() {
    return adverts::runInstance<RewardedVideoMediationService>();
}

void RewardedVideoMediationService::addNetwork(const RewardVideoManagerPtr& manager) {
    // The check comes before init, so adding the same manager twice neither initialises it again
    // nor gives it a second place in the list. Null is dropped as well.
    if (!manager || std::find(networks_.begin(), networks_.end(), manager) != networks_.end()) return;
    note(QStringLiteral("addNetwork, name:") + manager->name());
    manager->init();
    manager->setAutoLoad(true);
    // The managers live as long as the service; the callbacks must not keep the service alive.
    const auto bind = [this](void (RewardedVideoMediationService::*handler)(const RewardVideoManagerPtr&)) {
        return [this, handler](const RewardVideoManagerPtr& from) { (this->*handler)(from); };
    };
    manager->setAdCompleted(bind(&RewardedVideoMediationService::onAdCompleted));
    manager->setAdDisplayed(bind(&RewardedVideoMediationService::onAdDisplayed));
    manager->setAdLoaded(bind(&RewardedVideoMediationService::onAdLoaded));
    manager->setNoFill(bind(&RewardedVideoMediationService::onNoFill));
    manager->setLoadError(bind(&RewardedVideoMediationService::onError));
    manager->setRewardReceived(bind(&RewardedVideoMediationService::onRewardConfirmed));
    manager->setRewardFailed(bind(&RewardedVideoMediationService::onRewardFailed));
    manager->setPriorityChanged(bind(&RewardedVideoMediationService::onPriorityChanged));
    networks_.push_back(manager);
}

// Rebuilds the working set for the current mode and asks managers without a ready video to load.
// Until the first play the mode is empty, so a priority change then leads only to preloading.
void RewardedVideoMediationService::updateDistribution() {
    std::vector<RewardVideoManagerPtr> copy = networks_;
    if (currentMode_ == MEDIATION_MODE_RANDOM) {
        workingSet_.clear();
        // A manager enters the set once per point of priority, which weights the shuffle:
        // priorities 10 and 1 give 11 entries, 10 of them the first manager's. A priority of zero
        // or less gives no entry, so that manager is not played in this mode.
        for (const auto& manager : copy)
            for (qint32 i = 0; i < manager->priority(); ++i) workingSet_.push_back(manager);
        workingSetBuilt_ = true;
    } else if (!currentMode_.isEmpty()) {
        workingSet_ = copy;
        // The sort is stable, so managers of equal priority keep the order in which they were
        // added. Any named mode other than random comes here.
        std::stable_sort(workingSet_.begin(), workingSet_.end(),
                         [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
        workingSetBuilt_ = true;
    }
    for (const auto& manager : copy)
        if (!manager->isAdAvailable()) manager->preloadAd();
    note(QStringLiteral("updateDistribution:") + currentMode_);
    if (workingSetBuilt_) {
        QStringList lines;
        for (const auto& manager : workingSet_) lines << manager->toString();
        note(QStringLiteral("updateDistribution completed:") + lines.join(QLatin1Char('\n')));
    }
}

void RewardedVideoMediationService::showRewardAd(const QString& user, const QString& mode) {
    note(QStringLiteral("Mediation Mode: ") + mode);
    // A set that still has entries is used further in the same mode. In ordered mode with two
    // networks that both play, the first request uses one, the second the other, and the third
    // finds the set empty and rebuilds it.
    if (mode != currentMode_ || workingSet_.empty()) {
        currentMode_ = mode;
        updateDistribution();
    }
    currentUser_ = user;
    displayNextRewardVideo();
}

void RewardedVideoMediationService::displayNextRewardVideo() {
    // Reached when there was nothing to try or after the last manager refused. The update with a
    // null manager tells listeners that no network could play.
    if (workingSet_.empty()) {
        note(QStringLiteral("Working set length is 0, no more networks to try"));
        postAvailability(nullptr);
        return;
    }
    if (currentMode_ == MEDIATION_MODE_RANDOM) {
        note(QStringLiteral("Randoming network working set"));
        random->randomizeArray(workingSet_);
    }
    RewardVideoManagerPtr manager = workingSet_.front();
    workingSet_.erase(workingSet_.begin());
    if (!manager->showRewardVideo(currentUser_)) {
        note(manager->toString() + QStringLiteral(" reward video returned false. Moving on to next network"));
        manager->preloadAd();
        displayNextRewardVideo();
    }
    // In preferential mode the manager goes back to the front, so the next play starts from the
    // highest priority again. The recursion restores the order as it unwinds: with A, B, C, if A
    // refuses and B plays, B is put back before C and then A before B. In the other modes a tried
    // entry stays used up.
    if (currentMode_ == MEDIATION_MODE_PREFERENTIAL) workingSet_.insert(workingSet_.begin(), manager);
}

bool RewardedVideoMediationService::isCachedVideoAvailable() const {
    // The working set alone is not enough: it is empty before the first play and loses entries as
    // videos play, so the full list is searched after it.
    for (const auto* list : {&workingSet_, &networks_})
        for (const auto& manager : *list)
            if (manager->isAdAvailable()) {
                note(QStringLiteral("cached video at ") + manager->name());
                return true;
            }
    return false;
}

void RewardedVideoMediationService::recheckCachedVideos() {
    // Sends one update for the whole walk, carrying the last manager walked whether or not it has
    // a video, or null when no network is held.
    const std::vector<RewardVideoManagerPtr>& walked = workingSet_.empty() ? networks_ : workingSet_;
    RewardVideoManagerPtr last;
    for (const auto& manager : walked) {
        if (!manager->isAdAvailable()) manager->preloadAd();
        last = manager;
    }
    postAvailability(last);
}

void RewardedVideoMediationService::post(const QString& type, const RewardVideoManagerPtr& manager) {
    if (!frameworkDispatcher_) return;
    // The mute events carry no manager. The others always hold a RewardVideoManagerPtr in their
    // payload, even a null one, so a receiver can cast to that one type.
    if (type == MusicEvent::MUTE_TEMPORARY || type == MusicEvent::UNMUTE_TEMPORARY)
        frameworkDispatcher_->dispatch(std::make_shared<MusicEvent>(type));
    else
        frameworkDispatcher_->dispatch(std::make_shared<RewardedActivityEvent>(
            type, manager ? std::any(manager) : std::any(RewardVideoManagerPtr())));
}

void RewardedVideoMediationService::postAvailability(const RewardVideoManagerPtr& manager) {
    post(RewardedActivityEvent::VIDEO_AVAILABILITY_UPDATE, manager);
}

void RewardedVideoMediationService::onAdLoaded(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onAdLoaded"));
    postAvailability(manager);
}

void RewardedVideoMediationService::onAdDisplayed(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onAdDisplayed"));
    post(MusicEvent::MUTE_TEMPORARY);
    postAvailability(manager);
}

void RewardedVideoMediationService::onError(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onError"));
    postAvailability(manager);
}

void RewardedVideoMediationService::onNoFill(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onNoFill"));
    postAvailability(manager);
}

void RewardedVideoMediationService::onAdCompleted(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onAdCompleted"));
    // Undoes the mute from onAdDisplayed. The reward handlers do not touch the music, so a manager
    // has to report completion for the sound to return.
    post(MusicEvent::UNMUTE_TEMPORARY);
    postAvailability(manager);
}

void RewardedVideoMediationService::onRewardConfirmed(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onRewardConfirmed"));
    post(RewardedActivityEvent::VIDEO_REWARD_RECEIVED, manager);
}

void RewardedVideoMediationService::onRewardFailed(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("onRewardFailed"));
    postAvailability(manager);
}

void RewardedVideoMediationService::onPriorityChanged(const RewardVideoManagerPtr& manager) {
    note(QStringLiteral("priority changed for ") + manager->name() + QStringLiteral(", new priority:") +
         QString::number(manager->priority()));
    // Rebuilding drops the progress made through the old set, so managers already used in ordered
    // or random mode become eligible again.
    updateDistribution();
}

}  // namespace caldmere
