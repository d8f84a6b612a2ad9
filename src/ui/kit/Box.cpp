#include "ui/kit/Box.h"
#include "platform/ErrorBarrier.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QSGSimpleTextureNode>
#include <algorithm>
#include <cmath>

namespace caldmere {

QString Box::Look::key() const {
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

Box::Look Box::Look::of(const QColor& color, qreal radius, qreal borderWidth, const QColor& borderColor,
                        const QGradientStops& stops, bool horizontal, const QSizeF& size) {
    Look look;
    look.color = color;
    const qreal shorter = std::min(size.width(), size.height()) / 2;
    look.radius = std::clamp(radius, 0.0, std::max(0.0, shorter));
    if (borderWidth > 0) look.border = std::min<qreal>(qRound(borderWidth), shorter);
    look.borderColor = look.border > 0 ? borderColor : QColor(Qt::transparent);
    look.stops = stops;
    std::stable_sort(look.stops.begin(), look.stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    look.horizontal = horizontal;
    return look;
}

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
    connectGuarded(&border_, &BoxBorder::changed, this, [this] { update(); });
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
    QGradientStops stops;
    bool horizontal = false;
    if (gradient_) {
        QQmlListReference list(gradient_, "stops");
        for (qsizetype i = 0; i < list.count(); ++i)
            if (const QObject* stop = list.at(i))
                stops << QGradientStop(stop->property("position").toReal(), stop->property("color").value<QColor>());
        horizontal = gradient_->property("orientation").toInt() == Qt::Horizontal;
    }
    return Look::of(color_, radius_, border_.drawn() ? border_.width() : 0, border_.color(), stops, horizontal, size());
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
    guard(QStringLiteral("paint"), [&] {
        painter->setRenderHint(QPainter::Antialiasing, antialiasing());
        paintLook(*painter, look(), size());
    });
}

QImage Box::pieces(const Look& look, const QSizeF& size, bool aa, QList<Piece>& out) {
    // A gradient's axis is held whole; the other axes are cut past the corners (or the border, when
    // it is wider than the radius).
    // A small box is one piece, its whole picture shared by the boxes alike of its size: fewer
    // pieces for the renderer to go through every frame, for a few kilobytes.
    const int corner = int(std::ceil(std::max(look.radius, look.border)));
    const bool gradient = !look.stops.isEmpty();
    const bool small = size.width() * size.height() <= SMALL_BOX_PIXELS;
    const Axis across =
        small || (gradient && look.horizontal) ? Axis::whole(size.width()) : Axis::cut(size.width(), corner);
    const Axis down =
        small || (gradient && !look.horizontal) ? Axis::whole(size.height()) : Axis::cut(size.height(), corner);
    const QSize pixels(across.picture, down.picture);
    const QImage picture = sharedPictureOf(staticMetaObject.className(),
                                           look.key() + (aa ? QStringLiteral("|aa") : QString()), pixels, [&] {
                                               QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
                                               image.fill(Qt::transparent);
                                               paintOn(image, [&](QPainter& painter) {
                                                   painter.setRenderHint(QPainter::Antialiasing, aa);
                                                   paintLook(painter, look, QSizeF(pixels));
                                               });
                                               return image;
                                           });
    // Up to nine pieces of the one picture.
    for (qsizetype row = 0; row < down.from.size(); ++row)
        for (qsizetype column = 0; column < across.from.size(); ++column) {
            const QRect source(across.from[column].first, down.from[row].first, across.from[column].second,
                               down.from[row].second);
            const QRectF target(across.to[column].first, down.to[row].first, across.to[column].second,
                                down.to[row].second);
            if (!source.isEmpty() && target.width() > 0 && target.height() > 0) out.push_back({source, target});
        }
    return picture;
}

void Box::draw(QPainter& painter, const Look& look, const QRectF& rect) {
    if (rect.width() <= 0 || rect.height() <= 0 || look.empty()) return;
    QList<Piece> parts;
    const QImage picture = pieces(look, rect.size(), true, parts);
    for (const Piece& piece : parts)
        drawAsNode(painter, piece.target.translated(rect.topLeft()), picture, QRectF(piece.source));
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The old node goes first, so a throw leaves none.
    return guard<QSGNode*>(QStringLiteral("updatePaintNode"), nullptr, [&]() -> QSGNode* {
        delete old;
        setShownPicture(QImage());
        if (width() <= 0 || height() <= 0 || !isVisible() || !window()) return nullptr;
        const Look look = this->look();
        if (look.empty()) return nullptr;
        QList<Piece> parts;
        const QImage picture = pieces(look, size(), antialiasing(), parts);
        setShownPicture(picture);
        // Each piece with a texture over the same pixels. The pieces never overlap, so the first holds
        // the others: the renderer walks no group node for a box, and a small box is one node.
        QSGNode* node = nullptr;
        for (const Piece& piece : parts) {
            QSGNode* each = textureNode(picture, piece.target, piece.source);
            if (node)
                node->appendChildNode(each);
            else
                node = each;
        }
        return node;
    });
}

}  // namespace caldmere
