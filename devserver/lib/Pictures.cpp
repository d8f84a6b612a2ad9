#include "devserver/lib/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace caldmere::devserver {

std::optional<QString> Pictures::resolve(const QString& path) const {
    static const QRegularExpression part(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$"));
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.size() > 8) return std::nullopt;
    for (const QString& name : parts)
        if (!part.match(name).hasMatch() || name.contains(QLatin1String(".."))) return std::nullopt;
    if (contentType(parts.last()).isEmpty()) return std::nullopt;

    const QFileInfo file(QDir(root_).filePath(parts.join(QLatin1Char('/'))));
    const QString rootPath = QFileInfo(root_).canonicalFilePath();
    const QString filePath = file.canonicalFilePath();
    // Links inside the folder could still point out of it.
    if (rootPath.isEmpty() || filePath.isEmpty() || !file.isFile() || !filePath.startsWith(rootPath + QLatin1Char('/')))
        return std::nullopt;
    return filePath;
}

QString Pictures::contentType(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) return QStringLiteral("image/png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
    if (suffix == QLatin1String("svg")) return QStringLiteral("image/svg+xml");
    if (suffix == QLatin1String("gif")) return QStringLiteral("image/gif");
    return {};
}

}  // namespace caldmere::devserver
