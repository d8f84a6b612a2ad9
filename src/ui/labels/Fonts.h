#pragma once
// The font aliases of the game. Views name fonts by alias: the theme's "heavy", "extraBold",
// "bold" and "led", and the label styles' "MikadoUltra", "MikadoBlack" and "MikadoBold"; each
// stands for a family and a weight, and for Russian texts every heavy alias becomes Roboto Black
// (the theme's `cyrillic` flag). A name that is no alias is taken as a family.

#include <QFont>

class QObject;

namespace caldmere {

class Fonts {
public:
    static QFont font(const QString& alias, int pixelSize);
    // The theme singleton of the running engine, or null.
    static QObject* theme();
    static bool cyrillic();
};

}  // namespace caldmere
