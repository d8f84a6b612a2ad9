#pragma once
// The locale of a first run: the device's own locale when the game has bundles for it, else the
// first locale of the device's language, else "en_US".

#include <QStringList>

namespace caldmere {

struct DeviceFacts;
class ResourceManager;

class AirLocaleUtil {
public:
    static inline const QString FALLBACK_LOCALE = QStringLiteral("en_US");

    AirLocaleUtil() = delete;

    static QString getDefaultLocale(const DeviceFacts& device);
    // The rule itself. `name` is a locale such as "pt-PT" or "pt_PT"; `language` is the language
    // to fall back on ("pt"), taken from the name when empty. The available locales are tried in
    // their order.
    static QString bestMatch(const QString& name, const QStringList& available, const QString& language = {});
    // The first hyphen turned into an underscore.
    static QString normalise(const QString& name);
    static ResourceManager& resourceManager();
};

}  // namespace caldmere
