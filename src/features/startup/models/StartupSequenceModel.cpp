/*
 * Takes start-up from login to completion on three figures that each run from 0 to 100: login,
 * assets and services. Login events raise the first, and the last of them starts a walk that loads
 * the queued packages one after another, each result leading to the next step. Packages marked for
 * immediate loading can be started ahead of that walk. After each change updateState() folds the
 * three part states into one text and announces it only if it differs from the last. Queueing has
 * to be finished before the walk takes its first package, since later additions throw.
 */
#include "features/startup/models/StartupSequenceModel.h"

#include "assets/packages/AssetItem.h"
#include "assets/packages/EmbeddedPackage.h"
#include "assets/packages/PackageLoader.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/MusicEvent.h"
#include "core/events/StartupEvent.h"

#include <cmath>
#include <stdexcept>

namespace caldmere::startup {
namespace {

// Rounds to the nearest whole percent: 1 of 3 gives 33 and 2 of 3 gives 67. The count must not be
// 0; the callers pass the size of a sequence that has just matched or of a queue found not empty.
quint32 percentOf(int done, int count) { return quint32(std::floor(double(done) / count * 100 + 0.5)); }

}  // namespace

void StartupSequenceModel::postConstruct() {
    loginSequence_ = StartupEvent::loginProgressSteps();
    Bus* bus = startupManager->eventDispatcher();
    // Each handler ignores the event object and keeps its own copy of the type, from which
    // onLoginEvent() finds the step's place in the sequence.
    for (const QString& type : loginSequence_)
        subscriptions_.push_back(bus->on(type, [this, type](const EventPtr&) { onLoginEvent(type); }));
}

quint32 StartupSequenceModel::progress() const {
    // Login weighs 30, assets 60 and services 10, with 0.5 added for rounding. Login 100, assets
    // 50 and services 0 give 30 + 30 + 0 = 60.
    return quint32(std::floor(loginProgress_ * 0.3 + assetProgress_ * 0.6 + servicesProgress_ * 0.1 + 0.5));
}

// ---- queueing

void StartupSequenceModel::addItem(std::shared_ptr<AssetItem> item) {
    if (assetIndex_ != -1) throw std::logic_error("cannot add assets to queue once loading has already started");
    // An embedded package takes precedence over a url: an item given both is not external, and
    // startLoad() then uses the embedded bytes.
    item->isExternal = !item->url.isEmpty() && !item->assetClass;
    item->isBinary = static_cast<bool>(item->assetClass);
    queue_.push_back(std::move(item));
}

void StartupSequenceModel::addVisualAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                                                  const std::shared_ptr<DefinitionSpace>& context,
                                                  const std::shared_ptr<SymbolLibrary>& library,
                                                  const std::shared_ptr<const EmbeddedPackage>& assetClass,
                                                  bool loadImmediate, const QUrl& url) {
    auto item = std::make_shared<AssetItem>();
    item->isVisual = true;
    item->loader = loader;
    item->context = context;
    item->library = library;
    item->assetClass = assetClass;
    item->loadImmediate = loadImmediate;
    item->url = url.toString();
    addItem(std::move(item));
}

void StartupSequenceModel::addAudioAssetLoadItem(const std::shared_ptr<PackageLoader>& loader,
                                                 const std::shared_ptr<DefinitionSpace>& context,
                                                 const std::shared_ptr<ISoundPlayer>& soundPlayer,
                                                 const std::shared_ptr<const EmbeddedPackage>& assetClass,
                                                 bool loadImmediate, const QUrl& url) {
    auto item = std::make_shared<AssetItem>();
    item->isAudio = true;
    item->loader = loader;
    item->context = context;
    item->soundPlayer = soundPlayer;
    item->assetClass = assetClass;
    item->loadImmediate = loadImmediate;
    item->url = url.toString();
    addItem(std::move(item));
}

void StartupSequenceModel::startLoad(const std::shared_ptr<AssetItem>& item) {
    if (item->isExternal)
        item->loader->load(item->url, item->context);
    else
        item->loader->loadEmbedded(item->assetClass, item->context);
}

void StartupSequenceModel::forceImmediateAssetLoads() {
    if (assetIndex_ != -1) throw std::logic_error("cannot forceImmediateAssetLoads once loading has already started");
    // Walks a copy, because onImmediateLoaded() erases from queue_ and a load that completes
    // inside startLoad() would change the container under the loop.
    const auto snapshot = queue_;
    for (const auto& item : snapshot) {
        if (!item->loadImmediate || item->loaded || item->loading) continue;
        item->loading = true;
        // Encoded sound players are refused here; the walk feeds them from the package bytes
        // instead.
        if (std::dynamic_pointer_cast<EncodedSoundPlayer>(item->soundPlayer))
            throw std::logic_error("unexpected immediate load of EncodedSoundPlayer");
        // The callback can outlive the model, so it checks alive_ before using this. The item is
        // held weakly because it owns the loader that holds the callback, and a strong pointer
        // would close an ownership cycle.
        std::weak_ptr<bool> alive = alive_;
        std::weak_ptr<AssetItem> weak = item;
        item->loader->setOnComplete([this, alive, weak](const LoaderInfo& info) {
            if (auto held = weak.lock(); held && !alive.expired()) onImmediateLoaded(held, info);
        });
        // Keeps the item owned until its completion arrives, even if the walk has meanwhile popped
        // it from the queue.
        immediateLoads_.push_back(item);
        startLoad(item);
    }
}

