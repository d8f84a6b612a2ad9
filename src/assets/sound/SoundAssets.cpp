/*
 * Turns encoded sound bytes, or the files that hold them, into definitions a sound channel can
 * look up by id. Each definition carries a factory that makes a fresh QObject per call, which
 * SoundPlayer takes ownership of. defineFolder ties the pieces together: it parses the manifest,
 * registers it through defineManifest and then adds one lazy soundFile per audio file.
 */
#include "assets/sound/SoundAssets.h"

#include <QDir>
#include <QFile>

namespace caldmere::soundAssets {

SymbolDefinitionPtr sound(const QString& id, QByteArray bytes) {
    return std::make_shared<SymbolDefinition>(
        id, [bytes = std::move(bytes)]() -> QObject* { return new SoundBytesAsset(bytes); });
}

SymbolDefinitionPtr soundFile(const QString& id, const QString& path, qint64 offset, qint64 length) {
    return std::make_shared<SymbolDefinition>(id, [path, offset, length]() -> QObject* {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            // For a 1000-byte file with offset 200 and length -1, size becomes 800. An offset past
            // the end makes it negative, which the next test refuses.
            const qint64 size = length < 0 ? file.size() - offset : length;
            if (offset >= 0 && size >= 0 && size <= MaxSoundFileBytes && offset + size <= file.size() &&
                file.seek(offset))
                bytes = file.read(size);
            // A file changed since it was listed plays nothing rather than part of a sound.
            if (bytes.size() != size) bytes.clear();
        }
        return new SoundBytesAsset(bytes);
    });
}

bool defineManifest(DefinitionSpace& space, const QString& libraryName, std::shared_ptr<SoundManifest> manifest) {
    const QString marker = libraryName + QStringLiteral("Manifest");
    const QString document = marker + QStringLiteral("_XMLClass");
    // Both names are tested before either is defined, so a refusal leaves the space as it was.
    if (space.find(marker) || space.find(document)) return false;
    space.define(std::make_shared<SymbolDefinition>(marker, [] { return new QObject; }));
    space.define(std::make_shared<SymbolDefinition>(
        document, [manifest = std::move(manifest)]() -> QObject* { return new SoundManifestAsset(manifest); }));
    return true;
}

bool defineFolder(DefinitionSpace& space, const QString& libraryName, const QString& folder, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QDir dir(folder);
    QFile manifestFile(dir.filePath(libraryName + QStringLiteral("Manifest.xml")));
    if (manifestFile.size() > SoundManifest::MaxBytes || !manifestFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no readable manifest in %1").arg(folder));
    QString why;
    auto manifest = SoundManifest::parse(manifestFile.readAll(), &why);
    if (!manifest) return fail(QStringLiteral("%1: %2").arg(manifestFile.fileName(), why));
    // Nothing enters the space until the manifest has parsed, so a failed call adds no sounds
    // either.
    if (!defineManifest(space, libraryName, manifest))
        return fail(QStringLiteral("the %1 library is defined already").arg(libraryName));
    const QStringList patterns{QStringLiteral("*.ogg"), QStringLiteral("*.mp3"), QStringLiteral("*.wav")};
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name)) {
        if (info.size() > MaxSoundFileBytes || !info.isReadable()) continue;
        // completeBaseName() drops only the last ending: "a.b.ogg" defines "a.b".
        space.define(soundFile(info.completeBaseName(), info.filePath()));
    }
    return true;
}

}  // namespace caldmere::soundAssets
