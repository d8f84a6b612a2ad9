#pragma once
// The picture of one city, painted from plain shapes: its own sky, a far and a near skyline and the
// landmark that names it, on an 860 x 922 canvas scaled to the item. Each city key has its look;
// an unknown key paints the sky and skylines alone. Painted once into a cached picture, the same
// on the software renderer as on the GPU.

#include "ui/PictureItem.h"

namespace caldmere {

class CityArt : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString cityKey READ cityKey WRITE setCityKey NOTIFY cityKeyChanged)
public:
    static constexpr int CANVAS_WIDTH = 860;
    static constexpr int CANVAS_HEIGHT = 922;

    explicit CityArt(QQuickItem* parent = nullptr);

    const QString& cityKey() const { return cityKey_; }
    void setCityKey(const QString& key);
    // Whether the key has a landmark of its own.
    static bool knows(const QString& key);
    static QStringList keys();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void cityKeyChanged();

private:
    QString cityKey_;
};

}  // namespace caldmere
