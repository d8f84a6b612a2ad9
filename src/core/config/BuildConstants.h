#pragma once
// What differs from one build of the client to another: the features, the variant, the edition
// and the store. They are values, not preprocessor branches, fixed once when first read, so that
// every edition is reachable from a test (BuildSwitches::Override) while the shipped build reads
// the values below.

#include <QString>

namespace caldmere {

// Feature switches.
struct BuildConstants {
    bool isBingoGame = true;
    bool isClassicSlotsEnabled = true;
    bool isTournamentEnabled = true;
    bool gpuDisplayEnabled = true;
    bool isBoostEnabled = true;
    bool hasThirdPartyCurrency = false;
    QString thirdPartyCurrencyID = QStringLiteral("N/A");
    QString thirdPartyCurrencyName = QStringLiteral("N/A");
    bool canGiftSocialNetworkFriends = true;
    // Adverts are allowed; the networks themselves are switched one by one at boot.
    bool canHaveAdvertising = true;
    // The developer card panel over the screens; no player build carries it.
    bool developerCardPanel = false;

    // The classic machine is the only kind of slot machine there is.
    bool anySlotsEnabled() const { return isClassicSlotsEnabled; }
    quint32 slotsEnabledCount() const {
        quint32 count = 0;
        if (isClassicSlotsEnabled) ++count;
        return count;
    }

    static const BuildConstants& current();
};

// Variant switches and the symbol names that go with them.
struct VariantInfo {
    bool isClassicSlots = false;
    bool useAlternateWelcomeLogoScaling = false;
    bool isHolidayVersion = false;
    static inline const QString LOGO_ASSET = QStringLiteral("BLogoSign");
    static inline const QString WELCOME_BACKGROUND_ASSET = QStringLiteral("BWelcomeDialog");

    static const VariantInfo& current();
};

// The edition flags; the configuration model answers them.
struct Edition {
    bool fennBehavior = false;   // the film tie-in edition
    bool corraBehavior = false;  // the scripture-themed edition
    bool oxuBehavior = false;    // the regional edition
    bool orvinBehavior = true;   // this edition
    // Chat shows a message whose publisher id is 0 or this number.
    qint32 publisherId = 9;

    static const Edition& current();
};

// The store names and the store of the build.
struct AppStore {
    static inline const QString AMAZON = QStringLiteral("Amazon");
    static inline const QString BARNES_AND_NOBLE = QStringLiteral("Barnes & Noble");
    static inline const QString GOOGLE_PLAY = QStringLiteral("Google Play");
    static inline const QString ITUNES = QStringLiteral("iTunes");
    static inline const QString FACEBOOK = QStringLiteral("Facebook");
    static inline const QString FORTUMO_ANDROID = QStringLiteral("FortumoAndroid");
    static inline const QString FORTUMO = QStringLiteral("Fortumo");
    // The server's error code for a purchase receipt it holds invalid.
    static constexpr qint32 invalidVelkaReceiptCode = -719;

    QString appStoreName = GOOGLE_PLAY;
    QString InAppPurchasingName = GOOGLE_PLAY;

    // Every store but the variable-price one sells packages with fixed ids and prices.
    bool hasFixedPackages() const { return InAppPurchasingName != FORTUMO_ANDROID; }

    static const AppStore& current();
};

// The interface of an outside game service of another store.
struct ThirdPartyConstants {
    static inline const QString GAME_CIRCLE = QStringLiteral("GAME_CIRCLE");
    static inline const QString GAME_CIRCLE_GENERAL_UI = QStringLiteral("gameCircle_general_ui");
    static inline const QString GAME_CIRCLE_LEADERBOARD = QStringLiteral("gameCircle_leaderboard");
    static inline const QString GAME_CIRCLE_ACHIEVEMENTS = QStringLiteral("gameCircle_achievements");
    static inline const QString XP_LEADERBOARD = QStringLiteral("XP_LEADERBOARD");

    bool THIRD_PARTY_UI_ENABLED = false;

    static const ThirdPartyConstants& current();
};

// The outside parental-consent service; this build never contacts it.
struct AgeCheqConstants {
    static inline const QString APP_ID;   // unset
    static inline const QString DEV_KEY;  // unset

    bool IS_VALID_PLATFORM = false;

    static const AgeCheqConstants& current();
};

// Every switch of one build together.
struct BuildSwitches {
    BuildConstants features;
    VariantInfo variant;
    Edition edition;
    AppStore store;
    ThirdPartyConstants thirdParty;
    AgeCheqConstants ageCheq;

    // The values of the shipped build.
    static BuildSwitches shipped() { return {}; }
    // The values in force: the shipped ones unless a test overrides them.
    static const BuildSwitches& current();

    // Puts other values in force for as long as it lives; overrides nest.
    class Override;
};

class BuildSwitches::Override {
public:
    explicit Override(BuildSwitches switches);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    BuildSwitches switches_;
    const BuildSwitches* previous_;
};

}  // namespace caldmere
