// The main of a fuzz target in the normal build: feeds every file of the folders (or the files) it is
// given to the target once, so that the corpus kept in the tree, every crash found among it, runs with
// the tests. A crash or a sanitizer report fails the test; an empty corpus does too.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    caldmere::fuzz::ensureApplication();
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo given(QString::fromLocal8Bit(argv[i]));
        if (given.isDir()) {
            const QDir dir(given.filePath());
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) files << dir.filePath(name);
        } else {
            files << given.filePath();
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "replay: %s (%lld bytes)\n", qPrintable(QFileInfo(path).fileName()),
                     static_cast<long long>(bytes.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("replay: %lld inputs, none failed\n", static_cast<long long>(files.size()));
    return 0;
}
