#include "ui/gpu/kit/GpuImages.h"

#include <QPainter>
#include <algorithm>

namespace caldmere {

GpuFilteredItem::GpuFilteredItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void GpuFilteredItem::setBrightness(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(amount + 1, brightness_ + 1)) return;
    brightness_ = amount;
    update();
    Q_EMIT filterChanged();
}

void GpuFilteredItem::setDarkness(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(amount + 1, darkness_ + 1)) return;
    darkness_ = amount;
    update();
    Q_EMIT filterChanged();
}

void GpuFilteredItem::resetFilter() {
    setBrightness(0);
    setDarkness(0);
}

void GpuFilteredItem::drawFiltered(QPainter* painter, const QRectF& target, const QImage& source,
                                   const QRectF& from) const {
    if (source.isNull() || target.isEmpty()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (brightness_ <= 0 && darkness_ <= 0) {
        painter->drawImage(target, source, from);
        return;
    }
    // The matrix only moves colour toward white or black, so drawing the picture and then its own
    // shape in white or black at the strength gives the same result.
    QImage layer = source.copy(from.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    if (brightness_ > 0) {
        p.setOpacity(brightness_);
        p.fillRect(layer.rect(), Qt::white);
    }
    if (darkness_ > 0) {
        p.setOpacity(darkness_);
        p.fillRect(layer.rect(), Qt::black);
    }
    p.end();
    painter->drawImage(target, layer);
}

GpuImage::GpuImage(const GpuTexture& texture, QQuickItem* parent) : GpuFilteredItem(parent) { setTexture(texture); }

void GpuImage::setTexture(const GpuTexture& texture) {
    const bool followed = (width() == 0 && height() == 0) ||
                          (qFuzzyCompare(width(), texture_.width()) && qFuzzyCompare(height(), texture_.height()));
    texture_ = texture;
    setImplicitSize(texture.width(), texture.height());
    if (followed) setSize({texture.width(), texture.height()});
    update();
}

void GpuImage::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
    update();
}

void GpuImage::paint(QPainter* painter) {
    if (mirrored_) {
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    drawFiltered(painter, boundingRect(), texture_.image(), texture_.image().rect());
}

GpuQuad::GpuQuad(QColor colour, QQuickItem* parent) : QQuickPaintedItem(parent), colour_(colour) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void GpuQuad::paint(QPainter* painter) { painter->fillRect(boundingRect(), colour_); }

NineSliceImage::NineSliceImage(const GpuTexture& texture, const QRectF& grid, QQuickItem* parent)
    : GpuFilteredItem(parent), texture_(texture), grid_(grid) {
    setImplicitSize(texture.width(), texture.height());
    setSize({texture.width(), texture.height()});
}

void NineSliceImage::paint(QPainter* painter) {
    if (texture_.isNull()) return;
    const double s = texture_.scale();
    const double tw = texture_.width(), th = texture_.height();
    // Columns and rows in the texture's points and on the item.
    const double sx[4] = {0, grid_.left(), grid_.right(), tw};
    const double sy[4] = {0, grid_.top(), grid_.bottom(), th};
    const double w = width(), h = height();
    const double right = tw - grid_.right(), bottom = th - grid_.bottom();
    const double left = std::min(grid_.left(), w / 2), top = std::min(grid_.top(), h / 2);
    const double dx[4] = {0, left, std::max(left, w - std::min(right, w / 2)), w};
    const double dy[4] = {0, top, std::max(top, h - std::min(bottom, h / 2)), h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF from(sx[col] * s, sy[row] * s, (sx[col + 1] - sx[col]) * s, (sy[row + 1] - sy[row]) * s);
            const QRectF to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            if (!from.isEmpty() && !to.isEmpty()) drawFiltered(painter, to, texture_.image(), from);
        }
}

}  // namespace caldmere
