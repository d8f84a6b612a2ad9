// Writes ever-growing versions of one file until it is killed; the storage test kills it mid-write.

#include "platform/Storage.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    caldmere::Storage storage(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int round = 1;; ++round) {
        // Each version is one letter repeated, so a torn file shows as a mix or a wrong length.
        const QByteArray content(1 << 20, char('a' + round % 26));
        storage.write(name, QByteArray::number(round) + '\n' + content);
        if (round == 1) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
