#pragma once
// The asset source: where each package comes from, embedded in the application or fetched, and
// the definition space packages load into.

#include "core/util/SymbolLibrary.h"

#include <QUrl>

namespace caldmere {

// A package compiled into the application; the asset subsystem defines it.
class EmbeddedPackage;

class ISwfAssets {
public:
    virtual ~ISwfAssets() = default;
    virtual bool isEmbedded() const = 0;
    // Where to fetch the package; an empty address for none.
    virtual QUrl getAssetUrl(const QString& name) const = 0;
    // The embedded package of that name, or none.
    virtual std::shared_ptr<const EmbeddedPackage> getAssetEmbed(const QString& name) const = 0;
    virtual QString getMusicAssetName() const = 0;
    // The space that packages load into, shared with the application.
    virtual std::shared_ptr<DefinitionSpace> getLoaderContext() const = 0;
    // Whether loadableAssetExists can be asked.
    virtual bool canCheckLoadedAssets() const = 0;
    virtual bool loadableAssetExists(const QString& name) const = 0;
};

}  // namespace caldmere
