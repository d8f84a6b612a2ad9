#include "features/startup/assets/EmbeddedSwfAssets.h"

#include "assets/packages/EmbeddedPackage.h"
#include "assets/sound/SoundFolder.h"
#include "features/startup/assets/SwfAssetNames.h"

#include <QHash>

namespace caldmere::startup {

std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::getAssetEmbed(const QString& name) const {
    // Package name to the folder of content/symbols that holds its symbols.
    static const QHash<QString, QString> folders = {
        {SwfAssetNames::MOBILE_ASSETS, QStringLiteral("mobile")},
        {SwfAssetNames::UI_ASSETS, QStringLiteral("ui")},
        {SwfAssetNames::TEMP_ASSETS, QStringLiteral("temp")},
        {SwfAssetNames::CITY_SELECTOR, QStringLiteral("cityselector")},
        {SwfAssetNames::SPECIALITY_CITY_SELECTOR, QStringLiteral("specialtycityselector")},
        {SwfAssetNames::POPUP_BOOST, QStringLiteral("welcomebonus")},
        {SwfAssetNames::ART_ASSETS, QStringLiteral("art")},
        {SwfAssetNames::ANIMATION_ASSETS, QStringLiteral("fx")},
    };
    if (name == SwfAssetNames::VOICE_ASSETS || name == SwfAssetNames::CURRENT_SALE_OFFER()) return nullptr;
    // The effects come as the sound library made with the application: its manifest and files.
    if (name == SwfAssetNames::SOUND_ASSETS)
        return EmbeddedPackage::soundLibrary(QStringLiteral("SoundEffects"),
                                             soundFolder::library(QStringLiteral("SoundEffects")));
    const auto folder = folders.constFind(name);
    if (folder == folders.constEnd())
        throw std::invalid_argument(("Unknown embedded asset named '" + name + "'").toStdString());
    return EmbeddedPackage::symbols(*folder);
}

QString EmbeddedSwfAssets_CM_mobile_normal::getMusicAssetName() const { return SwfAssetNames::MUSIC_ASSETS; }

}  // namespace caldmere::startup
