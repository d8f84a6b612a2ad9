#pragma once
// One queued package of the asset loader: embedded or from an address, visual (pictures and
// animations for a symbol library) or audio (a sound package for a channel, or a voice pack whose
// bytes go to the voice pack player).

#include "core/util/SymbolLibrary.h"

#include <QByteArray>
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace caldmere {

class EmbeddedPackage;
class ISoundPlayer;
class PackageLoader;

struct AssetItem {
    bool isAudio = false, isBinary = false, isData = false, isExternal = false, isVisual = false;
    std::shared_ptr<PackageLoader> loader;
    quint64 dataLoader = 0;  // the data request of a data item, once it started
    std::optional<QByteArray> data;
    std::shared_ptr<DefinitionSpace> context;
    SymbolLibraryPtr library;
    std::shared_ptr<ISoundPlayer> soundPlayer;
    std::shared_ptr<const EmbeddedPackage> assetClass;
    bool loadImmediate = false, loaded = false, loading = false, canceled = false;
    QString url;
    std::function<void()> onComplete;
    std::function<void()> onError;  // carried for callers; the loader never calls it
};
using AssetItemPtr = std::shared_ptr<AssetItem>;

}  // namespace caldmere
