#pragma once
// The kit's painted shapes: the rays of a win burst, the four-pointed star of a sparkle and the
// lightning bolt of the power-ups, with a soft glow behind. Each is painted once with QPainter
// into a cached picture and drawn alike on the GPU and on the software renderer; it paints again
// only when its size or colours change, and shapes alike share one picture.

#include "ui/PictureItem.h"

#include <QColor>

namespace caldmere {

class KitShape : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor)
    Q_PROPERTY(int rays READ rays WRITE setRays)
public:
    enum class Kind { Burst, Star, Bolt };
    Q_ENUM(Kind)

    explicit KitShape(QQuickItem* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    const QColor& glowColor() const { return glowColor_; }
    void setGlowColor(const QColor& color);
    int rays() const { return rays_; }
    void setRays(int rays);

    void paint(QPainter* painter) override;

protected:
    QString pictureKey() const override;

private:
    Kind kind_ = Kind::Burst;
    QColor color_ = QColor(QRgb(0xFFC629));
    QColor glowColor_ = QColor(255, 255, 255, 0);
    int rays_ = 12;
};

}  // namespace caldmere
