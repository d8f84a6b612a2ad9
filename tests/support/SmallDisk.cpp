/*
 * Starts a child process that mounts a tmpfs of the given size in its own mount namespace, and
 * works on it through the child's root under /proc. The constructor waits for the child's word
 * that the mount is there, and the other methods need that child alive. Filling and emptying go
 * through one hidden filler file.
 */
#include "support/SmallDisk.h"

#include <sys/statvfs.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace caldmere::testing {

namespace {
const QString kFiller = QStringLiteral(".filler");
}

SmallDisk::SmallDisk(qint64 bytes) {
    if (!mountPoint_.isValid()) {
        whyNot_ = QStringLiteral("no folder to mount on");
        return;
    }
    // The shell mounts, says so and then waits on its input, holding the namespace open.
    holder_.start(
        QStringLiteral("unshare"),
        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
         QStringLiteral("-c"),
         QStringLiteral("mount -t tmpfs -o size=%1,mode=0700 caldmere-test \"$0\" && echo mounted && exec cat")
             .arg(bytes),
         mountPoint_.path()});
    if (!holder_.waitForStarted(10000)) {
        whyNot_ = QStringLiteral("unshare does not start: ") + holder_.errorString();
        return;
    }
    while (!holder_.canReadLine() && holder_.state() == QProcess::Running) holder_.waitForReadyRead(10000);
    if (holder_.readLine().trimmed() != "mounted") {
        // Waiting for the exit first lets the child's whole error output arrive before it is read
        // as the reason.
        holder_.waitForFinished(10000);
        whyNot_ = QString::fromLocal8Bit(holder_.readAllStandardError()).trimmed();
        if (whyNot_.isEmpty()) whyNot_ = QStringLiteral("the mount did not answer");
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (holder_.state() == QProcess::NotRunning) return;
    // End of input makes cat exit, and the namespace goes with it; the kill is for a child that
    // has not ended within ten seconds.
    holder_.closeWriteChannel();
    if (!holder_.waitForFinished(10000)) holder_.kill();
    holder_.waitForFinished(10000);
}

QString SmallDisk::path() const {
    return QStringLiteral("/proc/%1/root%2").arg(holder_.processId()).arg(mountPoint_.path());
}

qint64 SmallDisk::freeBytes() const {
    struct statvfs figures {};
    if (::statvfs(QFile::encodeName(path()).constData(), &figures) != 0) return -1;
    return qint64(figures.f_bavail) * qint64(figures.f_frsize);
}

void SmallDisk::fill(qint64 leave) {
    QFile filler(path() + u'/' + kFiller);
    // Appending lets a second fill go on from the present filler, and without buffering a short
    // write shows at once that the disk is full.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray page(PAGE, 'f');
    while (filler.write(page) == PAGE) {
    }
    filler.close();
    // What is left free is what the filler gives back from its end.
    const qint64 size = QFileInfo(filler).size();
    // Cutting the end gives back whole pages only: a filler of 40960 bytes with leave 4096 shrinks
    // to 36864 and frees one page, and leave 5000 frees no more than that. A leave beyond the
    // filler's size empties it.
    QFile::resize(filler.fileName(), std::max<qint64>(0, size - size % PAGE - leave));
}

void SmallDisk::empty() { QFile::remove(path() + u'/' + kFiller); }

QStringList SmallDisk::names() const {
    // Hidden entries are asked for so that dot files left by a writer show up, which brings in the
    // filler too; hence its removal.
    QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    names.removeAll(kFiller);
    return names;
}

}  // namespace caldmere::testing
