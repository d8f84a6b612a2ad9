#pragma once
// The file names of the asset packages. Each is the package's base name with the package
// extension, except the voice pack's.

#include <QString>

namespace caldmere::startup {

struct SwfAssetNames {
    static inline const QString EXTENSION = QStringLiteral(".swf");
    static inline const QString MOBILE_ASSETS = QStringLiteral("MobileAssets") + EXTENSION;
    static inline const QString UI_ASSETS = QStringLiteral("UIAssets") + EXTENSION;
    static inline const QString TEMP_ASSETS = QStringLiteral("TempAssets") + EXTENSION;
    static inline const QString CITY_SELECTOR = QStringLiteral("CitySelector") + EXTENSION;
    static inline const QString SPECIALITY_CITY_SELECTOR = QStringLiteral("SpecialtyCitySelector") + EXTENSION;
    static inline const QString SOUND_ASSETS = QStringLiteral("SoundAssets") + EXTENSION;
    static inline const QString POPUP_BOOST = QStringLiteral("CMWelcomeBonus") + EXTENSION;
    static inline const QString ART_ASSETS = QStringLiteral("ArtAssets") + EXTENSION;
    static inline const QString ANIMATION_ASSETS = QStringLiteral("FXAnimations") + EXTENSION;
    static inline const QString MUSIC_ASSETS = QStringLiteral("MusicAssets") + EXTENSION;
    static inline const QString VOICE_ASSETS = QStringLiteral("en_US.audio");
    // No sale-offer package in this build.
    static QString CURRENT_SALE_OFFER() { return {}; }
};

}  // namespace caldmere::startup
