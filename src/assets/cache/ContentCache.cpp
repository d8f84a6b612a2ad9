/*
 * While caching is on, requests for one address share one download and its content. load() either
 * joins an entry or creates a Download, which start() fetches at once or startNext() takes from
 * the queue. Both ways end in finished(), which settles the entry, frees the queue slot and then
 * calls the waiting requests' handlers. Nothing here is locked, so calls and fetch answers must
 * come on one thread.
 */
#include "assets/cache/ContentCache.h"

#include "assets/packages/DataPackage.h"
#include "core/util/LogUtil.h"
#include "platform/Clock.h"

namespace caldmere {

ContentCache& ContentCache::instance() {
    static ContentCache shared;
    return shared;
}

std::shared_ptr<ContentInfo> ContentCache::getCacheEntry(const QString& url) const {
    const auto it = entries_.constFind(url);
    return it == entries_.constEnd() ? nullptr : it->content;
}

void ContentCache::removeCacheEntry(const QString& url) {
    entries_.remove(url);
    order_.removeAll(url);
}

void ContentCache::clear() {
    entries_.clear();
    order_.clear();
    queue_.clear();
}

QStringList ContentCache::queuedGroups() const {
    QStringList groups;
    for (const Queued& queued : queue_) groups << queued.group;
    return groups;
}

void ContentCache::touch(const QString& url) {
    order_.removeAll(url);
    order_.prepend(url);
    trim();
}

// The oldest address sits last, so it leaves first; a limit of 0 or less empties the cache, even
// of the entry just touched.
void ContentCache::trim() {
    while (order_.size() > qMax(0, maxCacheEntries)) entries_.remove(order_.takeLast());
}

ContentRequestPtr ContentCache::load(const QString& url, const QString& group) {
    auto request = std::make_shared<ContentRequest>();
    const auto it = entries_.find(url);
    if (it != entries_.end() && enableCaching) {
        request->content = it->content;
        request->shared = true;
        request->complete = it->complete;
        if (!it->complete)
            if (auto download = downloads_.value(it->content.get())) download->waiting.push_back(request);
        // The entry is read before this call, since trimming can remove it.
        touch(url);
        return request;
    }
    auto download = std::make_shared<Download>();
    download->content = std::make_shared<ContentInfo>();
    download->content->url = url;
    download->waiting.push_back(request);
    downloads_.insert(download->content.get(), download);
    if (it == entries_.end() && enableCaching) {
        entries_.insert(url, Entry{download->content, false});
        touch(url);
    }
    request->content = download->content;
    if (enableQueueing) {
        queue_.push_back(Queued{download, group});
        startNext();
    } else {
        start(download);
    }
    return request;
}

void ContentCache::start(const std::shared_ptr<Download>& download) {
    std::weak_ptr<bool> alive = alive_;
    sources_.fetch(
        download->content->url,
        [this, alive, download](std::optional<QByteArray> bytes, const QString& error) {
            if (alive.expired()) return;
            finished(download, std::move(bytes), error);
        },
        DataPackage::MaxPackageBytes);
}

// Starts at most one download: load() adds one and finished() frees one slot, so one per call
// keeps the queue moving. counted is set before the fetch, so finished() knows to give the slot
// back.
void ContentCache::startNext() {
    if (active_ >= maxActiveRequests || queue_.empty()) return;
    Queued next = queue_.front();
    queue_.pop_front();
    next.download->counted = true;
    ++active_;
    start(next.download);
}

void ContentCache::finished(const std::shared_ptr<Download>& download, std::optional<QByteArray> bytes,
                            const QString& error) {
    // Removed first, so that no request joins the waiting list while the loop below runs over it.
    downloads_.remove(download->content.get());
    const QString& url = download->content->url;
    const auto it = entries_.find(url);
    // The address may have been removed and loaded again meanwhile, so the content pointer decides
    // whether the entry belongs to this download.
    const bool ours = it != entries_.end() && it->content == download->content;
    if (bytes) {
        download->content->bytes = std::move(*bytes);
        download->content->loaded = true;
        if (ours) it->complete = true;
    } else if (ours) {
        removeCacheEntry(url);
    }
    if (download->counted) {
        --active_;
        startNext();
    }
    if (!bytes) LogUtil::infoOf("content does not load:", error);
    const QUrl address(url);
    // An address with a scheme that may not be fetched, such as file:, reports a security error;
    // one with no scheme reports an I/O error.
    const bool refused = !address.scheme().isEmpty() && !AssetSources::isFetchable(address);
    for (const auto& weak : download->waiting) {
        const auto request = weak.lock();
        if (!request) continue;
        if (bytes) {
            request->complete = true;
            // The handler is copied, so it may replace or clear onComplete while it runs.
            if (auto handler = request->onComplete) handler();
        } else if (refused) {
            if (auto handler = request->onSecurityError) handler(error);
        } else if (auto handler = request->onIoError) {
            handler(error);
        }
    }
}

ImageCache::ImageCache(Token, int size) { cache_.maxCacheEntries = size; }

ImageCache& ImageCache::getInstance(int size) {
    static ImageCache instance(Token{}, size);
    return instance;
}

}  // namespace caldmere
