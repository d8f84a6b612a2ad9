#pragma once
// A vector shape of the GPU layer: outlined rectangles and straight lines, with a blur filter that
// spreads each stroke into a soft glow, fuller as the blur grows to FULL_GLOW (0 none). It takes no
// touches.

#include "ui/PictureItem.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <vector>

namespace caldmere {

class VectorShape : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(double blurX READ blurX WRITE setBlurX)
    Q_PROPERTY(double blurY READ blurY WRITE setBlurY)
public:
    static constexpr double FULL_GLOW = 3;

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
    class Glow;
    void grow();
    void drawPrimitives(QPainter* painter, double extra, double alpha) const;

    std::vector<Primitive> primitives_;
    double blurX_ = 0, blurY_ = 0;
    Glow* glow_;
};

}  // namespace caldmere
