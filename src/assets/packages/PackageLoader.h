#pragma once
// Loads one package into a definition space and then describes it (LoaderInfo), the way a symbol
// library takes it. Embedded symbol packages are made with the QML engine; everything from
// outside is a data package (DataPackage) and never code. An address is fetched only over http or
// https; a relative name is read from the asset folder, which refuses names that climb out of it.
// Completion and failure are announced later, never inside the call that loads.

#include "core/util/SymbolLibrary.h"

#include <QQmlEngine>
#include <QUrl>
#include <optional>

namespace caldmere {

class Clock;
class EmbeddedPackage;
class Http;
class Storage;

// Where packages and data from outside come from.
struct AssetSources {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Http> http;            // none: addresses fail
    std::shared_ptr<Storage> assetFolder;  // none: relative names fail
    QPointer<QQmlEngine> engine;           // makes embedded symbols

    // The bytes behind an address or a relative name, or none with the reason. The callback runs
    // later, exactly once. Bigger replies than `maxBytes` are refused.
    using BytesCallback = std::function<void(std::optional<QByteArray> bytes, const QString& error)>;
    void fetch(const QString& address, BytesCallback callback, qint64 maxBytes) const;
    // Whether a server-given address may be fetched at all.
    static bool isFetchable(const QUrl& url);
};

class PackageLoader {
public:
    using Completed = std::function<void(const LoaderInfo& info)>;
    using Failed = std::function<void(const QString& error)>;

    explicit PackageLoader(AssetSources sources) : sources_(std::move(sources)) {}
    PackageLoader(const PackageLoader&) = delete;
    PackageLoader& operator=(const PackageLoader&) = delete;

    void setOnComplete(Completed completed) { onComplete_ = std::move(completed); }
    void setOnIoError(Failed failed) { onIoError_ = std::move(failed); }

    void loadEmbedded(const std::shared_ptr<const EmbeddedPackage>& package, std::shared_ptr<DefinitionSpace> context);
    void loadBytes(const QByteArray& bytes, std::shared_ptr<DefinitionSpace> context, const QString& url = {});
    void load(const QString& url, std::shared_ptr<DefinitionSpace> context);
    // Drops a load in flight: neither notice comes.
    void close() { ++generation_; }

    // What the last completed load left.
    const LoaderInfo& contentLoaderInfo() const { return info_; }
    const AssetSources& sources() const { return sources_; }

private:
    void finish(quint64 generation, const QByteArray& bytes, std::shared_ptr<DefinitionSpace> context,
                const QString& url, const QString& file = {});
    void complete(quint64 generation, LoaderInfo info);
    void fail(quint64 generation, const QString& error);

    AssetSources sources_;
    Completed onComplete_;
    Failed onIoError_;
    LoaderInfo info_;
    quint64 generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere
