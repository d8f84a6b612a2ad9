/*
 * Turns the notices of each network's extension into the five common reports, and show requests
 * into calls on the network. The base keeps the callbacks and builds the raisers; each subclass
 * starts its extension in init, listens to it and maps its notices in onNotice. A manager without
 * its extension stays quiet: its shows return false and its preloads ask nothing of a network.
 * init has to come before the first show, since it starts the network and, for Vungle and
 * Supersonic, also fetches what a show needs.
 */
#include "features/adverts/interstitials/InterstitialNetworkManagers.h"

#include "assets/PlatformInfo.h"
#include "core/util/Model.h"
#include "features/adverts/interstitials/AdvertConstants.h"
#include "features/adverts/reward/ApplovinRewardVideoManager.h"
#include "features/adverts/reward/VungleRewardVideoManager.h"
#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"

#include <algorithm>

namespace caldmere {

using AdType = AdvertNetwork::AdType;

AbstractInterstitialNetworkManager::AbstractInterstitialNetworkManager(qint32 priority, QString name)
    : name_(name.isEmpty() ? QStringLiteral("unknown") : std::move(name)) {
    // Goes through setPriority so that a value given at construction is held to the same range as
    // a later one.
    setPriority(priority);
}

AbstractInterstitialNetworkManager::~AbstractInterstitialNetworkManager() {
    // The handlers hold a bare this, so a connection that outlived the manager would call into
    // freed memory.
    for (const auto& connection : connections_) QObject::disconnect(connection);
}

// Values outside 1 to 10 are moved to the nearer end: 0 becomes 1 and 15 becomes 10.
void AbstractInterstitialNetworkManager::setPriority(qint32 priority) { priority_ = std::clamp(priority, 1, 10); }

void AbstractInterstitialNetworkManager::preloadNewInterstitial() {
    log(QStringLiteral("default preloadNewInterstitial for ") + name_);
}

// The raiser holds the manager weakly: one kept in a timer neither prolongs the manager's life nor
// fails after its end, but does nothing. While it runs, self keeps the manager alive through the
// callback. weak_from_this() is empty until a shared_ptr owns the object, so a raiser made in a
// constructor would never report.
IInterstitialNetworkManager::Raiser AbstractInterstitialNetworkManager::raiser(
    const QString& event, Callback AbstractInterstitialNetworkManager::*member) {
    std::weak_ptr<AbstractInterstitialNetworkManager> weak = weak_from_this();
    return [weak, event, member] {
        auto self = weak.lock();
        if (!self) return;
        self->log(self->name_ + QStringLiteral(" ") + event);
        // The callback registered when the event is raised, so a kept raiser reaches the current one.
        if (const Callback& callback = (*self).*member) callback(self);
    };
}

void AbstractInterstitialNetworkManager::listen(const std::shared_ptr<AdvertNetwork>& network,
                                                std::function<void(const AdvertNetwork::Notice&)> handler) {
    if (!network) return;
    connections_ << connectGuarded(network.get(), &AdvertNetwork::notice, std::move(handler));
}

// ---- AppLovin

ApplovinManager::ApplovinManager(qint32 priority)
    : AbstractInterstitialNetworkManager(priority, QStringLiteral("AppLovin")) {
    network_ = extensions->applovin;
}

void ApplovinManager::init() {
    if (!network_) return;
    network_->start({{QStringLiteral("sdkKey"), ApplovinConstants::SDK_KEY}});
    listen(network_, [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
}

void ApplovinManager::onNotice(const AdvertNetwork::Notice& notice) {
    // The rewarded-video reports of the same extension are the video manager's.
    if (notice.adType != AdType::Interstitial) return;
    // Notices are mapped one by one, with no memory of earlier ones, so an advert that is both
    // clicked and hidden raises adCompleted twice. A failed load splits by its code: NO_FILL_CODE
    // becomes noFill, any other code loadError.
    const QString& name = notice.name;
    if (name == AdvertNetwork::LOADED)
        adLoaded()();
    else if (name == AdvertNetwork::LOAD_FAILED)
        (notice.errorCode == AdvertNetwork::NO_FILL_CODE ? noFill() : loadError())();
    else if (name == AdvertNetwork::DISPLAYED || name == AdvertNetwork::VIDEO_BEGAN)
        adDisplayed()();
    else if (name == AdvertNetwork::HIDDEN || name == AdvertNetwork::CLICKED || name == AdvertNetwork::VIDEO_ENDED)
        adCompleted()();
}

void ApplovinManager::preloadNewInterstitial() {
    if (network_) network_->load(AdType::Interstitial);
}

bool ApplovinManager::showInterstitial(const QString&) {
    if (network_ && network_->isReady(AdType::Interstitial)) {
        network_->show(AdType::Interstitial);
        return true;
    }
    // A missed show asks for an advert, so that a later call can find one ready.
    preloadNewInterstitial();
    return false;
}

RewardVideoManagerPtr ApplovinManager::rewardVideoManager() const { return ApplovinRewardVideoManager::instance(); }

// ---- Chartboost

ChartboostManager::ChartboostManager(qint32 priority)
    : AbstractInterstitialNetworkManager(priority, QStringLiteral("Chartboost")) {
    network_ = extensions->chartboost;
}

void ChartboostManager::init() {
    if (!network_) return;
    network_->start({{QStringLiteral("appId"), ChartboostConstants::APP_ID},
                     {QStringLiteral("appSignature"), ChartboostConstants::APP_KEY},
                     {QStringLiteral("prefetchVideos"), true},
                     {QStringLiteral("requestInterstitialsInFirstSession"), true}});
    listen(network_, [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
}

void ChartboostManager::onNotice(const AdvertNetwork::Notice& notice) {
    const QString& name = notice.name;
    if (name == AdvertNetwork::LOADED)
        adLoaded()();
    else if (name == AdvertNetwork::LOAD_FAILED)
        onLoadFailed(notice);
    else if (name == AdvertNetwork::DISPLAYED)
        adDisplayed()();
    else if (name == AdvertNetwork::CLICKED || name == AdvertNetwork::CLOSED || name == AdvertNetwork::DISMISSED)
        adCompleted()();
}

void ChartboostManager::onLoadFailed(const AdvertNetwork::Notice& notice) {
    log(QStringLiteral("failed to load at"), notice.location, notice.errorText);
    // The count runs over every failure: each fourth is held back five minutes.
    if (errorCount_ < ERRORS_PASSED) {
        ++errorCount_;
        loadError()();
        return;
    }
    errorCount_ = 0;
    // Timers that have already fired are dropped here, so the list holds only waits still running
    // plus the new one.
    std::erase_if(heldErrors_, [](const Timer& timer) { return !timer.active(); });
    // The raiser is made now but looks up its callback when the timer fires, so a callback
    // replaced during the wait is the one called.
    heldErrors_.push_back(clock->after(HELD_ERROR_DELAY_MS, loadError()));
}

void ChartboostManager::preloadNewInterstitial() {
    // Preloads for one fixed location; a show at another location finds its advert through the
    // load that showInterstitial requests itself.
    if (network_) network_->load(AdType::Interstitial, QStringLiteral("playClick"));
}

bool ChartboostManager::showInterstitial(const QString& location) {
    if (!network_) return false;
    if (network_->isReady(AdType::Interstitial, location)) {
        network_->show(AdType::Interstitial, location);
        return true;
    }
    // So that a later show at the same location finds one.
    network_->load(AdType::Interstitial, location);
    return false;
}

// ---- Vungle

VungleManager::VungleManager(qint32 priority) : AbstractInterstitialNetworkManager(priority, QStringLiteral("Vungle")) {
    network_ = extensions->vungle;
}

void VungleManager::init() {
    if (!network_) {
        log(QStringLiteral("Vungle cannot be run on simulators"));
        return;
    }
    const QString orientation = PlatformInfo::isIOS() ? QStringLiteral("landscape") : QStringLiteral("autoRotate");
    network_->start(
        {{QStringLiteral("appIds"), QStringList{VungleConstants::SDK_KEY}}, {AdvertNetwork::ORIENTATION, orientation}});
    listen(network_, [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
    // The key is the rewarded-video manager's own, so that both sides consult the same lock about
    // whose advert is playing.
    intentLock_ = IntentLock::getLockFor(VungleRewardVideoManager::VUNGLE_LOCK_KEY);
}

void VungleManager::onNotice(const AdvertNetwork::Notice& notice) {
    // The shared extension's reports are ours only while an interstitial holds the lock.
    if (!intentLock_ || intentLock_->intent() != VUNGLE_INTENT_INTERSTITIAL) return;
    // An availability report says loaded only when it says an advert can play.
    if (notice.name == AdvertNetwork::AD_PLAYABLE) {
        if (notice.playable) adLoaded()();
    } else if (notice.name == AdvertNetwork::AD_STARTED) {
        adDisplayed()();
    } else if (notice.name == AdvertNetwork::AD_FINISHED) {
        adCompleted()();
    }
}

bool VungleManager::showInterstitial(const QString&) {
    if (!network_ || !intentLock_ || !network_->isReady(AdType::Interstitial)) return false;
    // Intents left from earlier shows are removed until popIntent() returns an empty one. The new
    // intent must be in place before show, because onNotice drops reports while the lock names
    // anything else.
    while (!intentLock_->popIntent().isEmpty()) {
    }
    intentLock_->setIntent(VUNGLE_INTENT_INTERSTITIAL);
    network_->show(AdType::Interstitial);
    return true;
}

RewardVideoManagerPtr VungleManager::rewardVideoManager() const { return VungleRewardVideoManager::instance(); }

// ---- Supersonic

SupersonicAdsManager::SupersonicAdsManager(qint32 priority)
    : AbstractInterstitialNetworkManager(priority, QStringLiteral("Supersonic")) {}

void SupersonicAdsManager::init() {
    // On an unsupported device network_ stays null, which later makes showInterstitial return
    // false and preloadNewInterstitial stop early.
    if (!SuperSonicConstants::isValidPlatform()) return;
    network_ = extensions->supersonic;
    if (!network_) {
        log(QStringLiteral("SuperSonic cannot be run on simulators"));
        return;
    }
    // These two handlers use network_ without a test; they are connected only after the null check
    // above, and network_ is not reset afterwards.
    connections_ << connectGuarded(lifecycle.get(), &Lifecycle::activated, [this] { network_->setPaused(false); });
    connections_ << connectGuarded(lifecycle.get(), &Lifecycle::deactivated, [this] { network_->setPaused(true); });
    // Listening starts before the network does, so an init report raised from within start is
    // heard too.
    listen(network_, [this](const AdvertNetwork::Notice& notice) { onNotice(notice); });
    available_ = false;
    enabledForUser_ = false;
    initInterStitial();
}

void SupersonicAdsManager::initInterStitial() {
    if (Model::deviceId().isEmpty()) {
        log(QStringLiteral("deferring initInterStitial"));
        // The network needs the device id as its user id, so the attempt repeats every 500 ms
        // until there is one. An id that appears after 1.2 seconds is picked up by the attempt at
        // 1.5 seconds.
        deviceIdWait_ = clock->after(DEVICE_ID_WAIT_MS, [this] { initInterStitial(); });
        return;
    }
    // Set before start, since onNotice ignores an init report that arrives while this is false.
    awaitingInit_ = true;
    network_->start(
        {{QStringLiteral("appKey"), SuperSonicConstants::APP_KEY}, {AdvertNetwork::USER_ID, Model::deviceId()}});
}

void SupersonicAdsManager::onNotice(const AdvertNetwork::Notice& notice) {
    const QString& name = notice.name;
    if (name == AdvertNetwork::INIT_SUCCEEDED || name == AdvertNetwork::INIT_FAILED) {
        // Only the first init report after a start counts; a repeated one would otherwise clear
        // available_ and load again.
        if (!awaitingInit_) return;
        awaitingInit_ = false;
        available_ = false;
        enabledForUser_ = name == AdvertNetwork::INIT_SUCCEEDED;
        if (enabledForUser_) preloadNewInterstitial();
    } else if (name == AdvertNetwork::LOADED) {
        // Set before the report, so that a callback that shows the advert at once passes the
        // available_ test in showInterstitial.
        available_ = true;
        adLoaded()();
    } else if (name == AdvertNetwork::LOAD_FAILED) {
        // A failed load is only noted: neither noFill nor loadError is raised for it.
        available_ = false;
    } else if (name == AdvertNetwork::SHOW_SUCCEEDED) {
        adDisplayed()();
    } else if (name == AdvertNetwork::CLOSED || name == AdvertNetwork::CLICKED) {
        // Cleared before the report, because preloadNewInterstitial refuses while available_ is
        // true and a callback may want the next advert straight away.
        available_ = false;
        adCompleted()();
    } else if (name == AdvertNetwork::SHOW_FAILED) {
        available_ = false;
        // A show that fails after it was accepted is reported as noFill, though showInterstitial
        // had returned true.
        noFill()();
    } else if (name == AdvertNetwork::OPENED || name == AdvertNetwork::AVAILABILITY_CHANGED) {
        log(QStringLiteral("network notice"), name);
    }
}

void SupersonicAdsManager::preloadNewInterstitial() {
    if (available_ || !enabledForUser_ || !network_) {
        log(QStringLiteral("avoiding preloadNewInterstitial"));
        return;
    }
    available_ = false;
    network_->load(AdType::Interstitial);
}

bool SupersonicAdsManager::showInterstitial(const QString& location) {
    log(QStringLiteral("showInterstitial at"), location);
    if (!network_) return false;
    if (!network_->isReady(AdType::Interstitial)) {
        // The network's answer outweighs the manager's own flag. Left true, a stale flag would
        // make the preload below refuse.
        available_ = false;
        preloadNewInterstitial();
        return false;
    }
    // Readiness at the network is not enough: the init must have succeeded and a LOADED notice
    // must have come since the flag was last cleared.
    if (!enabledForUser_ || !available_) return false;
    network_->show(AdType::Interstitial);
    return true;
}

}  // namespace caldmere
