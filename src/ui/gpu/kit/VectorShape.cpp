#include "ui/gpu/kit/VectorShape.h"

#include <QPainter>
#include <algorithm>

namespace caldmere {

VectorShape::VectorShape(QQuickItem* parent) : QQuickPaintedItem(parent) {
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

void VectorShape::clear() {
    primitives_.clear();
    update();
}

QRectF VectorShape::bounds() const {
    QRectF all;
    for (const auto& p : primitives_) {
        const QRectF r = p.isRect ? p.rect : QRectF(p.line.p1(), p.line.p2()).normalized();
        all = all.united(r.adjusted(-p.width / 2, -p.width / 2, p.width / 2, p.width / 2));
    }
    return all;
}

void VectorShape::grow() {
    // Drawn from the origin; the item covers what it holds plus room for the glow.
    const QRectF b = bounds();
    setSize({std::max(width(), b.right() + 8), std::max(height(), b.bottom() + 8)});
    update();
}

void VectorShape::setBlurX(double blur) {
    blurX_ = std::max(0.0, blur);
    update();
}

void VectorShape::setBlurY(double blur) {
    blurY_ = std::max(0.0, blur);
    update();
}

void VectorShape::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double blur = (blurX_ + blurY_) / 2;
    auto draw = [&](double extra, double alpha) {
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
    };
    // The glow: wider, fainter strokes under the line, as far out as the blur reaches.
    if (blur > 0.05)
        for (int step = 3; step >= 1; --step) draw(blur * 2.5 * step, 0.22);
    draw(0, 1);
}

}  // namespace caldmere
