/*
 * Draws one of three vector shapes, with an optional round glow beneath it, as the picture of a
 * PictureItem. The setters store a value and ask for an update. pictureKey() then names the result
 * by what paint() draws from, so a new value that alters the drawing must also enter the key, or
 * two different shapes could pass for one picture.
 */
#include "ui/kit/KitShape.h"
#include "platform/ErrorBarrier.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace caldmere {

KitShape::KitShape(QQuickItem* parent) : PictureItem(parent) {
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
    // The lower bound also keeps paint(), which divides by rays_, from dividing by zero: 0 becomes
    // 3 and 100 becomes 64.
    rays_ = std::clamp(rays, 3, 64);
    update();
}

QString KitShape::pictureKey() const {
    // Seventeen significant digits tell any two different doubles apart, so sizes a fraction of a
    // pixel apart get different keys. The colours are written with their alpha, since a fade
    // changes the picture too.
    return QStringLiteral("%1|%2|%3|%4|%5x%6|%7")
        .arg(int(kind_))
        .arg(color_.name(QColor::HexArgb), glowColor_.name(QColor::HexArgb))
        .arg(rays_)
        .arg(width(), 0, 'g', 17)
        .arg(height(), 0, 'g', 17)
        .arg(antialiasing());
}

void KitShape::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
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
            // Each wedge is as wide as the gap beside it: 12 rays stand 30 degrees apart and reach
            // 7.5 degrees to either side, so each covers 15. The first points right.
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
        } else if (kind_ == Kind::Bolt) {
            // A zigzag leaning right, on a box of the item's size; its dark edge keeps it apart
            // from a gold fill behind it.
            const double w = width(), h = height();
            // Fractions of the width and height, so the bolt stretches with the item, while the
            // other shapes keep to a circle across its shorter side.
            const QPointF points[] = {{0.62 * w, 0.02 * h}, {0.16 * w, 0.56 * h}, {0.46 * w, 0.56 * h},
                                      {0.34 * w, 0.98 * h}, {0.86 * w, 0.40 * h}, {0.55 * w, 0.40 * h},
                                      {0.70 * w, 0.02 * h}};
            path.moveTo(points[0]);
            for (const QPointF& point : points) path.lineTo(point);
            path.closeSubpath();
            painter->setBrush(color_);
            // The edge is a twentieth of the shorter side and at least 1 wide: 3 on a 100 by 60
            // item, 1 on a 10 by 10 one.
            painter->setPen(QPen(color_.darker(190), std::max(1.0, std::min(w, h) * 0.05), Qt::SolidLine, Qt::RoundCap,
                                 Qt::RoundJoin));
            painter->drawPath(path);
            // Leaves before the shared ending below, which would take away the outline pen.
            return;
        } else {
            // Four long points with narrow waists.
            const double waist = radius * 0.18;
            // Eight corners 45 degrees apart, from the top, alternate between the radius and the
            // waist. On a 100 by 100 item these are 50 and 9, so the path starts at (50, 0) and
            // goes on to about (56.4, 43.6).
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
        // Without a glow the painter still has its default pen, which would outline the shape.
        painter->setPen(Qt::NoPen);
        painter->drawPath(path);
    });
}

}  // namespace caldmere
