#pragma once
// Pictures made ready for the slot machine's reel textures, which are 160 pixels wide: a picture is
// fitted into the box (its transparent border cut away, its visible part scaled with the
// proportions kept and centred inside a 1-pixel margin) or simply centred without scaling.

#include <QImage>

namespace caldmere {

class TextureUtil {
public:
    TextureUtil() = delete;

    static constexpr int Width = 160;

    // A picture 160 wide and `height` high (0 means 160); a picture of that size already comes back
    // as it is. `outline` draws a 1-pixel black frame on the result.
    static QImage enforce160xHeight(const QImage& picture, int height = Width, bool outline = false);
    static QImage simpleCenter160xHeight(const QImage& picture, int height = Width, bool outline = false);
    // Sets the outer columns and rows of the picture to opaque black.
    static void drawBounds(QImage& picture);
    // The smallest rectangle holding every pixel that is not fully transparent; empty when none is.
    static QRect visibleBounds(const QImage& picture);
};

}  // namespace caldmere
