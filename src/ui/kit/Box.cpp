#include "ui/kit/Box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QSGSimpleTextureNode>
#include <algorithm>
#include <cmath>

namespace caldmere {

// What a box draws, its size aside.
struct Box::Look {
    QColor color;
    qreal radius = 0;  // no more than half the shorter side
    qreal border = 0;  // no border when it is clear or has no width
    QColor borderColor;
    QGradientStops stops;  // sorted by position; empty without a gradient
    bool horizontal = false;

    bool empty() const { return stops.isEmpty() && color.alpha() == 0 && border == 0; }
    QString key() const {
        QString key = QStringLiteral("%1|%2|%3|%4")
                          .arg(color.name(QColor::HexArgb))
                          .arg(radius, 0, 'g', 17)
                          .arg(border, 0, 'g', 17)
                          .arg(borderColor.name(QColor::HexArgb));
        if (!stops.isEmpty()) key += horizontal ? QStringLiteral("|h") : QStringLiteral("|v");
        for (const QGradientStop& stop : stops)
            key += QStringLiteral("|%1:%2").arg(stop.first, 0, 'g', 17).arg(stop.second.name(QColor::HexArgb));
        return key;
    }
};

namespace {
// One axis of a box: where its picture's pieces come from and where they go. Long enough, the axis
// is cut into two corners and a middle stretched from the one pixel at the centre of a three-pixel
// straight run (its neighbours alike, so smoothing brings in nothing of the corners); else the
// picture holds the axis whole.
struct Axis {
    int picture = 0;              // the picture's length
    QList<QPair<int, int>> from;  // the pieces in the picture: start, length
    QList<QPair<qreal, qreal>> to;

    static Axis cut(qreal length, int corner) {
        Axis axis;
        const int whole = std::max(1, qRound(length));
        if (whole < 2 * corner + 3) {
            axis.picture = whole;
            axis.from = {{0, whole}};
            axis.to = {{0, length}};
            return axis;
        }
        axis.picture = 2 * corner + 3;
        axis.from = {{0, corner}, {corner + 1, 1}, {corner + 3, corner}};
        axis.to = {{0, corner}, {corner, length - 2 * corner}, {length - corner, corner}};
        return axis;
    }
    static Axis whole(qreal length) { return cut(length, std::numeric_limits<int>::max() / 4); }
};
}  // namespace

void BoxBorder::setWidth(qreal width) {
    if (set_ && qFuzzyCompare(width_, width)) return;
    width_ = width;
    set_ = true;
    Q_EMIT changed();
}

void BoxBorder::setColor(const QColor& color) {
    if (set_ && color_ == color) return;
    color_ = color;
    set_ = true;
    Q_EMIT changed();
}

Box::Box(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
    connect(&border_, &BoxBorder::changed, this, [this] { update(); });
}

void Box::setColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void Box::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius)) return;
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void Box::setGradient(QObject* gradient) {
    if (gradient_ == gradient) return;
    if (gradient_) disconnect(gradient_, nullptr, this, nullptr);
    gradient_ = gradient;
    // QtQuick's Gradient says "updated" when a stop moves or changes colour.
    if (gradient_ && gradient_->metaObject()->indexOfSignal("updated()") >= 0)
        connect(gradient_, SIGNAL(updated()), this, SLOT(update()));
    update();
    Q_EMIT gradientChanged();
}

Box::Look Box::look() const {
    Look look;
    look.color = color_;
    const qreal shorter = std::min(width(), height()) / 2;
    look.radius = std::clamp(radius_, 0.0, std::max(0.0, shorter));
    if (border_.drawn()) look.border = std::min<qreal>(qRound(border_.width()), shorter);
    look.borderColor = look.border > 0 ? border_.color() : QColor(Qt::transparent);
    if (gradient_) {
        QQmlListReference list(gradient_, "stops");
        for (qsizetype i = 0; i < list.count(); ++i)
            if (const QObject* stop = list.at(i))
                look.stops << QGradientStop(stop->property("position").toReal(),
                                            stop->property("color").value<QColor>());
        std::stable_sort(look.stops.begin(), look.stops.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        look.horizontal = gradient_->property("orientation").toInt() == Qt::Horizontal;
    }
    return look;
}

void Box::paintLook(QPainter& painter, const Look& look, const QSizeF& size) {
    const auto rounded = [](const QRectF& rect, qreal radius) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        return path;
    };
    // As a Rectangle: the border inside the edge, the fill inside the border, the gradient over the
    // whole box.
    const QRectF whole(QPointF(0, 0), size);
    const QRectF inner = whole.adjusted(look.border, look.border, -look.border, -look.border);
    const qreal innerRadius = std::max(0.0, look.radius - look.border);
    painter.setPen(Qt::NoPen);
    if (look.border > 0) {
        painter.setBrush(look.borderColor);
        painter.drawPath(rounded(whole, look.radius).subtracted(rounded(inner, innerRadius)));
    }
    if (inner.isEmpty()) return;
    if (!look.stops.isEmpty()) {
        QLinearGradient fill(0, 0, look.horizontal ? size.width() : 0, look.horizontal ? 0 : size.height());
        fill.setStops(look.stops);
        painter.setBrush(fill);
    } else if (look.color.alpha() > 0) {
        painter.setBrush(look.color);
    } else {
        return;
    }
    painter.drawPath(rounded(inner, innerRadius));
}

void Box::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    paintLook(*painter, look(), size());
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    setShownPicture(QImage());
    if (width() <= 0 || height() <= 0 || !isVisible() || !window()) return nullptr;
    const Look look = this->look();
    if (look.empty()) return nullptr;
    // A gradient's axis is held whole; the other axes are cut past the corners (or the border, when
    // it is wider than the radius).
    // A small box is one piece, its whole picture shared by the boxes alike of its size: fewer
    // pieces for the renderer to go through every frame, for a few kilobytes.
    const int corner = int(std::ceil(std::max(look.radius, look.border)));
    const bool gradient = !look.stops.isEmpty();
    const bool small = width() * height() <= SMALL_BOX_PIXELS;
    const Axis across = small || (gradient && look.horizontal) ? Axis::whole(width()) : Axis::cut(width(), corner);
    const Axis down = small || (gradient && !look.horizontal) ? Axis::whole(height()) : Axis::cut(height(), corner);
    const QSize pixels(across.picture, down.picture);
    const bool aa = antialiasing();
    const QImage picture = sharedPicture(look.key() + (aa ? QStringLiteral("|aa") : QString()), pixels, [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        paintOn(image, [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, aa);
            paintLook(painter, look, QSizeF(pixels));
        });
        return image;
    });
    setShownPicture(picture);
    // Up to nine pieces of the one picture, each with a texture over the same pixels.
    auto* node = new QSGNode;
    for (qsizetype row = 0; row < down.from.size(); ++row)
        for (qsizetype column = 0; column < across.from.size(); ++column) {
            const QRect source(across.from[column].first, down.from[row].first, across.from[column].second,
                               down.from[row].second);
            const QRectF target(across.to[column].first, down.to[row].first, across.to[column].second,
                                down.to[row].second);
            if (!source.isEmpty() && target.width() > 0 && target.height() > 0)
                node->appendChildNode(textureNode(picture, target, source));
        }
    return node;
}

}  // namespace caldmere
