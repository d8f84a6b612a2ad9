#include "ui/kit/KitShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace caldmere {

KitShape::KitShape(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void KitShape::setKind(Kind kind) {
    kind_ = kind;
    update();
}

void KitShape::setColor(const QColor& color) {
    color_ = color;
    update();
}

void KitShape::setGlowColor(const QColor& color) {
    glowColor_ = color;
    update();
}

void KitShape::setRays(int rays) {
    rays_ = std::clamp(rays, 3, 64);
    update();
}

void KitShape::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2, height() / 2);
    const double radius = std::min(width(), height()) / 2;
    if (glowColor_.alpha() > 0) {
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, glowColor_);
        QColor clear = glowColor_;
        clear.setAlpha(0);
        glow.setColorAt(1, clear);
        painter->setPen(Qt::NoPen);
        painter->setBrush(glow);
        painter->drawEllipse(centre, radius, radius);
    }
    QPainterPath path;
    if (kind_ == Kind::Burst) {
        // Wedges from the centre, fading outwards.
        const double half = M_PI / rays_ / 2;
        for (int i = 0; i < rays_; ++i) {
            const double angle = 2 * M_PI * i / rays_;
            path.moveTo(centre);
            path.lineTo(centre + QPointF(std::cos(angle - half), std::sin(angle - half)) * radius);
            path.lineTo(centre + QPointF(std::cos(angle + half), std::sin(angle + half)) * radius);
            path.closeSubpath();
        }
        QRadialGradient fill(centre, radius);
        fill.setColorAt(0, color_);
        QColor edge = color_;
        edge.setAlpha(0);
        fill.setColorAt(1, edge);
        painter->setBrush(fill);
    } else {
        // Four long points with narrow waists.
        const double waist = radius * 0.18;
        for (int i = 0; i < 8; ++i) {
            const double angle = M_PI / 4 * i - M_PI / 2;
            const double r = i % 2 == 0 ? radius : waist;
            const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        painter->setBrush(color_);
    }
    painter->setPen(Qt::NoPen);
    painter->drawPath(path);
}

}  // namespace caldmere
