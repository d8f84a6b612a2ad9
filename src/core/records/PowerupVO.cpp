/*
 * Turns a power-up kind into its names and pictures through one constant table. Each name method
 * looks up the row of its kind and reads one column; each symbol method passes such a name on to a
 * symbol library. A missing row, an empty column and a missing library all end as an empty result,
 * so callers must be ready for an empty text, no name or a null symbol. Only the kind is stored,
 * so a change of kind shows in the next call.
 */
#include "core/records/PowerupVO.h"

#include "core/util/SymbolSingleton.h"

#include <QCoreApplication>

namespace caldmere {

namespace {
// One row of the table. A null pointer in a picture or animation column means that the kind has
// none. The rows are filled by position, so a new column must be added at the same place in each
// of them.
struct KindNames {
    qint32 kind;
    const char* displayKey;  // a key of the "global" bundle, when the name is translated
    // Read only when displayKey is null, so a row needs one of the two. The row for -1 holds the
    // text "null", which is what displayName() shows for no power-up.
    const char* displayName;
    const char* shortName;
    const char* asset;
    const char* daub;
    // Differs from daub only for 1017 and 1018: there daub is null while this column names
    // "BPowerupPayout", so the static lookup finds a picture where daubAssetName() gives none.
    const char* daubForType;
    const char* popper;
    const char* animation;
};

// Kinds 1010 to 1018 are the bingo power-ups; 1050 onwards the race mode's.
constexpr KindNames kinds[] = {
    {-1, nullptr, "null", "null", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1010, "global_single_daub", nullptr, "Daub", "BPowerupDaub", "BPowerupDaub", "BPowerupDaub",
     "BStorePowerupSingleDaub", "BPowerupDaubAnimation"},
    {1011, "global_double_daub", nullptr, "Double Daub", "BPowerupDoubleDaub", "BPowerupDaub", "BPowerupDaub",
     "BStorePowerupDoubleDaub", "BPowerupDaubAnimation"},
    {1012, "global_instant_win", nullptr, "Instant Win", "BPowerupInstaWin", "BCardDaubInstaWin", "BCardDaubInstaWin",
     "BStorePowerupInstantWin", "BPowerupInstaWinAnimation"},
    {1013, "global_coin_square", nullptr, "Coin Spots", "BPowerupCoins", "BCardDaubCoins", "BCardDaubCoins",
     "BStorePowerupCoins", "coinDropInAnimation"},
    {1014, "global_treasure_chest", nullptr, "Chest Spots", "BPowerupChest", "BCardDaubChest", "BCardDaubChest",
     "BStorePowerupBubble", "SafeDropInAnimation"},
    {1015, "global_double_xp", nullptr, "2x XP", "BPowerup2PPs", "BPowerup2PPs", "BPowerup2PPs", "BStorePowerupXP2x",
     nullptr},
    {1016, "global_double_payout", nullptr, "2x Payout", "BPowerupPayout", "BPowerupPayout", "BPowerupPayout",
     "BStorePowerupCoin2x", nullptr},
    {1017, "global_next_balls", nullptr, "Next Balls", "BPowerupNextBalls", nullptr, "BPowerupPayout",
     "BPowerupNextBalls", nullptr},
    {1018, "global_super_charged", nullptr, "Super Charged", "BPowerupSuperCharged", nullptr, "BPowerupPayout",
     "BPowerupSuperCharged", nullptr},
    {1050, nullptr, "Vornib", "Vornib", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1051, nullptr, "Plessa", "Plessa", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1052, nullptr, "Drimmet", "Drimmet", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1053, nullptr, "Sollux", "Sollux", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1054, nullptr, "Kwendle", "Kwendle", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1055, nullptr, "Ostrel", "Ostrel", "BPowerupDaubOstrel", "BPowerupDaubOstrel", "BPowerupDaubOstrel",
     "BPowerupDaubOstrel", nullptr},
    {1056, nullptr, "Brannock", "Brannock", nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Searches the rows in order, so the first match wins. A kind without a row, such as 0, gives
// nullptr, which callers must test before reading a column.
const KindNames* namesOf(qint32 kind) {
    for (const auto& names : kinds)
        if (names.kind == kind) return &names;
    return nullptr;
}

// Keeps "no picture" apart from an empty name: a null column becomes nullopt and never reaches
// QString.
std::optional<QString> nameOrNone(const char* name) {
    if (!name) return std::nullopt;
    return QString::fromLatin1(name);
}

// The library is tested before it is used and the name before it is unwrapped, so either one
// missing gives a null symbol without a lookup.
SymbolDefinitionPtr symbolIn(const SymbolLibraryPtr& library, const std::optional<QString>& name) {
    return library && name ? library->getDefinition(*name) : nullptr;
}
}  // namespace

QString PowerupVO::displayName() const {
    const KindNames* names = namesOf(type_);
    if (!names) return QStringLiteral("");
    // Translated on each call rather than stored, so the text follows the translators installed at
    // that moment. The "global" context must match the one in the translation bundle.
    if (names->displayKey) return QCoreApplication::translate("global", names->displayKey);
    return QString::fromLatin1(names->displayName);
}

QString PowerupVO::shortDisplayName() const {
    const KindNames* names = namesOf(type_);
    return names ? QString::fromLatin1(names->shortName) : QStringLiteral("");
}

std::optional<QString> PowerupVO::daubAssetName() const {
    const KindNames* names = namesOf(type_);
    return names ? nameOrNone(names->daub) : std::nullopt;
}

std::optional<QString> PowerupVO::popperAssetName() const {
    const KindNames* names = namesOf(type_);
    return names ? nameOrNone(names->popper) : std::nullopt;
}

std::optional<QString> PowerupVO::getAssetNameForType(qint32 kind) {
    const KindNames* names = namesOf(kind);
    return names ? nameOrNone(names->asset) : std::nullopt;
}

// Reads the daubForType column, not daub: for 1017 it gives "BPowerupPayout".
std::optional<QString> PowerupVO::daubAssetNameForType(qint32 kind) {
    const KindNames* names = namesOf(kind);
    return names ? nameOrNone(names->daubForType) : std::nullopt;
}

std::optional<QString> PowerupVO::animationNameForType(qint32 kind) {
    const KindNames* names = namesOf(kind);
    return names ? nameOrNone(names->animation) : std::nullopt;
}

SymbolDefinitionPtr PowerupVO::toAsset() const { return symbolIn(SymbolSingleton::instance().lib(), assetName()); }
SymbolDefinitionPtr PowerupVO::toDaubAsset() const {
    return symbolIn(SymbolSingleton::instance().lib(), daubAssetName());
}
SymbolDefinitionPtr PowerupVO::toPopperAsset() const {
    return symbolIn(SymbolSingleton::instance().lib(), popperAssetName());
}
SymbolDefinitionPtr PowerupVO::getDaubAssetForType(qint32 kind) {
    return symbolIn(SymbolSingleton::instance().lib(), daubAssetNameForType(kind));
}
// The one lookup here that goes to fx() instead of lib(); animation names are not looked up in the
// interface library.
SymbolDefinitionPtr PowerupVO::getAssetAnimationForType(qint32 kind) {
    return symbolIn(SymbolSingleton::instance().fx(), animationNameForType(kind));
}

// The kind goes back to -1 through setType(), the same bindable write as any other change, and the
// base then empties the scratch objects.
void PowerupVO::reset() {
    setType(NULL_KIND);
    AbstractVO::reset();
}

}  // namespace caldmere
