/*
 * Turns a list of building rectangles into one picture of walls and windows. setBuildings() checks
 * the list once and keeps the usable rectangles with their highest top; pictureKey() and paint()
 * both work from those and measure heights from that top. The windows are worked out again at each
 * painting from the wall alone, so they need no place in the key.
 */
#include "ui/kit/Skyline.h"
#include "platform/ErrorBarrier.h"
#include "ui/kit/Box.h"

#include <QPainter>
#include <QStringList>
#include <cmath>
#include <limits>

namespace caldmere {

Skyline::Skyline(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void Skyline::setBuildings(const QVariantList& buildings) {
    if (buildings == buildings_) return;
    buildings_ = buildings;
    walls_.clear();
    qreal top = std::numeric_limits<qreal>::max();
    for (const QVariant& one : buildings) {
        const QVariantList sides = one.toList();
        if (sides.size() != 4) continue;
        const QRectF wall(sides[0].toReal(), sides[1].toReal(), sides[2].toReal(), sides[3].toReal());
        // One sum tests all four numbers, as a NaN or an infinity in any of them carries through.
        // Walls without a positive width and height are dropped too.
        if (!std::isfinite(wall.x() + wall.y() + wall.width() + wall.height()) || wall.isEmpty()) continue;
        walls_ << wall;
        top = std::min(top, wall.y());
    }
    // With no usable wall, top still holds the largest double, so 0 stands in.
    top_ = walls_.isEmpty() ? 0 : top;
    update();
    Q_EMIT buildingsChanged();
}

void Skyline::setWallColor(const QColor& color) {
    if (color == wallColor_) return;
    wallColor_ = color;
    update();
    Q_EMIT lookChanged();
}

void Skyline::setWindowColor(const QColor& color) {
    if (color == windowColor_) return;
    windowColor_ = color;
    update();
    Q_EMIT lookChanged();
}

QList<Skyline::Window> Skyline::windowsOf(const QRectF& building) {
    QList<Window> windows;
    // A wall 60 wide and 100 high gets 3 rows, at 12, 38 and 64 from its top, and 2 columns, at 8
    // and 26 from its left. One lower than 26 gets none. Columns 2, 5, 8 and so on, counted from
    // 0, are dimmed.
    const int rows = int(std::floor(building.height() / ROW_STEP));
    const int columns = std::max(1, int(std::floor((building.width() - 10) / COLUMN_STEP)));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            windows.push_back({QRectF(building.x() + FIRST_COLUMN + column * COLUMN_STEP,
                                      building.y() + FIRST_ROW + row * ROW_STEP, WINDOW_WIDTH, WINDOW_HEIGHT),
                               (column + 1) % 3 ? LIT : DIMMED});
    return windows;
}

QString Skyline::pictureKey() const {
    QStringList parts{wallColor_.name(QColor::HexArgb), windowColor_.name(QColor::HexArgb),
                      QString::number(width(), 'g', 17), QString::number(height(), 'g', 17)};
    // Tops count from the highest roof, so roofs at 300 and 340 give the same key as roofs at 500
    // and 540.
    for (const QRectF& wall : walls_)
        parts << QStringLiteral("%1,%2,%3,%4")
                     .arg(wall.x(), 0, 'g', 17)
                     .arg(wall.y() - top_, 0, 'g', 17)
                     .arg(wall.width(), 0, 'g', 17)
                     .arg(wall.height(), 0, 'g', 17);
    return parts.join(QLatin1Char('|'));
}

void Skyline::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        // Laid as the rectangles and boxes would be: each building, then its windows over it, the
        // next building over the ones before.
        const Box::Look window =
            Box::Look::of(windowColor_, WINDOW_RADIUS, 0, {}, {}, false, QSizeF(WINDOW_WIDTH, WINDOW_HEIGHT));
        // Brings the highest roof to the picture's upper edge.
        painter->translate(0, -top_);
        for (const QRectF& wall : walls_) {
            // The last window of the building before has left its own opacity on the painter.
            painter->setOpacity(1);
            painter->fillRect(wall, wallColor_);
            for (const Window& one : windowsOf(wall)) {
                painter->setOpacity(one.opacity);
                Box::draw(*painter, window, one.rect);
            }
        }
    });
}

}  // namespace caldmere
