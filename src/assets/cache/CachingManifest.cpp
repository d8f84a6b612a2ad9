/*
 * Turns bitmaps into PNG bytes, keeps those in an index and in files, and decodes them again on
 * request. add() encodes, writes the file and only then replaces the index entry. retrieveASync()
 * tries the last decoded bitmap, then the entry's bytes, then the file, and answers through the
 * clock, from later() or from the decode step. Paths start in currentVersionCacheFolder(), which
 * purges other versions before it settles on a folder.
 */
#include "assets/cache/CachingManifest.h"

#include "core/util/LogUtil.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace caldmere {
namespace {
// Larger than any screen the client draws for; bigger pictures are not decoded.
constexpr int MaxDecodedSide = 8192;

// The size is read before the pixels are decoded, so an oversized picture is refused without
// allocating its bitmap. A side of 8192 still passes and 8193 gives a null image, as do bytes with
// no readable size.
QImage decodePng(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxDecodedSide || size.height() > MaxDecodedSide) return {};
    return reader.read();
}
}  // namespace

CachingManifest::CachingManifest(std::shared_ptr<Storage> storage, std::shared_ptr<Clock> clock, quint32 versionNumeric)
    : storage_(std::move(storage)), clock_(std::move(clock)), version_(versionNumeric) {}

QString CachingManifest::folderOf(quint32 type) {
    switch (type) {
        case STATIC_MCVE_ASSET:
            return QStringLiteral("mcve/");
        case STATIC_TEXT_ASSET:
            return QStringLiteral("text/");
        case FULL_SCREEN_IMAGE:
            return QStringLiteral("fullscreen/");
        default:
            return {};
    }
}

// The pointer leads into mappings_, so use it before the index next changes. ANY_TYPE finds
// nothing here, because entries are stored under their own type.
const CachingManifest::Entry* CachingManifest::entry(const QString& name, quint32 type) const {
    const auto table = mappings_.constFind(type);
    if (table == mappings_.cend()) return nullptr;
    const auto found = table->constFind(name);
    return found == table->cend() ? nullptr : &*found;
}

bool CachingManifest::hasCachedAssetFor(const QString& name, quint32 type) {
    if (memoName_ == name && memoType_ == type) return true;
    const QList<quint32> types = type == ANY_TYPE
                                     ? QList<quint32>{STATIC_MCVE_ASSET, STATIC_TEXT_ASSET, FULL_SCREEN_IMAGE}
                                     : QList<quint32>{type};
    for (quint32 each : types) {
        if (!entry(name, each)) continue;
        // This bitmap may belong to another name. Were it kept when the memo moves on,
        // retrieveASync() would answer with the wrong picture; a null bitmap sends it on to
        // decode.
        memoBitmap_ = QImage();
        if (type != ANY_TYPE) {
            memoName_ = name;
            memoType_ = type;
        }
        return true;
    }
    return false;
}

// The closure holds the request but not the manifest, so a caller may drop its pointer and the
// answer still arrives.
void CachingManifest::later(const CachingRequestPtr& request) {
    clock_->defer(1, [request] {
        if (request->callback) request->callback(request);
    });
}

CachingRequestPtr CachingManifest::retrieveASync(const QString& name, quint32 type, CachingRequest::Callback callback) {
    if (!callback) throw Error("needs a callback");
    auto request = std::make_shared<CachingRequest>(CachingRequest{name, type, std::move(callback), QImage()});
    if (memoName_ == name && memoType_ == type && !memoBitmap_.isNull()) {
        request->bitmapData = memoBitmap_;
        later(request);
        return request;
    }
    const Entry* found = entry(name, type);
    if (!found) {
        LogUtil::infoOf("retrieve failed for ", name, type);
        later(request);
        return request;
    }
    std::optional<QByteArray> bytes = found->pngBytes;
    if (!bytes) {
        memoName_ = name;
        memoType_ = type;
        memoBitmap_ = QImage();
        const auto folder = currentVersionCacheFolder();
        if (folder && isFolder(*folder + found->pathValue))
            bytes = storage_->read(*folder + found->pathValue + name + QStringLiteral(".png"));
        if (!bytes) {
            LogUtil::infoOf("retrieve failed for ", name, type,
                            QStringLiteral("non existent directory:") + found->pathValue);
            later(request);
            return request;
        }
        // Bytes read from the file go back into the entry, so the next retrieval skips the disk.
        mappings_[type][name].pngBytes = bytes;
    }
    // Decoding runs after this call returns, as the image decoder's would.
    std::weak_ptr<bool> alive = alive_;
    // The bytes are captured by value, so a save under the same name before this runs does not
    // change what this request gets.
    clock_->defer(0, [this, alive, request, bytes = *bytes] {
        if (alive.expired()) return;
        const QImage image = decodePng(bytes);
        if (image.isNull()) {
            // Reported like the other failures: answered, without a bitmap.
            LogUtil::infoOf("retrieve failed for ", request->assetName, request->cacheType,
                            "the image does not decode");
        } else {
            request->bitmapData = image;
            memoName_ = request->assetName;
            memoType_ = request->cacheType;
            memoBitmap_ = image;
        }
        request->callback(request);
    });
    return request;
}

