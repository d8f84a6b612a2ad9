// The settings file the client is started with: read against the table of every setting, and each
// value taken as its type, as the application reads them.

#include "FuzzSupport.h"

#include "app/Options.h"

#include <QFile>
#include <QTemporaryDir>

using namespace caldmere;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    const std::optional<Settings> settings = Settings::load(path, settingsTable(), &error);
    if (!settings) return 0;
    for (const SettingSpec& spec : settingsTable()) {
        switch (spec.type) {
            case SettingSpec::Type::Text:
                (void)settings->text(spec.name);
                break;
            case SettingSpec::Type::Integer:
                (void)settings->integer(spec.name);
                break;
            case SettingSpec::Type::Flag:
                (void)settings->flag(spec.name);
                break;
        }
    }
    return 0;
}
