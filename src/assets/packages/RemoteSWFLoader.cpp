/*
 * Loads groups of data packages through one shared cache and reports each group's progress with
 * events. getInstanceFor keeps one loader per group name and starts afresh when the application's
 * transport changes. A group's addresses are requested by process or one at a time by requestItem;
 * each unfinished request waits in pending_ until completed or failed takes it out. Good content
 * ends in finishItem, which counts it if it was not already cached and then sends its bytes to the
 * listeners.
 */
#include "assets/packages/RemoteSWFLoader.h"

#include "assets/packages/DataPackage.h"
#include "core/events/AbstractEvent.h"
#include "core/events/SWFLoadEvent.h"
#include "core/util/LogUtil.h"
#include "framework/Injector.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QImageReader>
#include <stdexcept>

namespace caldmere {
namespace {

// `http` is the transport the loaders were made under; followTheApplication compares it with the
// current one to notice a new application.
struct Registry {
    QHash<QString, std::shared_ptr<RemoteSWFLoader>> loaders;
    std::shared_ptr<Http> http;
};
Registry& registry() {
    static Registry instance;
    return instance;
}

// A new application context brings its own transport: the groups and their cache start afresh.
void followTheApplication() {
    Injector* injector = Injector::current();
    // The cache needs both the transport and the clock, so nothing is reset until both are mapped.
    if (!injector || !injector->hasMapping<Http>() || !injector->hasMapping<Clock>()) return;
    auto http = injector->get<Http>();
    Registry& reg = registry();
    // The same transport means the same application, so its loaders and cached content stay.
    if (http == reg.http) return;
    reg.http = http;
    reg.loaders.clear();
    ContentCache& cache = RemoteSWFLoader::cache();
    cache.clear();
    cache.setSources(AssetSources{injector->get<Clock>(), http, nullptr, nullptr});
}

// Asks only whether a known image format is recognised; the picture is not decoded in full.
bool isPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

}  // namespace

// The limits are set once, on the first call, and are shared by all groups: at most two requests
// run at a time, however many groups are loading.
ContentCache& RemoteSWFLoader::cache() {
    static ContentCache shared;
    static const bool configured = [] {
        shared.maxCacheEntries = 400;
        shared.enableQueueing = true;
        shared.maxActiveRequests = 2;
        return true;
    }();
    Q_UNUSED(configured);
    return shared;
}

// Without a clock from the injector or from the cache, autoStart has no effect and process has to
// be called by hand.
RemoteSWFLoader::RemoteSWFLoader(const QString& groupName, bool autoStart, const QStringList& urls)
    : groupName_(groupName) {
    if (groupName.isEmpty()) throw std::invalid_argument("RemoteSWFLoader constructor needs a valid groupName (null)");
    if (auto found = findMapped<Clock>()) clock_ = found;
    if (!clock_) clock_ = cache().sources().clock;
    if (!urls.isEmpty()) urls_ = urls;
    if (autoStart && !urls_.isEmpty() && clock_) start_ = clock_->after(10, [this] { process(); });
}

// The registry owns the loader. The plain pointer must not be kept across a change of transport,
// because followTheApplication then drops the registry's hold on it.
RemoteSWFLoader* RemoteSWFLoader::getInstanceFor(const QString& groupName) {
    if (groupName.isEmpty()) return nullptr;
    followTheApplication();
    // A reference into the hash, which an insertion could invalidate, so nothing may be added to
    // `loaders` before the new loader is stored.
    auto& loader = registry().loaders[groupName];
    if (!loader) loader = std::make_shared<RemoteSWFLoader>(groupName);
    return loader.get();
}

void RemoteSWFLoader::setGroupUrls(const QStringList& urls) {
    urls_ = urls;
    fullyLoaded_ = false;
}

// A new address raises the group's total, so the group no longer counts as fully loaded. A known
// address is requested again without being listed twice.
void RemoteSWFLoader::requestItem(const QString& url) {
    if (url.isEmpty()) return;
    if (!urls_.contains(url)) {
        urls_.append(url);
        fullyLoaded_ = false;
    }
    request(url);
}

void RemoteSWFLoader::process() {
    if (active_) return;
    // Walks over a copy: a cached item is announced inside request, and a listener may then call
    // requestItem, which appends to urls_.
    for (const QString& url : QStringList(urls_)) request(url);
    active_ = true;
}

// The first call wins: while deferred_ is set, a later call with another delay is ignored.
void RemoteSWFLoader::processDeferred(qint64 delayMs) {
    if (active_ || deferred_ || !clock_) return;
    deferred_ = true;
    start_ = clock_->after(delayMs, [this] { process(); });
}

void RemoteSWFLoader::request(const QString& url) {
    LogUtil::debug(QStringLiteral("requesting"), {url, groupName_});
    ContentRequestPtr request = cache().load(url, groupName_);
    if (request->complete) {
        // Already in the cache: announced now, not counted again.
        finishItem(*request->content, url, false);
        return;
    }
    // The map keeps the request alive. The handlers below capture only its plain address, because
    // a shared pointer held by the request's own handler would form a cycle that never gets freed.
    // Each handler looks the address up first and does nothing if the request has already been
    // taken out.
    pending_.insert(request.get(), {request, url});
    ContentRequest* key = request.get();
    request->onComplete = [this, key] {
        if (auto it = pending_.find(key); it != pending_.end()) completed(ContentRequestPtr(it->first));
    };
    request->onIoError = [this, key](const QString& error) {
        if (auto it = pending_.find(key); it != pending_.end()) failed(ContentRequestPtr(it->first), IO_ERROR, error);
    };
    request->onSecurityError = [this, key](const QString& error) {
        if (auto it = pending_.find(key); it != pending_.end())
            failed(ContentRequestPtr(it->first), SECURITY_ERROR, error);
    };
}

// Takes the pointer by value, since removing the entry from pending_ drops the map's hold while
// the request is still needed here.
void RemoteSWFLoader::completed(ContentRequestPtr request) {
    const QString url = pending_.take(request.get()).second;
    request->onComplete = nullptr;
    request->onIoError = nullptr;
    request->onSecurityError = nullptr;
    if (request->content && request->content->loaded) finishItem(*request->content, url, true);
}

// A failure does not raise loadCount_: with three addresses, two loaded and one failed, the count
// stays at 2 and COMPLETE is not sent.
void RemoteSWFLoader::failed(ContentRequestPtr request, const QString& type, const QString& error) {
    const QString url = pending_.take(request.get()).second;
    request->onComplete = nullptr;
    request->onIoError = nullptr;
    request->onSecurityError = nullptr;
    if (events_.hasListener(type)) events_.dispatch(std::make_shared<AbstractEvent>(type, error));
    if (type == IO_ERROR)
        LogUtil::infoOf(QStringLiteral("loading ioErrorHandler:") + groupName_, url);
    else
        LogUtil::infoOf("loading securityErrorHandler", url);
}

// Other content is not passed on: a picture is logged and dropped, and anything else throws to the
// caller. `count` is false for cached items, which then send neither PROGRESS nor COMPLETE.
void RemoteSWFLoader::finishItem(const ContentInfo& content, const QString& url, bool count) {
    // Only data packages are taken: downloads are never code.
    if (!content.bytes.startsWith(DataPackage::MAGIC)) {
        if (isPicture(content.bytes)) {
            LogUtil::infoOf("not swf content in RemoteSWFLoader, bitmap was loaded", url);
            return;
        }
        throw std::runtime_error("not swf content in RemoteSWFLoader");
    }
    if (count) {
        ++loadCount_;
        fullyLoaded_ = loadCount_ == urls_.size();
        if (events_.hasListener(PROGRESS))
            events_.dispatch(std::make_shared<AbstractEvent>(PROGRESS, GroupProgress{loadCount_, int(urls_.size())}));
        // Goes out before the last item's own SWFLoadEvent, so a COMPLETE listener cannot assume
        // it has already been given every package.
        if (fullyLoaded_ && events_.hasListener(COMPLETE)) events_.dispatch(std::make_shared<AbstractEvent>(COMPLETE));
    }
    events_.dispatch(std::make_shared<SWFLoadEvent>(url, content.bytes));
}

}  // namespace caldmere
