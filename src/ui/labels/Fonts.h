#pragma once
// The font of a label: a theme role ("heavy", "extraBold", "bold", "led"), which follows the
// language's declarations, or a font alias ("MikadoUltra", "MikadoBlack", "MikadoBold"), which
// names one face in every language but Russian, where the stand-in with its letters takes the place
// of all three; any other name is taken as a family. An alias asked for with `ownFace` keeps its
// own face in every language: the game's logo, whose letters are Latin in all of them.

#include <QFont>

namespace caldmere {

class Fonts {
public:
    static QFont font(const QString& name, int pixelSize, bool ownFace = false);
};

}  // namespace caldmere
