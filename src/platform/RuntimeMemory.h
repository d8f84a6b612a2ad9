#pragma once
// How much memory the program holds, in bytes, for diagnostic reports: what its heap has in use,
// what the heap has taken but not handed out, and what the process keeps resident.

#include <QtGlobal>

namespace caldmere {

struct RuntimeMemory {
    qint64 freeMemory = 0;
    qint64 totalMemory = 0;
    qint64 privateMemory = 0;

    // Zeros where the system does not tell.
    static RuntimeMemory read();
};

}  // namespace caldmere