void StartupSequenceModel::deliver(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info) {
    // A package its target refuses (a sound package without its manifest) is reported and
    // skipped: the walk goes on to the next one, or the loading screen would stay for good.
    try {
        if (item->isAudio) {
            if (item->soundPlayer) item->soundPlayer->setDomain(info.applicationDomain);
        } else if (item->library) {
            item->library->setLoader(info);
            // A library already registered only receives its new loader and is not added a second
            // time.
            if (!symbolRegistry->isRegistered(item->library)) symbolRegistry->addSymbolLibrary(item->library);
        }
    } catch (const std::exception& error) {
        log(QStringLiteral("package not taken"), QString::fromUtf8(error.what()));
    }
}

// Once the walk has begun the queue is left alone here, and loadNextAsset() passes over the item
// by its loaded flag.
void StartupSequenceModel::onImmediateLoaded(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info) {
    std::erase(immediateLoads_, item);
    item->loaded = true;
    item->loading = false;
    item->loader->setOnComplete({});
    deliver(item, info);
    // Finished before the walk began: it does not count in the asset progress.
    if (assetIndex_ == -1) std::erase(queue_, item);
}

// ---- the walk after login

void StartupSequenceModel::beginAssetLoading() {
    // A later login does not load the packages again, because assetIndex_ has left -1 once the
    // walk has taken a package.
    if (assetIndex_ != -1) return;
    assetState_ = LOADING_ASSETS;
    updateState();
    if (queue_.empty()) {
        assetState_ = LOADING_ASSETS_COMPLETE;
        assetProgress_ = 100;
        announceProgress();
        updateState();
        startupManager->ignoreMusicActivationReset(false);
        return;
    }
    // The count is fixed for the whole walk, since queue_ shrinks with each step and could not
    // serve as the divisor.
    assetCount_ = int(queue_.size());
    loadNextAsset();
}

void StartupSequenceModel::loadNextAsset() {
    auto finish = [this] {
        assetState_ = LOADING_ASSETS_COMPLETE;
        // A last package that failed or was skipped added no progress: the bar still has to
        // reach its end, or the loading screen would stay for good.
        const bool changed = assetProgress_ != 100;
        assetProgress_ = 100;
        if (changed) announceProgress();
        updateState();
    };
    // The first call moves the index from -1 to 0, which is what closes the queue to additions and
    // to forced loads.
    ++assetIndex_;
    if (assetIndex_ >= assetCount_ || queue_.empty()) return finish();
    auto item = queue_.front();
    queue_.pop_front();
    // Immediate packages that are loaded or still loading are passed over but keep their place in
    // the count. With four queued and the second passed over, the figure goes from 25 to 75 when
    // the third is done.
    while (item->loadImmediate && (item->loaded || item->loading)) {
        ++assetIndex_;
        if (assetIndex_ >= assetCount_ || queue_.empty()) return finish();
        item = queue_.front();
        queue_.pop_front();
    }
    // Owns the popped item during its load. The callbacks below hold only weak pointers and would
    // otherwise find nothing.
    current_ = item;
    std::weak_ptr<bool> alive = alive_;
    // An encoded sound with an embedded package bypasses the loader: its bytes go straight to the
    // player and it counts as loaded at once.
    if (auto encoded = std::dynamic_pointer_cast<EncodedSoundPlayer>(item->soundPlayer);
        encoded && item->isAudio && item->assetClass) {
        EncodedSoundPlayer::assetLoaderHooks().defineFromBytes(*encoded, item->assetClass->bytes());
        item->loaded = true;
        assetProgress_ = percentOf(assetIndex_ + 1, assetCount_);
        announceProgress();
        // The next step goes through the clock instead of a direct call, so a run of such sounds
        // is spaced out by the load delay.
        clock->defer(NEXT_LOAD_DELAY_MS, [this, alive] {
            if (!alive.expired()) loadNextAsset();
        });
        return;
    }
    std::weak_ptr<AssetItem> weak = item;
    item->loader->setOnComplete([this, alive, weak](const LoaderInfo& info) {
        if (auto held = weak.lock(); held && !alive.expired()) onQueuedLoaded(held, info);
    });
    if (item->isExternal) {
        // A failed external package drops its callbacks and lets the walk go on without raising
        // the figure. The next success makes up for it, as the percentage comes from the position:
        // of five packages with the second failed, it goes from 20 to 60.
        item->loader->setOnIoError([this, alive, weak](const QString&) {
            auto held = weak.lock();
            if (!held || alive.expired()) return;
            held->loader->setOnIoError({});
            held->loader->setOnComplete({});
            held->loading = false;
            loadNextAsset();
        });
    }
    item->loadImmediate = false;
    clock->defer(NEXT_LOAD_DELAY_MS, [this, alive, weak] {
        auto held = weak.lock();
        if (!held || alive.expired()) return;
        held->loading = true;
        startLoad(held);
    });
}

