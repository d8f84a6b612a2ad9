#pragma once
// The asset source of this build: every start-up package is compiled into the application and
// handed over whole; the music package alone is loaded from the asset path after start-up.

#include "core/util/ISwfAssets.h"

#include <stdexcept>

namespace caldmere::startup {

class EmbeddedSwfAssets_CM_mobile_normal : public ISwfAssets {
public:
    // One embedded package per start-up package; each call hands over the package's contents.
    static std::shared_ptr<const EmbeddedPackage> MobileAssets();
    static std::shared_ptr<const EmbeddedPackage> WelcomeBoost();
    static std::shared_ptr<const EmbeddedPackage> UISwf();
    static std::shared_ptr<const EmbeddedPackage> TempSwf();
    static std::shared_ptr<const EmbeddedPackage> ArtSwf();
    static std::shared_ptr<const EmbeddedPackage> FxSwf();
    static std::shared_ptr<const EmbeddedPackage> CitySelectorSwf();
    static std::shared_ptr<const EmbeddedPackage> SpecialityCitySelectorSwf();
    static std::shared_ptr<const EmbeddedPackage> EffectsSwf();
    // Declared for the voice pack and the sale offer; this build embeds neither.
    static std::shared_ptr<const EmbeddedPackage> VoiceBytes() { return nullptr; }
    static std::shared_ptr<const EmbeddedPackage> CurrentSaleOffer() { return nullptr; }

    bool isEmbedded() const override { return true; }
    QUrl getAssetUrl(const QString&) const override { return {}; }
    // The package of that name; none for the voice pack and the sale offer. Any other name,
    // the music package's among them, is an error.
    std::shared_ptr<const EmbeddedPackage> getAssetEmbed(const QString& name) const override;
    QString getMusicAssetName() const override;
    // A new, empty space on every call. Packages only define symbols of the application's own
    // compiled resources: nothing in a package runs as code.
    std::shared_ptr<DefinitionSpace> getLoaderContext() const override { return std::make_shared<DefinitionSpace>(); }
    bool canCheckLoadedAssets() const override { return false; }
    bool loadableAssetExists(const QString&) const override { return false; }
};

}  // namespace caldmere::startup
