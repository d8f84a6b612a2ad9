/*
 * Fits pictures onto a transparent canvas of fixed width, either scaled to their visible part or
 * centred at their own size. Both ways return a picture of the exact target size without
 * repositioning it, and return a blank canvas when nothing in the picture is visible. Every result
 * passes through finish, which adds the frame last so that it lies over the picture.
 */
#include "assets/util/TextureUtil.h"

#include <QPainter>
#include <cmath>

namespace caldmere {
namespace {

constexpr int Inner = TextureUtil::Width - 2;

QImage blank(int height) {
    QImage result(TextureUtil::Width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the canvas must be cleared before anything is drawn on
    // it.
    result.fill(Qt::transparent);
    return result;
}

QImage finish(QImage result, bool outline) {
    if (outline) TextureUtil::drawBounds(result);
    return result;
}

}  // namespace

QRect TextureUtil::visibleBounds(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // The edges start inside out, so the first visible pixel sets all four. `right` still at -1
    // afterwards means that no pixel was visible.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Built from two corner points, the rectangle includes both: its width is right - left + 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage TextureUtil::enforce160xHeight(const QImage& picture, int height, bool outline) {
    if (height <= 0) height = Width;
    if (picture.width() == Width && picture.height() == height) return finish(picture, outline);
    QImage result = blank(height);
    const QRect bounds = visibleBounds(picture);
    if (bounds.isEmpty()) return finish(result, outline);

    double s = std::min(double(Inner) / bounds.width(), double(height - 2) / bounds.height());
    // A hair smaller than the box, so that smoothing never bleeds into the margin.
    if (s != 1.0) s -= 1.0 / (2 * Inner);
    const double offsetX = 1 + (Inner - bounds.width() * s) / 2;
    const double offsetY = 1 + (height - 2 - bounds.height() * s) / 2;

    QPainter painter(&result);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // The painter applies these to a point in reverse order: the visible corner moves to the
    // origin, is scaled there, and then goes to its offset.
    painter.translate(offsetX, offsetY);
    painter.scale(s, s);
    painter.translate(-bounds.x(), -bounds.y());
    painter.drawImage(0, 0, picture);
    painter.end();
    return finish(result, outline);
}

QImage TextureUtil::simpleCenter160xHeight(const QImage& picture, int height, bool outline) {
    if (height <= 0) height = Width;
    if (picture.width() == Width && picture.height() == height) return finish(picture, outline);
    QImage result = blank(height);
    // The bounds serve only to detect an invisible picture; a transparent border still counts in
    // the centring here.
    if (visibleBounds(picture).isEmpty()) return finish(result, outline);
    // An odd difference leaves the extra pixel on the right and at the bottom.
    const int x = int(std::floor((Width - picture.width()) / 2.0));
    // A picture larger than the canvas gives a negative offset and is cropped. With 163 rows on
    // 160, floor(-1.5) is -2, which cuts two rows at the top and one at the bottom; integer
    // division would give -1.
    const int y = int(std::floor((height - picture.height()) / 2.0));
    QPainter painter(&result);
    painter.drawImage(x, y, picture);
    painter.end();
    return finish(result, outline);
}

void TextureUtil::drawBounds(QImage& picture) {
    if (picture.isNull()) return;
    // setPixel takes a colour in these 32-bit formats but a table index in an indexed one. Opaque
    // black has the same value with and without premultiplied alpha, so both formats can stay.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb black = qRgba(0, 0, 0, 255);
    const int w = picture.width(), h = picture.height();
    for (int x = 0; x < w; ++x) {
        picture.setPixel(x, 0, black);
        picture.setPixel(x, h - 1, black);
    }
    for (int y = 0; y < h; ++y) {
        picture.setPixel(0, y, black);
        picture.setPixel(w - 1, y, black);
    }
}

}  // namespace caldmere
