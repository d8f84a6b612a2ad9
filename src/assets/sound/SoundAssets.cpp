#include "assets/sound/SoundAssets.h"

namespace caldmere::soundAssets {

SymbolDefinitionPtr sound(const QString& id, QByteArray bytes) {
    return std::make_shared<SymbolDefinition>(
        id, [bytes = std::move(bytes)]() -> QObject* { return new SoundAsset(Sound::decode(bytes)); });
}

bool defineManifest(DefinitionSpace& space, const QString& libraryName, std::shared_ptr<SoundManifest> manifest) {
    const QString marker = libraryName + QStringLiteral("Manifest");
    const QString document = marker + QStringLiteral("_XMLClass");
    if (space.find(marker) || space.find(document)) return false;
    space.define(std::make_shared<SymbolDefinition>(marker, [] { return new QObject; }));
    space.define(std::make_shared<SymbolDefinition>(
        document, [manifest = std::move(manifest)]() -> QObject* { return new SoundManifestAsset(manifest); }));
    return true;
}

}  // namespace caldmere::soundAssets
