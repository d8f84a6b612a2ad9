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

void RuntimeMemory::tuneHeap() {
#if defined(__GLIBC__)
    // Unless told, the allocator raises its mapping bound to the largest block freed so far, and
    // pictures freed later stay inside the heap, resident, where they seldom go back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Every thread that allocates would otherwise get a heap of its own, each keeping free pages
    // (the network's, the QML loader's, the sound mixer's ...); the main thread does nearly all the
    // work, so two are plenty.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void RuntimeMemory::giveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace caldmere
