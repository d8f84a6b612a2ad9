#include "platform/RuntimeMemory.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QString>

using namespace caldmere;

namespace {

int twice(int value) { return 2 * value; }
int squared(int value) { return value * value; }

// A table the dynamic loader fills in at start-up (each entry an address relocated to where the
// program lies), read after the relocations' own pages have gone.
int (*const steps[])(int) = {twice, squared};
const char* const names[] = {"twice", "squared"};

// The program's relocation table is read once, by the dynamic loader: its pages go back whole, and
// what the loader wrote with it stays as it was, however often they are handed back.
TEST(RuntimeMemory, TheStartUpPagesGoBackAndTheProgramRunsOn) {
    const qint64 given = RuntimeMemory::giveBackStartUpCode();
    EXPECT_GT(given, 0);
    EXPECT_EQ(given % sysconf(_SC_PAGESIZE), 0);
    EXPECT_EQ(steps[0](3) + steps[1](3), 15);
    EXPECT_EQ(QString::fromLatin1(names[1]), QStringLiteral("squared"));
    EXPECT_EQ(RuntimeMemory::giveBackStartUpCode(), given);
    EXPECT_EQ(steps[1](steps[0](2)), 16);
}

}  // namespace
