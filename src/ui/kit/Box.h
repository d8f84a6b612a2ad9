#pragma once
// The kit's rounded box: what a QML Rectangle draws (a colour or a gradient, a radius and an inner
// border), from one small picture that boxes alike share. The software renderer keeps a picture of
// its corners, twice the radius square, for every rounded Rectangle, shown or hidden, each its own;
// a pill or a circle holds as much as it shows. A box paints its corners and a three-pixel cut of
// its straight part once, for every box of that radius, border and colour, and stretches the cut
// between the corners; a gradient's picture runs the gradient's whole length instead. A hidden box
// holds nothing. The properties read as a Rectangle's (`color`, `radius`, `border.width`,
// `border.color`, `gradient: Gradient { ... }`), so a skin swaps one for the other. A box paints
// again on every change: a fill whose size or colour moves every frame stays a Rectangle.

#include "ui/PictureItem.h"

#include <QColor>
#include <QGradientStops>
#include <QPointer>

namespace caldmere {

class BoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    using QObject::QObject;
    qreal width() const { return width_; }
    void setWidth(qreal width);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    // As a Rectangle's, the border is drawn only once its width or colour has been set.
    bool drawn() const { return set_ && color_.alpha() > 0 && qRound(width_) >= 1; }

Q_SIGNALS:
    void changed();

private:
    qreal width_ = 1;
    QColor color_ = Qt::black;
    bool set_ = false;
};

class Box : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(caldmere::BoxBorder* border READ border CONSTANT)
    // A QtQuick Gradient: its stops and orientation are read when the box paints, and any change to
    // them paints it again.
    Q_PROPERTY(QObject* gradient READ gradient WRITE setGradient NOTIFY gradientChanged)
public:
    // Boxes of no more pixels than this are drawn whole, in one piece.
    static constexpr qreal SMALL_BOX_PIXELS = 96 * 96;

    explicit Box(QQuickItem* parent = nullptr);

    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    BoxBorder* border() { return &border_; }
    QObject* gradient() const { return gradient_; }
    void setGradient(QObject* gradient);

    // The whole box at the item's size.
    void paint(QPainter* painter) override;

    // What a box draws, its size aside.
    struct Look {
        QColor color;
        qreal radius = 0;  // no more than half the shorter side
        qreal border = 0;  // no border when it is clear or has no width
        QColor borderColor;
        QGradientStops stops;  // sorted by position; empty without a gradient
        bool horizontal = false;

        bool empty() const { return stops.isEmpty() && color.alpha() == 0 && border == 0; }
        QString key() const;
        // The look of a box of these properties at that size, its radius and border held to the size.
        static Look of(const QColor& color, qreal radius, qreal borderWidth, const QColor& borderColor,
                       const QGradientStops& stops, bool horizontal, const QSizeF& size);
    };
    // Draws a box of that look over the rectangle as a box item of that size shows it: the same
    // shared picture and the same pieces, so a painter that draws many boxes matches the items.
    static void draw(QPainter& painter, const Look& look, const QRectF& rect);

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void gradientChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Piece {
        QRect source;
        QRectF target;
    };
    // The picture a box of that look and size shows, and its pieces over the box.
    static QImage pieces(const Look& look, const QSizeF& size, bool antialiased, QList<Piece>& out);
    Look look() const;
    // The box's look painted over a rectangle of that size.
    static void paintLook(QPainter& painter, const Look& look, const QSizeF& size);

    QColor color_ = Qt::white;
    qreal radius_ = 0;
    BoxBorder border_;
    QPointer<QObject> gradient_;
};

}  // namespace caldmere
