#include "assets/sound/SoundFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace caldmere::soundFolder {

QString root() {
    // The effects' manifest marks a complete folder; a stray "assets" without it is passed over.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
    if (QFileInfo::exists(beside + QStringLiteral("/SoundEffects/SoundEffectsManifest.xml"))) return beside;
    return QStringLiteral(CALDMERE_SOUNDS_DIR);
}

QString library(const QString& libraryName) { return root() + QLatin1Char('/') + libraryName; }

QString assetRoot() { return QFileInfo(root()).absolutePath(); }

}  // namespace caldmere::soundFolder