void StartupSequenceModel::onQueuedLoaded(const std::shared_ptr<AssetItem>& item, const LoaderInfo& info) {
    item->loader->setOnComplete({});
    item->loader->setOnIoError({});
    item->loaded = true;
    item->loading = false;
    deliver(item, info);
    // Has to be worked out before loadNextAsset() raises assetIndex_, which still stands for this
    // package.
    assetProgress_ = percentOf(assetIndex_ + 1, assetCount_);
    announceProgress();
    loadNextAsset();
}

// ---- login and services

void StartupSequenceModel::onLoginEvent(const QString& type) {
    if (loginState_ != LOGGING_IN) {
        loginState_ = LOGGING_IN;
        updateState();
    }
    // The figure follows the step's place, not the number of events seen: the seventh of ten gives
    // 70, and a repeat of it gives 70 again.
    loginProgress_ = percentOf(int(loginSequence_.indexOf(type)) + 1, int(loginSequence_.size()));
    announceProgress();
    if (loginProgress_ == 100) {
        loginState_ = LOGGED_IN;
        updateState();
        beginAssetLoading();
    }
}

void StartupSequenceModel::registerStartupServiceSuccess() {
    // Further successes are ignored at 100 until a logout sets the figure back to 0.
    if (servicesProgress_ == 100) return;
    ++completedServices_;
    servicesProgress_ = std::min<quint32>(completedServices_ * 100 / STARTUP_SERVICE_COUNT, 100);
    if (servicesProgress_ == 100) {
        serviceState_ = ESSENTIAL_STARTUP_SERVICES_COMPLETED;
        updateState();
    }
    announceProgress();
    updateState();
}

void StartupSequenceModel::requestLogoutAndReset(bool isExplicit) {
    // Must drop before updateState() runs: with all three figures still at 100 the sum would stay
    // 300 and the state would remain STARTUP_COMPLETE.
    servicesProgress_ = 0;
    completedServices_ = 0;
    if (injector->hasMapping<ILastLogin>())
        injector->get<ILastLogin>()->saveLogoutType(isExplicit ? ILastLogin::LOGOUT_EXPLICIT
                                                               : ILastLogin::LOGOUT_IMPLICIT);
    else
        log(QStringLiteral("requestLogoutAndReset: no stored last login is kept"));
    dispatchPlain(StartupEvent::LOGOUT_AND_RESET);
    dispatch(std::make_shared<MusicEvent>(MusicEvent::STOP));
    loginState_ = LOGGED_OUT;
    serviceState_ = ESSENTIAL_STARTUP_SERVICES_INCOMPLETE;
    updateState();
    startupManager->ignoreMusicActivationReset(true);
}

// ---- announcements

void StartupSequenceModel::updateState() {
    // Each figure stops at 100, so 300 is reached only when all three are full. Below that the
    // state is the three part texts joined by commas, for example "Logged in,Loading Assets,"
    // followed by the service text.
    if (loginProgress_ + assetProgress_ + servicesProgress_ == 300) {
        if (currentState_ == STARTUP_COMPLETE) return;
        currentState_ = STARTUP_COMPLETE;
        return announceState();
    }
    const QString state = loginState_ + u',' + assetState_ + u',' + serviceState_;
    if (state == currentState_) return;
    currentState_ = state;
    announceState();
}

void StartupSequenceModel::announceState() {
    // Works on a copy, because a listener may cause another state change; the callback and the
    // completion test then still speak of the state being announced.
    const QString state = currentState_;
    dispatchPlain(STATE_CHANGE);
    if (stateChangeCallback_) stateChangeCallback_(state);
    if (state == STARTUP_COMPLETE) dispatchPlain(STARTUP_COMPLETE);
}

void StartupSequenceModel::announceProgress() {
    dispatchPlain(PROGRESS);
    // The event carries no figure of its own, while the callback receives the weighted sum.
    if (progressCallback_) progressCallback_(progress());
}

void StartupSequenceModel::dispatchPlain(const QString& type) { dispatch(std::make_shared<Event>(type)); }

}  // namespace caldmere::startup
