/*
 * Declares how visual and audio assets, taken from embedded packages or from addresses, are added
 * for loading and how their loading is followed. Each add method returns a shared AssetItem for
 * the asset added. The load steps take no arguments, so the asset they act on has to come from
 * state the implementation keeps. Progress can be read through progress() or received through the
 * callback.
 */
#pragma once
// The queue of packages loaded after start-up, strictly one after another.

#include <QString>
#include <functional>
#include <memory>

namespace caldmere {

struct AssetItem;
class DefinitionSpace;
class EmbeddedPackage;
class ISoundPlayer;
class PackageLoader;
class SymbolLibrary;

class IAssetItemLoader {
public:
    virtual ~IAssetItemLoader() = default;
    virtual QString updateEventConstant() const = 0;
    virtual void setProgressCallback(std::function<void(quint32)> callback) = 0;
    virtual quint32 progress() const = 0;
    // "", "Loading Assets" or "Complete".
    virtual QString currentState() const = 0;
    // Defaults of a virtual method come from the type the call is made through, so a call through
    // this interface uses these values even if an override declares others.
    virtual std::shared_ptr<AssetItem> addVisualAssetFromBinary(std::shared_ptr<const EmbeddedPackage> assetClass,
                                                                std::shared_ptr<PackageLoader> loader = {},
                                                                std::shared_ptr<DefinitionSpace> context = {},
                                                                std::shared_ptr<SymbolLibrary> library = {},
                                                                bool loadImmediate = false) = 0;
    virtual std::shared_ptr<AssetItem> addVisualAssetFromUrl(const QString& url,
                                                             std::shared_ptr<PackageLoader> loader = {},
                                                             std::shared_ptr<DefinitionSpace> context = {},
                                                             std::shared_ptr<SymbolLibrary> library = {},
                                                             bool loadImmediate = false) = 0;
    // The argument order differs from the visual version: the package comes fourth, after the
    // loader, context and sound player, and only loadImmediate may be omitted.
    virtual std::shared_ptr<AssetItem> addAudioAssetFromBinary(std::shared_ptr<PackageLoader> loader,
                                                               std::shared_ptr<DefinitionSpace> context,
                                                               std::shared_ptr<ISoundPlayer> soundPlayer,
                                                               std::shared_ptr<const EmbeddedPackage> assetClass,
                                                               bool loadImmediate = false) = 0;
    // Here the address comes first again, and a sound player stands where the visual version takes
    // a symbol library.
    virtual std::shared_ptr<AssetItem> addAudioAssetFromUrl(const QString& url,
                                                            std::shared_ptr<PackageLoader> loader = {},
                                                            std::shared_ptr<DefinitionSpace> context = {},
                                                            std::shared_ptr<ISoundPlayer> soundPlayer = {},
                                                            bool loadImmediate = false) = 0;
    virtual void beginAssetLoading() = 0;
    virtual void loadNextAsset() = 0;
    virtual void loadBinaryAsset() = 0;
    virtual void loadUrlAsset() = 0;
    virtual void dispatchProgress() = 0;
    virtual void dispatchStateChange() = 0;
};

}  // namespace caldmere
