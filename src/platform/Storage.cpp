#include "platform/Storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace caldmere {

namespace {
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A write's new content waits under its name and this mark until it replaces the old file.
const QByteArray kUnfinished = QByteArrayLiteral(".unfinished-");
}  // namespace

Storage::Storage(QString root) : root_(QDir::cleanPath(std::move(root))) {
    QDir().mkpath(root_);
    // A writer stopped between making its new content and putting it in place (the game killed
    // mid-write) left that content behind; nothing reads it, and each kill would leave another.
    // Opening clears the folder's own files (the store's and the journal's); a file in a folder
    // below is cleared when it is next written. The folder is not walked: it may be one the
    // game shares, such as the one beside its program.
    removeUnfinished(root_, {});
}

void Storage::removeUnfinished(const QString& folder, const QString& name) {
    const QString mark = QString::fromLatin1(kUnfinished);
    QDirIterator unfinished(folder, {QStringLiteral("*") + mark + QStringLiteral("??????")},
                            QDir::Files | QDir::Hidden);
    while (unfinished.hasNext()) {
        const QString path = unfinished.next();
        // Of one file's writes, by its exact name (a name may hold a pattern's characters).
        if (name.isEmpty() || unfinished.fileName() == name + mark + unfinished.fileName().right(6))
            QFile::remove(path);
    }
}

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
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    removeUnfinished(folder, QFileInfo(path).fileName());
    // The new content goes to a file of its own beside the old one and replaces it only once every
    // byte is known to be on disk: a short write, a failed sync or a full disk leaves the old file
    // as it was. (A save file's commit has been seen to report success on a full disk.)
    QByteArray temporary = QFile::encodeName(path) + kUnfinished + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(systemError(errno));
    auto abandon = [&](int code, bool open) {
        if (open) ::close(fd);
        ::unlink(temporary.constData());
        return fail(systemError(code));
    };
    const char* next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return abandon(written < 0 ? errno : ENOSPC, true);
        next += written;
        left -= written;
    }
    if (::fsync(fd) != 0) return abandon(errno, true);
    if (::close(fd) != 0) return abandon(errno, false);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) return abandon(errno, false);
    // The rename reaches the disk with its folder. The new content is in place either way, so a
    // folder that cannot be synced (some file systems refuse) does not fail the write.
    if (const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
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
