#pragma once
// How much memory the program holds, in bytes, for diagnostic reports: what its heap has in use,
// what the heap has taken but not handed out, and what the process keeps resident; and how the
// heap keeps what it frees.

#include <QtGlobal>

namespace caldmere {

struct RuntimeMemory {
    qint64 freeMemory = 0;
    qint64 totalMemory = 0;
    qint64 privateMemory = 0;

    // Zeros where the system does not tell.
    static RuntimeMemory read();

    // Sets the heap up for a long-running client, before any thread starts: blocks of a picture's size
    // are mapped on their own and go back to the system when freed, and the helper threads share
    // two heaps instead of one each.
    static void tuneHeap();
    // Hands the heap's free pages back to the system (after a screen has gone, say).
    static void giveBackFreePages();
    // Hands back the pages of the program that serve only before main: the code of the static
    // initialisers (which the link keeps in a section of their own) and the relocations the dynamic
    // loader has applied. Once main runs they are never needed again, and a page that is after all
    // comes back from the program file. The bytes handed back; 0 where the program has no such
    // sections or the system does not tell.
    static qint64 giveBackStartUpCode();
};

}  // namespace caldmere
