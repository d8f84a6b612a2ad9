#include "platform/Storage.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

using namespace caldmere;
using namespace caldmere::testing;

TEST(Storage, NamesOutsideTheRootAreRefused) {
    QTemporaryDir dir;
    Storage storage(dir.path());
    EXPECT_TRUE(storage.write(QStringLiteral("a/b.txt"), "x"));
    EXPECT_EQ(storage.read(QStringLiteral("a/b.txt")).value_or(""), "x");
    for (const char* bad : {"../escape", "/etc/passwd", "a/../../x"}) {
        QString error;
        EXPECT_FALSE(storage.write(QString::fromLatin1(bad), "x", &error)) << bad;
        EXPECT_FALSE(storage.read(QString::fromLatin1(bad))) << bad;
    }
    EXPECT_TRUE(storage.remove(QStringLiteral("a")));
    EXPECT_FALSE(storage.exists(QStringLiteral("a/b.txt")));
    EXPECT_FALSE(storage.remove(QString()));
}

// A writer killed at any moment leaves the old version or the new one, whole; the file it was
// writing when it died goes at the next start, so a device whose game is killed again and again
// (as phones do) does not fill up with them.
TEST(Storage, KillingTheWriterLeavesOneWholeVersion) {
    QTemporaryDir dir;
    for (int attempt = 0; attempt < 8; ++attempt) {
        QProcess writer;
        writer.start(QStringLiteral(CALDMERE_BINARY_DIR "/tests/storage_writer"),
                     {dir.path(), QStringLiteral("journal")});
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::msleep(20 + attempt * 7);
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        writer.waitForFinished();

        Storage storage(dir.path());
        const auto content = storage.read(QStringLiteral("journal"));
        ASSERT_TRUE(content);
        const qsizetype newline = content->indexOf('\n');
        ASSERT_GT(newline, 0);
        const int round = content->left(newline).toInt();
        const QByteArray body = content->mid(newline + 1);
        ASSERT_EQ(body.size(), 1 << 20);
        EXPECT_EQ(body.count(char('a' + round % 26)), body.size());
        EXPECT_EQ(storage.list(), QStringList{QStringLiteral("journal")});
    }
}

// What a killed write left goes without walking the folder: the folder's own at the next opening,
// one below it when that same file is next written. The folder may be one the game shares (the
// assets' beside its program), whose trees are not the game's to sweep.
TEST(Storage, WhatAKilledWriteLeftGoesWithoutWalkingTheFolder) {
    QTemporaryDir dir;
    auto make = [&dir](const QString& name) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("half") == 4;
    };
    const QStringList left = {
        QStringLiteral("LSO.json.unfinished-a1B2c3"), QStringLiteral("cache/x.png.unfinished-Zz9yY8"),
        QStringLiteral("cache/y[1].png.unfinished-Qq7wW6"), QStringLiteral("other/tree/file.unfinished-Pp5oO4")};
    for (const QString& name : left) ASSERT_TRUE(make(name)) << name.toStdString();
    Storage storage(dir.path());
    EXPECT_FALSE(QFile::exists(dir.filePath(left[0])));
    for (const QString& name : left.mid(1)) EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    ASSERT_TRUE(storage.write(QStringLiteral("cache/x.png"), "whole"));
    EXPECT_FALSE(QFile::exists(dir.filePath(left[1])));
    EXPECT_TRUE(QFile::exists(dir.filePath(left[2])));
    ASSERT_TRUE(storage.write(QStringLiteral("cache/y[1].png"), "whole"));
    EXPECT_FALSE(QFile::exists(dir.filePath(left[2])));
    EXPECT_TRUE(QFile::exists(dir.filePath(left[3])));
}

// A write that does not all reach the disk leaves the old file whole and says why; none of its
// bytes stay behind to fill the disk further. A short file is the one a buffered write loses
// whole at its flush; a long one fails on its way out.
TEST(Storage, AFullDiskKeepsTheOldFileAndReportsTheFailure) {
    SmallDisk disk(64 * SmallDisk::PAGE);
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.whyNot().toStdString();
    Storage storage(disk.path());
    const QByteArray old(1000, 'o');
    for (qint64 size : {3 * SmallDisk::PAGE + 100, 8 * SmallDisk::PAGE}) {
        const QByteArray next(size, 'n');
        for (qint64 freePages : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 bytes, %2 pages free").arg(size).arg(freePages).toStdString());
            ASSERT_TRUE(storage.write(QStringLiteral("journal"), old));
            disk.fill(freePages * SmallDisk::PAGE);
            QString error;
            EXPECT_FALSE(storage.write(QStringLiteral("journal"), next, &error));
            EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
            EXPECT_EQ(storage.read(QStringLiteral("journal")), old);
            EXPECT_EQ(disk.names(), QStringList{QStringLiteral("journal")});
            disk.empty();
            ASSERT_TRUE(storage.write(QStringLiteral("journal"), next));
            EXPECT_EQ(storage.read(QStringLiteral("journal")), next);
        }
    }
}
