#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace caldmere {

Storage::Storage(QString root) : root_(QDir::cleanPath(std::move(root))) { QDir().mkpath(root_); }

QString Storage::pathOf(const QString& name) const {
    if (QDir::isAbsolutePath(name)) return {};
    const QString path = QDir::cleanPath(root_ + u'/' + name);
    if (path != root_ && !path.startsWith(root_ + u'/')) return {};
    return path;
}

bool Storage::write(const QString& name, const QByteArray& content, QString* error) const {
    const QString path = pathOf(name);
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (path.isEmpty()) return fail(QStringLiteral("name outside the data directory"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(content) != content.size()) return fail(file.errorString());
    if (!file.commit()) return fail(file.errorString());
    return true;
}

std::optional<QByteArray> Storage::read(const QString& name) const {
    const QString path = pathOf(name);
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool Storage::exists(const QString& name) const {
    const QString path = pathOf(name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool Storage::remove(const QString& name) const {
    const QString path = pathOf(name);
    if (path.isEmpty() || path == root_) return false;
    QFileInfo info(path);
    if (info.isDir()) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QStringList Storage::list(const QString& folder) const {
    const QString path = folder.isEmpty() ? root_ : pathOf(folder);
    if (path.isEmpty()) return {};
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

bool Storage::makeFolder(const QString& name) const {
    const QString path = pathOf(name);
    return !path.isEmpty() && QDir().mkpath(path);
}

}  // namespace caldmere
