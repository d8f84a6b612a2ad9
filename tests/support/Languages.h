#pragma once
// The game's five languages, read from the catalogues in content/locale, and the check that a screen
// speaks only the current one: a text on screen that is a translation in another language and not in
// the current one was left behind by a language change. Numbers and names match no catalogue and
// pass; a text made of a translation and a number ("Unlocks at level 3") is matched by its words.
// What the dev server hands out (achievement names, package names) is the server's to say and is
// left out.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QQuickItem;

namespace caldmere::testing {

// A row of a table of counted texts: in this language, this count reads so.
struct CountedText {
    const char* locale;
    qint32 count;
    const char* text;
};

// Every locale of the catalogues, in name order.
const QStringList& gameLocales();

// Whether the text, as shown, is one of the locale's translations (its placeholders filled).
bool isTranslationIn(const QString& locale, const QString& text);

// The texts of the visible items under `root` that are another language's and not `locale`'s.
QStringList staleTexts(QQuickItem* root, const QString& locale);

}  // namespace caldmere::testing
