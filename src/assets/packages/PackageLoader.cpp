/*
 * Fetches bytes from the asset folder or over HTTP, turns them into definitions and announces the
 * result through one of two handlers. The three load methods meet in complete or fail, and all but
 * symbol and sound library packages pass through finish on the way. Each load takes a new
 * generation number, which is compared when its notice is due, so only the newest load is
 * announced. With a clock the notices are deferred; without one they run inside the call.
 */
#include "assets/packages/PackageLoader.h"

#include "assets/packages/DataPackage.h"
#include "assets/packages/EmbeddedPackage.h"
#include "core/util/LogUtil.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Storage.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace caldmere {

bool AssetSources::isFetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void AssetSources::fetch(const QString& address, BytesCallback callback, qint64 maxBytes) const {
    // Copies the clock pointer and the callback, so the deferred call does not need this
    // AssetSources to exist any more. It serves the folder results and the refusals; an HTTP
    // result is passed on from the reply handler.
    auto later = [clock = clock, callback](std::optional<QByteArray> bytes, QString error) {
        if (clock)
            clock->defer(0, [callback, bytes = std::move(bytes), error] { callback(bytes, error); });
        else
            callback(bytes, error);
    };
    const QUrl url(address);
    // An address without a scheme, such as "packs/door", is taken as a name in the asset folder.
    if (url.scheme().isEmpty()) {
        if (!assetFolder) return later(std::nullopt, QStringLiteral("no asset folder"));
        const QString path = assetFolder->pathOf(address);
        if (path.isEmpty()) return later(std::nullopt, QStringLiteral("refused asset name"));
        // Tested on the file's size, before anything is read. A missing file counts as size 0,
        // passes here and is reported by the failed read below.
        if (QFileInfo(path).size() > maxBytes) return later(std::nullopt, QStringLiteral("asset too large"));
        auto bytes = assetFolder->read(address);
        if (!bytes) return later(std::nullopt, QStringLiteral("no such asset"));
        return later(std::move(bytes), {});
    }
    if (!isFetchable(url)) return later(std::nullopt, QStringLiteral("only http and https addresses are fetched"));
    if (!http) return later(std::nullopt, QStringLiteral("no transport"));
    HttpRequest request;
    request.url = url;
    request.method = "GET";
    http->send(request, [callback, maxBytes](const HttpReply& reply) {
        if (!reply.ok()) return callback(std::nullopt, reply.errorText);
        if (reply.body.size() > maxBytes) return callback(std::nullopt, QStringLiteral("reply too large"));
        callback(reply.body, {});
    });
}

void PackageLoader::loadEmbedded(const std::shared_ptr<const EmbeddedPackage>& package,
                                 std::shared_ptr<DefinitionSpace> context) {
    // Taken first, so even a failing call cancels the notice of an earlier load. For a package of
    // bytes loadBytes takes one more number, and that later one is the one compared.
    const quint64 generation = ++generation_;
    if (!context) context = std::make_shared<DefinitionSpace>();
    if (!package) return fail(generation, QStringLiteral("no package"));
    if (package->kind() == EmbeddedPackage::Kind::Bytes) return loadBytes(package->bytes(), context, package->name());
    package->define(*context, sources_.engine);
    complete(generation, LoaderInfo{QString(), context, nullptr});
}

// Parses and defines before returning; only the notice waits. `url` merely labels the LoaderInfo
// here, and no file is set, so sounds keep their bytes.
void PackageLoader::loadBytes(const QByteArray& bytes, std::shared_ptr<DefinitionSpace> context, const QString& url) {
    finish(++generation_, bytes, std::move(context), url);
}

void PackageLoader::load(const QString& url, std::shared_ptr<DefinitionSpace> context) {
    const quint64 generation = ++generation_;
    std::weak_ptr<bool> alive = alive_;
    // A name in the asset folder is a file there, which the package's sounds are read from later.
    const QString file =
        QUrl(url).scheme().isEmpty() && sources_.assetFolder ? sources_.assetFolder->pathOf(url) : QString();
    sources_.fetch(
        url,
        [this, alive, generation, context, url, file](std::optional<QByteArray> bytes, const QString& error) {
            // This test has to come before any member is used, because the loader may be gone when
            // the bytes arrive.
            if (alive.expired()) return;
            if (!bytes) return fail(generation, error);
            finish(generation, *bytes, context, url, file);
        },
        DataPackage::MaxPackageBytes);
}

void PackageLoader::finish(quint64 generation, const QByteArray& bytes, std::shared_ptr<DefinitionSpace> context,
                           const QString& url, const QString& file) {
    QString error;
    // Nothing has been defined yet if this fails, so a refused package leaves the context as it
    // was. The file path is set before define runs, since define uses it to choose how sounds are
    // read.
    auto package = DataPackage::parse(bytes, &error);
    if (!package) return fail(generation, error);
    package->file = file;
    if (!context) context = std::make_shared<DefinitionSpace>();
    package->define(*context);
    complete(generation, LoaderInfo{url, context, nullptr});
}

void PackageLoader::complete(quint64 generation, LoaderInfo info) {
    std::weak_ptr<bool> alive = alive_;
    auto run = [this, alive, generation, info = std::move(info)] {
        // The alive test stands first, as reading generation_ of a destroyed loader would be
        // invalid. Example: load A takes number 1 and load B number 2; when A's notice runs, 1
        // differs from 2 and it returns silently.
        if (alive.expired() || generation != generation_) return;
        // Stored before the handler runs, so contentLoaderInfo already describes this load inside
        // it.
        info_ = info;
        // A copy: the handler may replace itself.
        if (auto handler = onComplete_) handler(info_);
    };
    if (sources_.clock)
        sources_.clock->defer(0, run);
    else
        run();
}

// Passes the same two tests as complete but leaves info_ alone, so contentLoaderInfo still
// describes the last load that succeeded.
void PackageLoader::fail(quint64 generation, const QString& error) {
    std::weak_ptr<bool> alive = alive_;
    auto run = [this, alive, generation, error] {
        if (alive.expired() || generation != generation_) return;
        LogUtil::infoOf("package does not load:", error);
        if (auto handler = onIoError_) handler(error);
    };
    if (sources_.clock)
        sources_.clock->defer(0, run);
    else
        run();
}

}  // namespace caldmere