void CachingManifest::addStaticFullscreenAsset(const QString& name, const QImage& bitmap, bool standardEncoding,
                                               QRect rect) {
    add(name, FULL_SCREEN_IMAGE, bitmap, standardEncoding, rect);
}

void CachingManifest::addStaticMCVEAsset(const QString& name, const QImage& bitmap, bool standardEncoding, QRect rect) {
    add(name, STATIC_MCVE_ASSET, bitmap, standardEncoding, rect);
}

// The path errors are thrown before the index insert, so a refused save leaves the former entry in
// place. A null rect means the whole bitmap; a 32 by 32 rect at (10, 10) saves just that part.
void CachingManifest::add(const QString& name, quint32 type, const QImage& bitmap, bool standardEncoding, QRect rect) {
    const QImage part = rect.isNull() ? bitmap : bitmap.copy(rect);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // The fast encoding compresses less: quicker, larger files.
        if (!standardEncoding) writer.setQuality(90);
        writer.write(part);
    }
    Entry made{name, type, folderOf(type), std::nullopt};
    const auto version = currentVersionCacheFolder();
    if (!version) throw Error("Bad path");
    const QString typeFolder = *version + made.pathValue;
    if (storage_->exists(typeFolder) && !isFolder(typeFolder)) throw Error("Bad path");
    storage_->makeFolder(typeFolder);
    const QString file = typeFolder + name + QStringLiteral(".png");
    storage_->write(file, png);  // a failed write leaves the bytes in memory, which serve this run
    LogUtil::infoOf("saving to ", storage_->pathOf(file), part.sizeInBytes(), png.size());
    made.pngBytes = png;
    mappings_[type].insert(name, made);
}

// A file, a missing name and an empty path all give false, so callers pair this with exists() to
// tell a file in the way from a folder not yet made.
bool CachingManifest::isFolder(const QString& name) const {
    const QString path = storage_->pathOf(name);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString CachingManifest::cacheRoot() {
    if (root_) return *root_;
    const QString name = QStringLiteral("cache");
    if (storage_->exists(name) && !isFolder(name)) throw Error("bad file reference to cache");
    storage_->makeFolder(name);
    root_ = name + QLatin1Char('/');
    return *root_;
}

// The remembered folder is checked on each call, as it can vanish while the program runs; then
// purge and creation repeat. Version 412 gives "cache/412/". The purge spares that name whatever
// it is, so a file in the way is still found below and gives none.
std::optional<QString> CachingManifest::currentVersionCacheFolder() {
    if (versionFolder_ && isFolder(*versionFolder_)) {
        LogUtil::info(QStringLiteral("found valid version cache folder"));
        return versionFolder_;
    }
    onlyKeepCurrentVersion();
    const QString name = cacheRoot() + QString::number(version_);
    if (storage_->exists(name)) {
        if (!isFolder(name)) return std::nullopt;
    } else {
        storage_->makeFolder(name);
    }
    versionFolder_ = name + QLatin1Char('/');
    return versionFolder_;
}

void CachingManifest::onlyKeepCurrentVersion() { purgeAllBut({QString::number(version_)}); }

// Names must match in full: keeping 412 still removes 41. An empty list empties the cache folder.
void CachingManifest::purgeAllBut(const QStringList& names) {
    const QString root = cacheRoot();
    for (const QString& name : storage_->list(root)) {
        if (names.contains(name)) continue;
        // Asked before the removal, since afterwards nothing is left to tell a folder from a file.
        const bool folder = isFolder(root + name);
        storage_->remove(root + name);
        LogUtil::infoOf(folder ? "deleted directory " : "deleted file ", name);
    }
}

}  // namespace caldmere
