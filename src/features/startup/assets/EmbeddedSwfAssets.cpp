/*
 * Turns an asset file name into the compiled-in package that holds its contents. getAssetEmbed
 * looks the name up in a table of function pointers and calls the one it finds, so a package is
 * asked for only when its name is. Two rows lead to functions that return null, so a caller has to
 * tell a null package from the exception an unknown name raises.
 */
#include "features/startup/assets/EmbeddedSwfAssets.h"

#include "assets/packages/EmbeddedPackage.h"
#include "assets/sound/SoundFolder.h"
#include "features/startup/assets/SwfAssetNames.h"

#include <QHash>

namespace caldmere::startup {

// Each package is the folder of content/symbols that holds its symbols.
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::MobileAssets() {
    return EmbeddedPackage::symbols(QStringLiteral("mobile"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::WelcomeBoost() {
    return EmbeddedPackage::symbols(QStringLiteral("welcomebonus"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::UISwf() {
    return EmbeddedPackage::symbols(QStringLiteral("ui"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::TempSwf() {
    return EmbeddedPackage::symbols(QStringLiteral("temp"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::ArtSwf() {
    return EmbeddedPackage::symbols(QStringLiteral("art"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::FxSwf() {
    return EmbeddedPackage::symbols(QStringLiteral("fx"));
}
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::CitySelectorSwf() {
    return EmbeddedPackage::symbols(QStringLiteral("cityselector"));
}
// The folder is spelled specialty while the method says Speciality; the string has to follow the
// folder.
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::SpecialityCitySelectorSwf() {
    return EmbeddedPackage::symbols(QStringLiteral("specialtycityselector"));
}
// The effects are the sound library made with the application: its manifest and files.
std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::EffectsSwf() {
    return EmbeddedPackage::soundLibrary(QStringLiteral("SoundEffects"),
                                         soundFolder::library(QStringLiteral("SoundEffects")));
}

std::shared_ptr<const EmbeddedPackage> EmbeddedSwfAssets_CM_mobile_normal::getAssetEmbed(const QString& name) const {
    using Embed = std::shared_ptr<const EmbeddedPackage> (*)();
    // Built once, on the first call, from names and function addresses only. For example
    // "UIAssets.swf" finds UISwf, which opens the ui symbols, while "en_US.audio" finds VoiceBytes
    // and yields null.
    static const QHash<QString, Embed> embeds = {
        {SwfAssetNames::MOBILE_ASSETS, &MobileAssets},
        {SwfAssetNames::POPUP_BOOST, &WelcomeBoost},
        {SwfAssetNames::CURRENT_SALE_OFFER(), &CurrentSaleOffer},
        {SwfAssetNames::UI_ASSETS, &UISwf},
        {SwfAssetNames::TEMP_ASSETS, &TempSwf},
        {SwfAssetNames::ART_ASSETS, &ArtSwf},
        {SwfAssetNames::ANIMATION_ASSETS, &FxSwf},
        {SwfAssetNames::CITY_SELECTOR, &CitySelectorSwf},
        {SwfAssetNames::SPECIALITY_CITY_SELECTOR, &SpecialityCitySelectorSwf},
        {SwfAssetNames::SOUND_ASSETS, &EffectsSwf},
        {SwfAssetNames::VOICE_ASSETS, &VoiceBytes},
    };
    // The end check has to come before the call: "MusicAssets.swf" has no row, so there would be
    // no function to call.
    const auto embed = embeds.constFind(name);
    if (embed == embeds.constEnd())
        throw std::invalid_argument(("Unknown embedded asset named '" + name + "'").toStdString());
    return (*embed)();
}

// The name returned here is one that getAssetEmbed rejects with an exception, so it must not be
// passed there.
QString EmbeddedSwfAssets_CM_mobile_normal::getMusicAssetName() const { return SwfAssetNames::MUSIC_ASSETS; }

}  // namespace caldmere::startup
