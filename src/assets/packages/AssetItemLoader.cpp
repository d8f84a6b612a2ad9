/*
 * Loads queued packages and voice data one after another, in passes. The add methods only fill the
 * queue; beginAssetLoading() starts a pass, and loadNextAsset() picks one of four ways to load by
 * the item's binary and data flags. Each way, failed or not, comes back through advance(), which
 * reports progress, runs the item's completion and takes the next item; a way that skipped it
 * would stall the pass. Asynchronous answers check alive_ first, since they may arrive after the
 * loader is gone.
 */
#include "assets/packages/AssetItemLoader.h"

#include "assets/packages/EmbeddedPackage.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/AbstractEvent.h"
#include "core/events/AssetItemEvent.h"
#include "core/util/LogUtil.h"
#include "framework/Bus.h"

#include <cmath>

namespace caldmere {

AssetItemLoader::AssetItemLoader(std::shared_ptr<Bus> bus, AssetSources sources, VoicePack voicePack)
    : bus_(std::move(bus)), sources_(std::move(sources)), voicePack_(std::move(voicePack)) {}

QString AssetItemLoader::updateEventConstant() const { return AssetItemEvent::UPDATE; }

// Gives what follows the last slash: "pics/a.png" gives "a.png", an address without a slash comes
// back whole, and one ending in a slash gives an empty string.
QString AssetItemLoader::getFileNameFromUrl(const QString& url) { return url.section(QLatin1Char('/'), -1); }

// Everything loads into the application's own space; what comes from outside carries no code.
std::shared_ptr<DefinitionSpace> AssetItemLoader::createLoaderContext() { return std::make_shared<DefinitionSpace>(); }

// Loader, context and library are replaced by new ones when null, so the loading steps can use
// them without checks.
AssetItemPtr AssetItemLoader::addVisualAssetFromBinary(std::shared_ptr<const EmbeddedPackage> assetClass,
                                                       std::shared_ptr<PackageLoader> loader,
                                                       std::shared_ptr<DefinitionSpace> context,
                                                       SymbolLibraryPtr library, bool loadImmediate) {
    auto item = std::make_shared<AssetItem>();
    item->isVisual = item->isBinary = true;
    item->assetClass = std::move(assetClass);
    item->loader = loader ? loader : std::make_shared<PackageLoader>(sources_);
    item->context = context ? context : createLoaderContext();
    item->library = library ? library : std::make_shared<SymbolLibrary>(QString());
    item->loadImmediate = loadImmediate;
    queue_.push_back(item);
    return item;
}

AssetItemPtr AssetItemLoader::addVisualAssetFromUrl(const QString& url, std::shared_ptr<PackageLoader> loader,
                                                    std::shared_ptr<DefinitionSpace> context, SymbolLibraryPtr library,
                                                    bool loadImmediate) {
    auto item = std::make_shared<AssetItem>();
    item->isVisual = true;
    item->url = url;
    item->loader = loader ? loader : std::make_shared<PackageLoader>(sources_);
    item->context = context ? context : createLoaderContext();
    item->library = library ? library : std::make_shared<SymbolLibrary>(url);
    item->loadImmediate = loadImmediate;
    queue_.push_back(item);
    return item;
}

AssetItemPtr AssetItemLoader::addAudioAssetFromBinary(std::shared_ptr<PackageLoader> loader,
                                                      std::shared_ptr<DefinitionSpace> context,
                                                      std::shared_ptr<ISoundPlayer> soundPlayer,
                                                      std::shared_ptr<const EmbeddedPackage> assetClass,
                                                      bool loadImmediate) {
    auto item = std::make_shared<AssetItem>();
    item->isAudio = item->isBinary = true;
    // A null loader or context is kept as it is; loadBinaryAsset() supplies both.
    item->loader = std::move(loader);
    item->context = std::move(context);
    item->soundPlayer = std::move(soundPlayer);
    item->assetClass = std::move(assetClass);
    // The test reads item->soundPlayer because the parameter has been moved from. With no
    // isVoicePackPlayer function set, the item is treated as a sound package.
    item->isData = voicePack_.isVoicePackPlayer && voicePack_.isVoicePackPlayer(item->soundPlayer.get());
    item->loadImmediate = loadImmediate;
    queue_.push_back(item);
    return item;
}

AssetItemPtr AssetItemLoader::addAudioAssetFromUrl(const QString& url, std::shared_ptr<PackageLoader> loader,
                                                   std::shared_ptr<DefinitionSpace> context,
                                                   std::shared_ptr<ISoundPlayer> soundPlayer, bool loadImmediate) {
    auto item = std::make_shared<AssetItem>();
    item->isAudio = true;
    item->url = url;
    item->soundPlayer = std::move(soundPlayer);
    item->isData = voicePack_.isVoicePackPlayer && voicePack_.isVoicePackPlayer(item->soundPlayer.get());
    // A voice pack is fetched as plain bytes, so it gets neither loader nor context, even when the
    // caller passed them.
    if (!item->isData) {
        item->loader = loader ? loader : std::make_shared<PackageLoader>(sources_);
        item->context = context ? context : createLoaderContext();
    }
    item->loadImmediate = loadImmediate;
    queue_.push_back(item);
    return item;
}

void AssetItemLoader::setState(const QString& state) {
    state_ = state;
    dispatchStateChange();
}

void AssetItemLoader::finishPass() {
    current_ = nullptr;
    setState(COMPLETE);
}

void AssetItemLoader::beginAssetLoading() {
    if (state_ != LOADING_ASSETS) setState(LOADING_ASSETS);
    // An empty queue still reports 100 and then completion, so a caller waiting for either is
    // answered. Returning here also keeps passCount_ above zero for the division in advance().
    if (queue_.empty()) {
        progress_ = 100;
        dispatchProgress();
        state_ = COMPLETE;
        current_ = nullptr;
        dispatchStateChange();
        return;
    }
    passCount_ = int(queue_.size());
    // Starts at -1 because loadNextAsset() counts up before it takes an item, which gives the
    // first item index 0.
    passIndex_ = -1;
    loadNextAsset();
}

void AssetItemLoader::loadNextAsset() {
    ++passIndex_;
    // A finished pass lets go of its last item: whoever asked for it holds it as long as they need,
    // and its downloaded bytes (a voice pack's, once the player has its own copy) go with it.
    if (queue_.empty()) return finishPass();
    AssetItemPtr item = queue_.front();
    queue_.pop_front();
    // Items marked loadImmediate that have loaded or are loading are passed over but still
    // counted. With four items and the first two passed over, passIndex_ is 2 at the third, whose
    // end reports 75.
    while (item->loadImmediate && (item->loaded || item->loading)) {
        ++passIndex_;
        if (passIndex_ >= passCount_ || queue_.empty()) return finishPass();
        item = queue_.front();
        queue_.pop_front();
    }
    item->loadImmediate = false;
    current_ = item;
    item->loading = true;
    if (item->isBinary && item->isData)
        loadDataBinaryAsset();
    else if (item->isBinary)
        loadBinaryAsset();
    else if (item->isData)
        loadDataUrlAsset();
    else
        loadUrlAsset();
}

// The item owns its loader and the loader holds these callbacks, so a strong pointer to the item
// would keep both alive in a circle.
void AssetItemLoader::listen(const AssetItemPtr& item) {
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<AssetItem> weak = item;
    item->loader->setOnComplete([this, alive, weak](const LoaderInfo& info) {
        if (auto held = weak.lock(); held && !alive.expired()) onAssetItemLoad(held, info);
    });
    item->loader->setOnIoError([this, alive, weak](const QString&) {
        auto held = weak.lock();
        if (!held || alive.expired()) return;
        LogUtil::infoOf("fail", held->url);
        held->loader->setOnComplete({});
        held->loader->setOnIoError({});
        // loaded stays false here, which tells a holder of the item that the package failed.
        held->loading = false;
        // The pass goes on; this item's completion does not run.
        held->onComplete = nullptr;
        advance(held);
    });
}

void AssetItemLoader::loadBinaryAsset() {
    const AssetItemPtr item = current_;
    if (!item->loader) item->loader = std::make_shared<PackageLoader>(sources_);
    listen(item);
    item->loader->loadEmbedded(item->assetClass, item->context ? item->context : createLoaderContext());
}

void AssetItemLoader::loadUrlAsset() {
    const AssetItemPtr item = current_;
    listen(item);
    item->loader->load(item->url, item->context);
}

// The bytes go straight to the player, and item->data stays unset. If the player, the function or
// the package is missing, the item still completes. advance() runs inside this call, so a row of
// such items is worked off in nested calls.
void AssetItemLoader::loadDataBinaryAsset() {
    const AssetItemPtr item = current_;
    if (item->soundPlayer && voicePack_.defineFromBytes && item->assetClass)
        voicePack_.defineFromBytes(*item->soundPlayer, item->assetClass->bytes());
    item->loaded = true;
    advance(item);
}

void AssetItemLoader::loadDataUrlAsset() {
    const AssetItemPtr item = current_;
    const quint64 request = ++nextRequest_;
    item->dataLoader = request;
    // Stored before the fetch, so the answer finds its item; the map also keeps the item alive
    // meanwhile.
    byRequest_.insert(request, item);
    std::weak_ptr<bool> alive = alive_;
    sources_.fetch(
        item->url,
        [this, alive, request](std::optional<QByteArray> bytes, const QString&) {
            if (!alive.expired()) onDataAssetItemLoad(request, std::move(bytes));
        },
        MaxDataBytes);
}

// take() removes the entry, so a second answer for the same request finds nothing. A failed fetch
// brings no bytes, yet the item counts as loaded and its onComplete runs, so the receiver must
// look at item->data. A canceled item loses its onComplete, but the pass goes on.
void AssetItemLoader::onDataAssetItemLoad(quint64 request, std::optional<QByteArray> bytes) {
    const AssetItemPtr item = byRequest_.take(request);
    if (!item) return;  // finished already
    if (item->canceled) {
        item->onComplete = nullptr;
        LogUtil::infoOf("canceling data load", item->url);
    } else if (item->isAudio) {
        item->data = std::move(bytes);
    } else {
        LogUtil::info(QStringLiteral(
            "unexpected visual asset : this format does not yet exist (or has not yet been supported in code)"));
    }
    item->loaded = true;
    advance(item);
}

void AssetItemLoader::onAssetItemLoad(const AssetItemPtr& item, const LoaderInfo& info) {
    // Cleared first, so that a loader the caller supplied sends nothing more to this item.
    item->loader->setOnComplete({});
    item->loader->setOnIoError({});
    if (item->isAudio && item->soundPlayer) {
        // A package without its library's manifest leaves the channel silent; the queue goes on.
        try {
            item->soundPlayer->setDomain(info.applicationDomain);
        } catch (const std::exception& error) {
            LogUtil::infoOf("sound package not attached:", item->url, QString::fromUtf8(error.what()));
        }
    } else if (item->isVisual && item->library)
        item->library->setLoader(info);
    item->loaded = true;
    advance(item);
}

// Progress counts items, not bytes: of three, the first reports 33, the second 67 and the third
// 100.
void AssetItemLoader::advance(const AssetItemPtr& item) {
    item->loading = false;
    progress_ = quint32(std::lround(double(passIndex_ + 1) / passCount_ * 100));
    dispatchProgress();
    // The exchange empties onComplete before the call, so it runs once and lets go of what it
    // captured before the next item starts.
    if (auto done = std::exchange(item->onComplete, nullptr)) done();
    loadNextAsset();
}

void AssetItemLoader::dispatchProgress() {
    if (bus_) bus_->dispatch(std::make_shared<AbstractEvent>(PROGRESS));
    if (progressCallback_) progressCallback_(progress_);
}

void AssetItemLoader::dispatchStateChange() {
    if (bus_) bus_->dispatch(std::make_shared<AbstractEvent>(STATE_CHANGE));
}

}  // namespace caldmere
