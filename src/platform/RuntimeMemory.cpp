#include "platform/RuntimeMemory.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace caldmere {
namespace {

// The resident size from the kernel's status of this process ("VmRSS:   12345 kB").
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:")) continue;
        const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
        return parts.isEmpty() ? 0 : parts.first().toLongLong() * 1024;
    }
    return 0;
}

}  // namespace

RuntimeMemory RuntimeMemory::read() {
    RuntimeMemory memory;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 heap = mallinfo2();
    memory.totalMemory = qint64(heap.uordblks + heap.hblkhd);
    memory.freeMemory = qint64(heap.fordblks);
#endif
    memory.privateMemory = residentBytes();
    return memory;
}

}  // namespace caldmere
