#pragma once
// Remote content kept by address: later requests of a loaded address are answered from the cache,
// the least recently used entries leave beyond the limit, and with queueing on at most a few
// downloads run at once. Content is bytes (pictures, data packages), never code; an address is
// fetched only over http or https (AssetSources). A failed download leaves no entry behind, so the
// next request downloads again.

#include "assets/packages/PackageLoader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

namespace caldmere {

// What a download brought: the address and, once it has loaded, its bytes.
struct ContentInfo {
    QString url;
    QByteArray bytes;
    bool loaded = false;
};

// What a caller of load() holds: the content, whether it is complete, whether it came from the
// cache, and its notices. A notice runs later, never inside load().
class ContentRequest {
public:
    std::shared_ptr<ContentInfo> content;
    bool complete = false;
    bool shared = false;
    std::function<void()> onComplete;
    std::function<void(const QString& error)> onIoError;
    std::function<void(const QString& error)> onSecurityError;
};
using ContentRequestPtr = std::shared_ptr<ContentRequest>;

class ContentCache {
public:
    explicit ContentCache(AssetSources sources = {}) : sources_(std::move(sources)) {}
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;
    ~ContentCache() { *alive_ = false; }

    // The shared cache of remote pictures, made on first use.
    static ContentCache& instance();

    int maxCacheEntries = 100;
    bool enableCaching = true;
    bool enableQueueing = false;
    int maxActiveRequests = 2;

    void setSources(AssetSources sources) { sources_ = std::move(sources); }
    const AssetSources& sources() const { return sources_; }

    ContentRequestPtr load(const QString& url, const QString& group = {});

    // The entry's content, or none.
    std::shared_ptr<ContentInfo> getCacheEntry(const QString& url) const;
    void removeCacheEntry(const QString& url);
    // Every entry and every queued download go; downloads under way finish without an entry.
    void clear();

    int entryCount() const { return int(order_.size()); }
    int activeRequests() const { return active_; }
    int queuedRequests() const { return int(queue_.size()); }
    // The loading group of each queued download, first first.
    QStringList queuedGroups() const;

private:
    struct Entry {
        std::shared_ptr<ContentInfo> content;
        bool complete = false;
    };
    struct Download {
        std::shared_ptr<ContentInfo> content;
        std::vector<std::weak_ptr<ContentRequest>> waiting;
        bool counted = false;
    };
    struct Queued {
        std::shared_ptr<Download> download;
        QString group;
    };
    void start(const std::shared_ptr<Download>& download);
    void finished(const std::shared_ptr<Download>& download, std::optional<QByteArray> bytes, const QString& error);
    void startNext();
    void touch(const QString& url);
    void trim();

    AssetSources sources_;
    QHash<QString, Entry> entries_;
    QStringList order_;  // most recently used first
    QHash<const ContentInfo*, std::shared_ptr<Download>> downloads_;
    std::deque<Queued> queue_;
    int active_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The cache of achievement pictures: one plain cache, sized by the first getInstance call. It does
// not queue; its downloads start at once.
class ImageCache {
    struct Token {};

public:
    explicit ImageCache(Token, int size);
    static ImageCache& getInstance(int size = 100);
    ContentCache& cache() { return cache_; }

private:
    ContentCache cache_;
};

}  // namespace caldmere
