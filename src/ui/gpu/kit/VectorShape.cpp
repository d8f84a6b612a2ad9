/*
 * Paints stored rectangles and lines as strokes over a child item that paints the same shapes
 * wider and fainter as a glow. Both go through drawPrimitives, so each change to the shapes has to
 * update both items. The blur setters touch only the glow's opacity.
 */
#include "ui/gpu/kit/VectorShape.h"

#include "platform/ErrorBarrier.h"
#include "ui/PictureItem.h"

#include <QPainter>
#include <algorithm>

namespace caldmere {

// The glow beneath the strokes, drawn once at the full radius; the blur sets how strongly it shows,
// so a pulsing glow costs no painting.
class VectorShape::Glow : public PictureItem {
public:
    explicit Glow(VectorShape* shape) : PictureItem(shape), shape_(shape) {
        setAntialiasing(true);
        setAcceptedMouseButtons(Qt::NoButton);
        setZ(-1);
        setOpacity(0);
    }
    void paint(QPainter* painter) override {
        guard(QStringLiteral("paint"), [&] {
            painter->setRenderHint(QPainter::Antialiasing);
            // The widest pass comes first and the three overlap near the stroke, where an opaque
            // colour builds up to about 0.53 (1 - 0.78 cubed); further out fewer passes reach.
            for (int step = 3; step >= 1; --step) shape_->drawPrimitives(painter, FULL_GLOW * 2.5 * step, 0.22);
        });
    }

private:
    VectorShape* shape_;
};

VectorShape::VectorShape(QQuickItem* parent) : PictureItem(parent), glow_(new Glow(this)) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void VectorShape::addRect(const QRectF& rect, double lineWidth, QColor colour) {
    primitives_.push_back({true, rect, {}, lineWidth, colour});
    grow();
}

void VectorShape::addLine(const QLineF& line, double lineWidth, QColor colour) {
    primitives_.push_back({false, {}, line, lineWidth, colour});
    grow();
}

// The item keeps its size, since grow only ever enlarges it.
void VectorShape::clear() {
    primitives_.clear();
    update();
    glow_->update();
}

QRectF VectorShape::bounds() const {
    QRectF all;
    for (const auto& p : primitives_) {
        const QRectF r = p.isRect ? p.rect : QRectF(p.line.p1(), p.line.p2()).normalized();
        // Half of a stroke lies outside its geometry: a rectangle at (4, 4) with width 4 reaches
        // out to (2, 2).
        all = all.united(r.adjusted(-p.width / 2, -p.width / 2, p.width / 2, p.width / 2));
    }
    return all;
}

void VectorShape::grow() {
    // Drawn from the origin; the item covers what it holds plus room for the glow.
    const QRectF b = bounds();
    // The widest glow pass adds 7.5 * FULL_GLOW to the pen, so 3.75 * FULL_GLOW on each side,
    // which fits within this room.
    const double room = FULL_GLOW * 4 + 8;
    setSize({std::max(width(), b.right() + room), std::max(height(), b.bottom() + room)});
    glow_->setSize(size());
    update();
    glow_->update();
}

void VectorShape::setBlurX(double blur) {
    blurX_ = std::max(0.0, blur);
    // The strength is the mean of both blurs over FULL_GLOW, capped at 1. Each setter uses the
    // other's stored value, so their order does not matter.
    glow_->setOpacity(std::min(1.0, (blurX_ + blurY_) / 2 / FULL_GLOW));
}

void VectorShape::setBlurY(double blur) {
    blurY_ = std::max(0.0, blur);
    glow_->setOpacity(std::min(1.0, (blurX_ + blurY_) / 2 / FULL_GLOW));
}

void VectorShape::drawPrimitives(QPainter* painter, double extra, double alpha) const {
    for (const auto& p : primitives_) {
        QColor c = p.colour;
        c.setAlphaF(c.alphaF() * alpha);
        painter->setPen(QPen(c, p.width + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        if (p.isRect)
            painter->drawRect(p.rect);
        else
            painter->drawLine(p.line);
    }
}

void VectorShape::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        painter->setRenderHint(QPainter::Antialiasing);
        drawPrimitives(painter, 0, 1);
    });
}

}  // namespace caldmere
