// The local store's file as the client finds it at start: opened (a broken file is set aside), every
// value read back as its type, and the store written out again after a change.

#include "FuzzSupport.h"

#include "assets/LSObject.h"
#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace caldmere;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    // In memory where there is such a file system: the store syncs every write to disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/caldmere-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/caldmere-fuzz-XXXXXX"));
    QDir(dir.path()).remove(LSObject::CORRUPT_FILE_NAME);
    {
        QFile file(dir.filePath(LSObject::FILE_NAME));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    LSObject store(std::make_shared<Storage>(dir.path()));
    if (!store.isOpen()) return 0;
    (void)store.toString();
    if (const Json* items = store.sharedObject(); items && items->is_object()) {
        for (auto it = items->begin(); it != items->end(); ++it)
            (void)store.getObject(QString::fromStdString(it.key()));
    }
    store.add(LSObject::LAST_LOGIN, QStringLiteral("fuzz"));
    LSObject again(std::make_shared<Storage>(dir.path()));
    (void)again.getObject(LSObject::LAST_LOGIN);
    return 0;
}
