#pragma once
// How a loaded package carries sounds. Each sound is a definition named by its id whose instance is
// a SoundBytesAsset (its encoded bytes, as data packages define them); a channel decodes it once.
// A library that a sound channel named N reads also holds the definitions N + "Manifest" (its
// presence marks the library) and N + "Manifest_XMLClass", whose instances all hand out the
// library's one manifest document.

#include "assets/packages/DataPackage.h"
#include "assets/sound/SoundManifest.h"
#include "core/util/SymbolLibrary.h"

#include <QObject>

namespace caldmere {

class SoundManifestAsset : public QObject {
    Q_OBJECT
public:
    explicit SoundManifestAsset(std::shared_ptr<SoundManifest> data) : data_(std::move(data)) {}
    const std::shared_ptr<SoundManifest>& data() const { return data_; }

private:
    std::shared_ptr<SoundManifest> data_;
};

namespace soundAssets {

// A sound definition over encoded bytes (MP3, WAV or OGG).
SymbolDefinitionPtr sound(const QString& id, QByteArray bytes);
// A sound definition over a file, or the part of one from `offset` for `length` bytes (to its end
// when negative), read when the sound is first played: a library's sounds stay on disk until then
// (its music alone is megabytes). A file gone or cut short by then plays nothing.
SymbolDefinitionPtr soundFile(const QString& id, const QString& path, qint64 offset = 0, qint64 length = -1);
// Defines the library's two manifest definitions; false, defining nothing, when the space holds
// either name already.
bool defineManifest(DefinitionSpace& space, const QString& libraryName, std::shared_ptr<SoundManifest> manifest);

// Bigger sound files than any library carries are left out.
constexpr qint64 MaxSoundFileBytes = 32 << 20;

// Defines a library kept as a folder: its manifest in libraryName + "Manifest.xml" and one sound
// file per definition, named by the definition with an .ogg, .mp3 or .wav ending, read when played.
// False, with the reason in `error`, when the manifest is missing or unreadable; a sound file that
// cannot be read is left out, so that playing it plays nothing.
bool defineFolder(DefinitionSpace& space, const QString& libraryName, const QString& folder, QString* error = nullptr);

}  // namespace soundAssets
}  // namespace caldmere
