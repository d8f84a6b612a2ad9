#pragma once
// A small file system of a test's own, to see what a full disk does to the writers: a tmpfs
// mounted in a private mount namespace that a child process holds, reached through that child's
// view of the tree (/proc/PID/root/...). The child ends when this object goes or the test process
// dies (it waits on its standard input), and its mount goes with its namespace: nothing stays
// mounted, however the test ends. Mounting needs the right to make a namespace and mount in it
// (root here and in CI); where that is refused, mounted() is false and whyNot() says why.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace caldmere::testing {

class SmallDisk {
public:
    static constexpr qint64 PAGE = 4096;  // what the file system hands out at a time

    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    // The file system's root as this process reaches it.
    QString path() const;
    // Takes every free byte but `leave` (whole pages) with a filler file; empty() gives them back.
    void fill(qint64 leave = 0);
    void empty();
    qint64 freeBytes() const;
    // The names in the root, the filler's left out.
    QStringList names() const;

private:
    QTemporaryDir mountPoint_;
    QProcess holder_;
    bool mounted_ = false;
    QString whyNot_;
};

}  // namespace caldmere::testing
