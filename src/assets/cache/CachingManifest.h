#pragma once
// The bitmap cache's store: an index in memory of the PNG images saved in this run, their files
// under cache/VERSION/TYPE/ in the player's data directory, and the purge of other versions'
// folders. A lookup finds only what this run saved; files are written on every save, and reading
// one serves a saved entry whose bytes are gone. Callbacks always come later, never inside the
// call, and every request is answered, with no bitmap when it fails (also when the bytes do not
// decode).

#include "assets/cache/CachingRequest.h"

#include <QHash>
#include <QRect>
#include <optional>
#include <stdexcept>

namespace caldmere {

class Clock;
class Storage;

class CachingManifest {
public:
    static constexpr quint32 STATIC_MCVE_ASSET = 1;
    static constexpr quint32 STATIC_TEXT_ASSET = 2;
    static constexpr quint32 FULL_SCREEN_IMAGE = 3;
    static constexpr quint32 ANY_TYPE = 0x80000000u;
    // Errors raised to the caller: "needs a callback", "bad file reference to cache", "Bad path".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Entry {
        QString name;
        quint32 type = 0;
        QString pathValue;  // the type folder, "fullscreen/" and so on
        std::optional<QByteArray> pngBytes;
    };

    CachingManifest(std::shared_ptr<Storage> storage, std::shared_ptr<Clock> clock, quint32 versionNumeric);

    static QString folderOf(quint32 type);

    bool hasCachedAssetFor(const QString& name, quint32 type = ANY_TYPE);
    CachingRequestPtr retrieveASync(const QString& name, quint32 type, CachingRequest::Callback callback);
    void addStaticFullscreenAsset(const QString& name, const QImage& bitmap, bool standardEncoding = true,
                                  QRect rect = {});
    void addStaticMCVEAsset(const QString& name, const QImage& bitmap, bool standardEncoding = true, QRect rect = {});

    // "cache/", made when missing.
    QString cacheRoot();
    // "cache/VERSION/", or none when that name is taken by a file.
    std::optional<QString> currentVersionCacheFolder();
    void onlyKeepCurrentVersion();
    void purgeAllBut(const QStringList& names);

    // The index, for tests and the debug output.
    const Entry* entry(const QString& name, quint32 type) const;

private:
    void add(const QString& name, quint32 type, const QImage& bitmap, bool standardEncoding, QRect rect);
    void later(const CachingRequestPtr& request);
    bool isFolder(const QString& name) const;

    std::shared_ptr<Storage> storage_;
    std::shared_ptr<Clock> clock_;
    quint32 version_;
    QHash<quint32, QHash<QString, Entry>> mappings_;
    std::optional<QString> root_, versionFolder_;
    // The latest hit or retrieval, and the bitmap decoded for it.
    QString memoName_;
    quint32 memoType_ = 0;
    QImage memoBitmap_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere
