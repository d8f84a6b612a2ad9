// Reel pictures fitted or centred into 160-pixel-wide textures.

#include "assets/util/TextureUtil.h"

#include <gtest/gtest.h>
#include <QPainter>

using namespace caldmere;

namespace {
// Only `filled` ends up visible: the rest stays fully transparent, and an empty QRect paints
// nothing at all. The QPainter is a temporary that ends with its statement, so painting is over
// before the image is returned.
QImage picture(int w, int h, QRect filled, QColor color = Qt::red) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so this clear must come before the painting.
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(filled, color);
    return image;
}
int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }
}  // namespace

TEST(TextureUtil, APictureOfTheSizeComesBackAsItIs) {
    const QImage square = picture(160, 160, QRect(10, 10, 20, 20));
    EXPECT_EQ(TextureUtil::enforce160xHeight(square), square);
    EXPECT_EQ(TextureUtil::simpleCenter160xHeight(square, 0), square);
    // The outline takes the outermost pixels only: (0, 0) and (159, 80) turn opaque black, while
    // (20, 20) lies inside the red square and keeps its colour.
    const QImage outlined = TextureUtil::enforce160xHeight(square, 160, true);
    EXPECT_EQ(outlined.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(outlined.pixel(159, 80), qRgba(0, 0, 0, 255));
    EXPECT_EQ(outlined.pixel(20, 20), square.pixel(20, 20));
}

TEST(TextureUtil, FitCutsTheBorderScalesAndCentres) {
    // 320 x 160 fully opaque: scale 158/320 - 1/316, so about 157 x 78.5, centred vertically.
    const QImage wide = TextureUtil::enforce160xHeight(picture(320, 160, QRect(0, 0, 320, 160)));
    ASSERT_EQ(wide.size(), QSize(160, 160));
    const QRect wideBounds = TextureUtil::visibleBounds(wide);
    // QRect::right() is left + width - 1, so 1 and 158 are the first and last columns inside a
    // one-pixel margin.
    EXPECT_NEAR(wideBounds.left(), 1, 1);
    EXPECT_NEAR(wideBounds.right(), 158, 1);
    EXPECT_NEAR(wideBounds.center().y(), 79.5, 1.0);
    EXPECT_NEAR(wideBounds.height(), 79, 1);
    // A height of about 78.5 leaves some 40 clear rows above the picture, so row 5 must be empty.
    EXPECT_EQ(alphaAt(wide, 80, 5), 0);

    // Only the middle 50 x 50 of 100 x 100 is visible: it grows to about 157.8 square.
    const QImage grown = TextureUtil::enforce160xHeight(picture(100, 100, QRect(25, 25, 50, 50)));
    const QRect grownBounds = TextureUtil::visibleBounds(grown);
    EXPECT_NEAR(grownBounds.left(), 1, 1);
    EXPECT_NEAR(grownBounds.right(), 158, 1);
    EXPECT_NEAR(grownBounds.top(), 1, 1);
    EXPECT_NEAR(grownBounds.bottom(), 158, 1);
    // Samples the middle row and column near both edges, which a blurred or too small result would
    // leave partly transparent.
    for (int at : {5, 80, 154}) {
        EXPECT_EQ(alphaAt(grown, at, 80), 255) << at;
        EXPECT_EQ(alphaAt(grown, 80, at), 255) << at;
    }

    // Another height: the inner box is 158 x (height - 2).
    const QImage tall = TextureUtil::enforce160xHeight(picture(40, 400, QRect(0, 0, 40, 400)), 200);
    // Here the height limits the scale: 198 / 400 is far below 158 / 40, so top and bottom are the
    // edges to check.
    EXPECT_EQ(tall.size(), QSize(160, 200));
    EXPECT_NEAR(TextureUtil::visibleBounds(tall).top(), 1, 1);
    EXPECT_NEAR(TextureUtil::visibleBounds(tall).bottom(), 198, 1);
}

TEST(TextureUtil, CentreCopiesTheWholePictureWithoutScaling) {
    const QImage centred = TextureUtil::simpleCenter160xHeight(picture(100, 100, QRect(25, 25, 50, 50)));
    // The offset (160 - 100) / 2 = 30 plus the picture's own clear border of 25 gives 55: unlike
    // the fit, centring keeps that border.
    EXPECT_EQ(TextureUtil::visibleBounds(centred), QRect(55, 55, 50, 50));  // the picture sits at (30, 30)
    // A picture larger than the result is cut evenly.
    const QImage big = TextureUtil::simpleCenter160xHeight(picture(200, 200, QRect(0, 0, 200, 200)));
    // The offset is (160 - 200) / 2 = -20, so 20 pixels are lost on each side.
    EXPECT_EQ(TextureUtil::visibleBounds(big), QRect(0, 0, 160, 160));
}

TEST(TextureUtil, ATransparentPictureGivesABlankResult) {
    const QImage clear = picture(90, 30, QRect());
    for (const QImage& result :
         {TextureUtil::enforce160xHeight(clear, 120), TextureUtil::simpleCenter160xHeight(clear, 120)}) {
        EXPECT_EQ(result.size(), QSize(160, 120));
        EXPECT_TRUE(TextureUtil::visibleBounds(result).isEmpty());
    }
    const QImage framed = TextureUtil::enforce160xHeight(clear, 120, true);
    EXPECT_EQ(TextureUtil::visibleBounds(framed), QRect(0, 0, 160, 120));
    // The centre stays clear: the outline is a frame and not a fill, even with no picture to
    // surround.
    EXPECT_EQ(alphaAt(framed, 80, 60), 0);
}
