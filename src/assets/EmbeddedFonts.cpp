/*
 * Resolves fonts in steps: a selector gives its declared alias, the alias gives a face, and the
 * face gives a QFont. The declarations start as a copy of a fixed list and can be rewritten at run
 * time; a rewrite goes through declarationsChanged() to applyTheme(), which sets one boolean on
 * the Theme of each engine still alive. These tables are function-local statics without locks, so
 * they belong to one thread. FontsReadAhead works on another, but touches only Qt's font database.
 */
#include "assets/EmbeddedFonts.h"

#include "core/util/LogUtil.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlEngine>
#include <map>
#include <optional>

namespace caldmere {
namespace {

// The map is sorted by alias, so aliases() and getRegisteredFonts() list DroidSansBold first and
// MikadoUltra last, whatever the order written here.
const std::map<QString, FontFace>& faces() {
    static const std::map<QString, FontFace> table{
        {EmbeddedFonts::MIKADO_ULTRA,
         {QStringLiteral("M PLUS 2"), QFont::Black, QStringLiteral("Black"),
          QStringLiteral("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf")}},
        {EmbeddedFonts::MIKADO_BLACK,
         {QStringLiteral("M PLUS 2"), QFont::ExtraBold, QStringLiteral("ExtraBold"),
          QStringLiteral("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf")}},
        {EmbeddedFonts::MIKADO_BOLD,
         {QStringLiteral("M PLUS 2"), QFont::Bold, QStringLiteral("Bold"),
          QStringLiteral("/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf")}},
        {EmbeddedFonts::DROID_SANS_BOLD,
         {QStringLiteral("Roboto"), QFont::Black, QStringLiteral("Black"),
          QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf")}},
        {EmbeddedFonts::LED_DIGITS,
         {QStringLiteral("DSEG7 Classic"), QFont::Normal, QStringLiteral("Regular"),
          QStringLiteral("/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf")}},
    };
    return table;
}

// The declarations in their own order, with the family each starts with.
const std::vector<std::pair<QString, QString>>& ownFamilies() {
    // Stays as written: inLanguage() needs it to find an alias's role after a swap, and
    // resetForTesting() copies it back.
    static const std::vector<std::pair<QString, QString>> table{
        {EmbeddedFonts::HEAVY, EmbeddedFonts::MIKADO_ULTRA},
        {EmbeddedFonts::EXTRA_BOLD, EmbeddedFonts::MIKADO_BLACK},
        {EmbeddedFonts::BOLD, EmbeddedFonts::MIKADO_BOLD},
        {EmbeddedFonts::LED, EmbeddedFonts::LED_DIGITS},
    };
    return table;
}

std::vector<std::pair<QString, QString>>& declarations() {
    static std::vector<std::pair<QString, QString>> current = ownFamilies();
    return current;
}

// The list does not own the engines. A QPointer turns null when its engine is destroyed, so a
// stale entry can be recognised.
std::vector<QPointer<QQmlEngine>>& engines() {
    static std::vector<QPointer<QQmlEngine>> attached;
    return attached;
}

// The family alone is not enough: a system may have M PLUS 2 in Bold but not in Black.
bool hasFace(const FontFace& face) {
    return QFontDatabase::families().contains(face.family) &&
           QFontDatabase::styles(face.family).contains(face.style, Qt::CaseInsensitive);
}

// Does nothing while the Theme type is not registered, when the id is negative. Asking for the
// instance creates the singleton if the engine has none yet.
void applyTheme(QQmlEngine* engine) {
    const int theme = qmlTypeId("Caldmere", 1, 0, "Theme");
    if (theme < 0) return;
    if (QObject* instance = engine->singletonInstance<QObject*>(theme))
        instance->setProperty("cyrillic", EmbeddedFonts::cyrillic());
}

}  // namespace

FontFace EmbeddedFonts::face(const QString& alias) {
    const auto found = faces().find(alias);
    return found == faces().end() ? FontFace{} : found->second;
}

// After MikadoBold is swapped for DroidSansBold, "MikadoBold" finds the role "bold" and gives
// "DroidSansBold". DroidSansBold is no role's own family, so it comes back unchanged.
QString EmbeddedFonts::inLanguage(const QString& alias) {
    for (const auto& [selector, own] : ownFamilies())
        if (own == alias) return fontFamily(selector);
    return alias;
}

QStringList EmbeddedFonts::aliases() {
    QStringList names;
    for (const auto& [alias, face] : faces()) names << alias;
    return names;
}

std::vector<RegisteredFont> EmbeddedFonts::getRegisteredFonts() {
    static std::optional<std::vector<RegisteredFont>> registered;
    // Later calls end here, so no file is registered twice and a missing font is warned of once.
    if (registered) return *registered;
    registered.emplace();
    for (const auto& [alias, face] : faces()) {
        QString type = QStringLiteral("device");
        if (!hasFace(face)) {
            // addApplicationFont gives -1 for a file it cannot load. Such a font keeps its row, as
            // "missing", and the start goes on.
            const bool loaded = QFileInfo::exists(face.file) && QFontDatabase::addApplicationFont(face.file) >= 0;
            type = loaded ? QStringLiteral("embedded") : QStringLiteral("missing");
            if (!loaded) qWarning().noquote() << "the font" << face.family << face.style << "is not installed";
        }
        registered->push_back({alias, face.family, face.style, type});
    }
    return *registered;
}

QString EmbeddedFonts::fontFamily(const QString& selector) {
    for (const auto& [name, family] : declarations())
        if (name == selector) return family;
    return {};
}

// An unknown selector, or the family already declared, changes nothing and leaves the themes
// untouched.
void EmbeddedFonts::setFontFamily(const QString& selector, const QString& family) {
    for (auto& [name, current] : declarations()) {
        if (name != selector || current == family) continue;
        current = family;
        declarationsChanged();
    }
}

QStringList EmbeddedFonts::selectors() {
    QStringList names;
    for (const auto& [name, family] : declarations()) names << name;
    return names;
}

// An unknown selector ends in the empty face, so the font has no family name and normal weight.
QFont EmbeddedFonts::font(const QString& selector, qreal pixelSize) {
    const FontFace chosen = face(fontFamily(selector));
    QFont font(chosen.family);
    font.setWeight(chosen.weight);
    // QFont refuses a pixel size of zero or less, so 0.3, which rounds to 0, becomes 1; 12.5
    // becomes 13.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

// A swap cannot be undone by its reverse once roles share a family: with heavy, extraBold and bold
// all on DroidSansBold, swapping that for MikadoBold gives all three MikadoBold.
QStringList EmbeddedFonts::swapCSSFontFamily(const QString& from, const QString& to) {
    QStringList changed;
    for (auto& [selector, family] : declarations()) {
        if (family != from) continue;
        family = to;
        changed << selector;
        LogUtil::debug(QStringLiteral("EmbeddedFonts.swapCSSFontFamily"), {selector});
    }
    // Told once, after the loop, so the themes see the finished set and not a half-made swap.
    if (!changed.isEmpty()) declarationsChanged();
    return changed;
}

bool EmbeddedFonts::cyrillic() {
    for (const auto& [selector, family] : declarations())
        if (family == DROID_SANS_BOLD) return true;
    return false;
}

void EmbeddedFonts::attachEngine(QQmlEngine* engine) {
    for (const RegisteredFont& font : getRegisteredFonts())
        LogUtil::debug(QStringLiteral("font"), {font.alias, font.family, font.style, font.type});
    auto& attached = engines();
    // Dead engines are dropped only here, which is why declarationsChanged() checks each pointer.
    std::erase_if(attached, [](const QPointer<QQmlEngine>& known) { return known.isNull(); });
    if (std::find(attached.begin(), attached.end(), engine) == attached.end()) attached.emplace_back(engine);
    // Applied at once, because a swap may have come before this engine was attached.
    applyTheme(engine);
}

void EmbeddedFonts::resetForTesting() {
    declarations() = ownFamilies();
    declarationsChanged();
}

void EmbeddedFonts::declarationsChanged() {
    for (const auto& engine : engines())
        if (engine) applyTheme(engine);
}

FontsReadAhead::FontsReadAhead() {
    // The database guards itself: a use on the game's thread meanwhile waits for the reading.
    thread_ = std::thread([] { QFontDatabase::families(); });
}

// Destroying a std::thread that is still joinable ends the program, so the join must come first.
FontsReadAhead::~FontsReadAhead() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace caldmere
