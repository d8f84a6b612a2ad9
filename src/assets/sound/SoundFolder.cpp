#include "assets/sound/SoundFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace caldmere::soundFolder {

namespace {
QString& chosen() {
    static QString folder;
    return folder;
}

// The effects' manifest marks a complete folder; a stray "assets" without it is passed over.
bool complete(const QString& folder) {
    return QFileInfo::exists(folder + QStringLiteral("/SoundEffects/SoundEffectsManifest.xml"));
}
}  // namespace

void setRoot(const QString& folder) { chosen() = folder; }

QString root() {
    if (!chosen().isEmpty()) return chosen();
    // Only places relative to the executable: an installed client must not reach back into the build
    // tree it came from.
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& relative : {QStringLiteral("assets"), QStringLiteral("content/assets")}) {
        const QString folder = here.filePath(relative);
        if (complete(folder)) return folder;
    }
    return here.filePath(QStringLiteral("assets"));
}

QString library(const QString& libraryName) { return root() + QLatin1Char('/') + libraryName; }

QString assetRoot() { return QFileInfo(root()).absolutePath(); }

}  // namespace caldmere::soundFolder
