#include "ui/labels/Fonts.h"

#include "ui/Skins.h"

#include <QQmlEngine>

namespace caldmere {

QObject* Fonts::theme() {
    QQmlEngine* engine = Skins::engine();
    if (!engine) return nullptr;
    static const int type = qmlTypeId("Caldmere", 1, 0, "Theme");
    return type >= 0 ? engine->singletonInstance<QObject*>(type) : nullptr;
}

bool Fonts::cyrillic() {
    QObject* theTheme = theme();
    return theTheme && theTheme->property("cyrillic").toBool();
}

QFont Fonts::font(const QString& alias, int pixelSize) {
    struct Alias {
        const char* name;
        QFont::Weight weight;
    };
    static const Alias heavy[] = {{"heavy", QFont::Black},        {"MikadoUltra", QFont::Black},
                                  {"extraBold", QFont::ExtraBold}, {"MikadoBlack", QFont::ExtraBold},
                                  {"bold", QFont::Bold},           {"MikadoBold", QFont::Bold}};
    QFont font;
    font.setPixelSize(std::max(pixelSize, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    if (alias == QLatin1String("led")) {
        font.setFamily(QStringLiteral("DSEG7 Classic"));
        return font;
    }
    for (const Alias& each : heavy) {
        if (alias != QLatin1String(each.name)) continue;
        const bool russian = cyrillic();
        font.setFamily(russian ? QStringLiteral("Roboto") : QStringLiteral("M PLUS 2"));
        font.setWeight(russian ? QFont::Black : each.weight);
        return font;
    }
    font.setFamily(alias);
    return font;
}

}  // namespace caldmere
