#pragma once
// A vector shape of the GPU layer: outlined rectangles and straight lines, with a blur filter that
// spreads each stroke into a soft glow of the given radius (0 none). It takes no touches.

#include <QColor>
#include <QLineF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <vector>

namespace caldmere {

class VectorShape : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double blurX READ blurX WRITE setBlurX)
    Q_PROPERTY(double blurY READ blurY WRITE setBlurY)
public:
    explicit VectorShape(QQuickItem* parent = nullptr);

    void addRect(const QRectF& rect, double lineWidth, QColor colour);
    void addLine(const QLineF& line, double lineWidth, QColor colour);
    void clear();
    int primitiveCount() const { return int(primitives_.size()); }
    // The extent of what it holds.
    QRectF bounds() const;

    struct Primitive {
        bool isRect;
        QRectF rect;
        QLineF line;
        double width;
        QColor colour;
    };
    const std::vector<Primitive>& primitives() const { return primitives_; }

    double blurX() const { return blurX_; }
    void setBlurX(double blur);
    double blurY() const { return blurY_; }
    void setBlurY(double blur);

    void paint(QPainter* painter) override;

private:
    void grow();

    std::vector<Primitive> primitives_;
    double blurX_ = 0, blurY_ = 0;
};

}  // namespace caldmere
