#include "platform/RuntimeMemory.h"

#include <QFile>
#include <optional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__) && defined(__LP64__)
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>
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

#if defined(__linux__) && defined(__LP64__)
// Where a section of the running program lies in its own file's terms (address and size), read
// from the section headers of /proc/self/exe; none when the file does not say.
std::optional<std::pair<quint64, quint64>> ownSection(const char* name) {
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto readAt = [fd](void* into, size_t size, off_t at) {
        return pread(fd, into, size, at) == static_cast<ssize_t>(size);
    };
    std::optional<std::pair<quint64, quint64>> found;
    Elf64_Ehdr file{};
    if (readAt(&file, sizeof file, 0) && std::memcmp(file.e_ident, ELFMAG, SELFMAG) == 0 &&
        file.e_ident[EI_CLASS] == ELFCLASS64 && file.e_shentsize == sizeof(Elf64_Shdr) && file.e_shnum > 0 &&
        file.e_shnum < 4096 && file.e_shstrndx < file.e_shnum) {
        std::vector<Elf64_Shdr> sections(file.e_shnum);
        if (readAt(sections.data(), sections.size() * sizeof(Elf64_Shdr), static_cast<off_t>(file.e_shoff))) {
            const Elf64_Shdr& table = sections[file.e_shstrndx];
            std::vector<char> names(std::min<quint64>(table.sh_size, 1 << 20) + 1, '\0');
            if (readAt(names.data(), names.size() - 1, static_cast<off_t>(table.sh_offset)))
                for (const Elf64_Shdr& section : sections)
                    if (section.sh_name < names.size() - 1 && std::strcmp(names.data() + section.sh_name, name) == 0 &&
                        (section.sh_flags & SHF_ALLOC) && !(section.sh_flags & SHF_WRITE))
                        found = std::pair<quint64, quint64>(section.sh_addr, section.sh_size);
        }
    }
    close(fd);
    return found;
}

// How far the running program lies from the addresses its file names: the first object the
// dynamic loader lists is the program itself.
quint64 programBias() {
    quint64 bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* into) {
            *static_cast<quint64*>(into) = info->dlpi_addr;
            return 1;
        },
        &bias);
    return bias;
}
#endif

}  // namespace

qint64 RuntimeMemory::giveBackStartUpCode() {
#if defined(__linux__) && defined(__LP64__)
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return 0;
    const quint64 bias = programBias();
    qint64 given = 0;
    // The static initialisers, and the relocations the dynamic loader applied before them.
    for (const char* name : {".text.startup", ".rela.dyn"}) {
        const auto section = ownSection(name);
        if (!section) continue;
        const quint64 begin = bias + section->first;
        const quint64 first = (begin + quint64(page) - 1) / quint64(page) * quint64(page);
        const quint64 last = (begin + section->second) / quint64(page) * quint64(page);
        // Both are private, unwritten mappings of the program file: dropping their pages loses
        // nothing.
        if (last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0)
            given += qint64(last - first);
    }
    return given;
#else
    return 0;
#endif
}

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
