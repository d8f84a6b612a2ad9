#pragma once
// The game's fonts and the application's font declarations. The code names fonts by alias:
//
//   "MikadoUltra"   M PLUS 2 Black        headings, big numbers
//   "MikadoBlack"   M PLUS 2 ExtraBold    body and buttons
//   "MikadoBold"    M PLUS 2 Bold         small numbers
//   "DroidSansBold" Roboto Black          stands in for all three in Russian
//   "LedDigits"     DSEG7 Classic         LED digits
//
// A declaration is the font of one role of the theme (Theme.heavy, Theme.extraBold, Theme.bold,
// Theme.led), known by its selector. Swapping a family rewrites every declaration that uses it;
// the theme of every attached engine follows (Theme.cyrillic holds while the Russian stand-in is
// declared).

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <thread>
#include <vector>

class QQmlEngine;

namespace caldmere {

struct FontFace {
    QString family;
    QFont::Weight weight = QFont::Normal;
    QString style;  // the style name the font files give, for finding the file
    QString file;   // where the Debian package puts it
};

struct RegisteredFont {
    QString alias;
    QString family;
    QString style;
    // "device" when the system already had it, "embedded" when we registered its file,
    // "missing" when neither.
    QString type;
};

class EmbeddedFonts {
public:
    EmbeddedFonts() = delete;  // static access only

    static inline const QString MIKADO_ULTRA = QStringLiteral("MikadoUltra");
    static inline const QString MIKADO_BLACK = QStringLiteral("MikadoBlack");
    static inline const QString MIKADO_BOLD = QStringLiteral("MikadoBold");
    static inline const QString DROID_SANS_BOLD = QStringLiteral("DroidSansBold");
    static inline const QString LED_DIGITS = QStringLiteral("LedDigits");

    // The selectors of the declarations: the theme's font roles.
    static inline const QString HEAVY = QStringLiteral("heavy");
    static inline const QString EXTRA_BOLD = QStringLiteral("extraBold");
    static inline const QString BOLD = QStringLiteral("bold");
    static inline const QString LED = QStringLiteral("led");

    // The face behind an alias; an unknown alias gives the empty face.
    static FontFace face(const QString& alias);
    // The alias the language in use draws in place of `alias`: a declaration's own family follows
    // that declaration (the Russian stand-in in Russian, whose letters the others lack); any other
    // name stays as it is.
    static QString inLanguage(const QString& alias);
    static QStringList aliases();
    // Each font the game uses, registered with the platform on first call.
    static std::vector<RegisteredFont> getRegisteredFonts();

    // The declared family (an alias) of a selector; empty for an unknown one.
    static QString fontFamily(const QString& selector);
    static void setFontFamily(const QString& selector, const QString& family);
    static QStringList selectors();
    // The font of a declaration, for C++ painters.
    static QFont font(const QString& selector, qreal pixelSize);
    // Every declaration whose family is `from` gets `to`; gives the selectors it changed.
    static QStringList swapCSSFontFamily(const QString& from, const QString& to);
    // Whether any declaration uses the Russian stand-in.
    static bool cyrillic();

    // The engine's theme follows the declarations from now on.
    static void attachEngine(QQmlEngine* engine);
    // Every declaration back to its own family.
    static void resetForTesting();

private:
    static void declarationsChanged();
};

// The system's fonts read on a thread of their own while the start goes on: the first use of the
// font database reads every family and style the system has, a few milliseconds, and the game's
// fonts are looked up in it only once the window's engine is made. Made once the application
// object exists; waits for the thread when it goes, before the application object does.
class FontsReadAhead {
public:
    FontsReadAhead();
    ~FontsReadAhead();
    FontsReadAhead(const FontsReadAhead&) = delete;
    FontsReadAhead& operator=(const FontsReadAhead&) = delete;

private:
    std::thread thread_;
};

}  // namespace caldmere
