#include "assets/AirLocaleUtil.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "platform/Device.h"

#include <QLocale>

namespace caldmere {

QString AirLocaleUtil::normalise(const QString& name) {
    QString normal = name;
    const qsizetype hyphen = normal.indexOf(u'-');
    if (hyphen >= 0) normal[hyphen] = u'_';
    return normal;
}

QString AirLocaleUtil::bestMatch(const QString& name, const QStringList& available, const QString& language) {
    const QString wanted = normalise(name);
    // A name without a region is all language ("pt"); the empty name has none.
    const QString ownLanguage = wanted.section(u'_', 0, 0);
    const QString lookFor = language.isEmpty() ? ownLanguage : language;
    QString noted;
    for (const QString& offered : available) {
        const QString locale = normalise(offered);
        if (!wanted.isEmpty() && locale == wanted) return locale;
        if (noted.isEmpty() && !lookFor.isEmpty() && locale.startsWith(lookFor)) noted = locale;
    }
    return noted.isEmpty() ? FALLBACK_LOCALE : noted;
}

QString AirLocaleUtil::getDefaultLocale(const DeviceFacts& device) {
    // On iOS the device's language setting, not its region's, picks the language.
    const QString language =
        PlatformInfo::isIOS() ? QLocale::languageToCode(QLocale(device.locale).language()) : QString();
    return bestMatch(device.locale, resourceManager().getLocales(), language);
}

ResourceManager& AirLocaleUtil::resourceManager() { return ResourceManager::getInstance(); }

}  // namespace caldmere
