#pragma once
// A skyline of lit windows: a row of flat buildings, each with its windows in rows, painted as one
// picture. Each building is [x, top, width, height] in the item's parent's units; the item covers
// them from the highest top down (bind `y` to `highestRoof`). The windows keep to each building's left:
// rows every 26 units from 12 down, as many as the height holds whole, and every 18 units from 8
// across, as many as the width less 10 holds (at least one); each is a box of 8 by 10 with a radius
// of 1, every third one across dimmed. The picture is the one the same buildings and windows make
// as rectangles and boxes laid one by one, without the hundreds of items.

#include "ui/PictureItem.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QVariantList>

namespace caldmere {

class Skyline : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList buildings READ buildings WRITE setBuildings NOTIFY buildingsChanged)
    Q_PROPERTY(QColor wallColor READ wallColor WRITE setWallColor NOTIFY lookChanged)
    Q_PROPERTY(QColor windowColor READ windowColor WRITE setWindowColor NOTIFY lookChanged)
    // The top of the highest building, in the parent's units: where the item starts.
    Q_PROPERTY(qreal highestRoof READ highestRoof NOTIFY buildingsChanged)
public:
    static constexpr qreal WINDOW_WIDTH = 8;
    static constexpr qreal WINDOW_HEIGHT = 10;
    static constexpr qreal WINDOW_RADIUS = 1;
    static constexpr qreal FIRST_ROW = 12;
    static constexpr qreal ROW_STEP = 26;
    static constexpr qreal FIRST_COLUMN = 8;
    static constexpr qreal COLUMN_STEP = 18;
    static constexpr qreal LIT = 0.85;
    static constexpr qreal DIMMED = 0.25;

    explicit Skyline(QQuickItem* parent = nullptr);

    const QVariantList& buildings() const { return buildings_; }
    void setBuildings(const QVariantList& buildings);
    const QColor& wallColor() const { return wallColor_; }
    void setWallColor(const QColor& color);
    const QColor& windowColor() const { return windowColor_; }
    void setWindowColor(const QColor& color);
    qreal highestRoof() const { return top_; }

    // One window: where it lies in the parent's units and how opaque it shows.
    struct Window {
        QRectF rect;
        qreal opacity = LIT;
    };
    // The windows of a building, in the order they are laid.
    static QList<Window> windowsOf(const QRectF& building);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void buildingsChanged();
    void lookChanged();

protected:
    QString pictureKey() const override;

private:
    QList<QRectF> walls_;
    QVariantList buildings_;
    QColor wallColor_ = QColor(QRgb(0x3A2466));
    QColor windowColor_ = QColor(QRgb(0xFFD36B));
    qreal top_ = 0;
};

}  // namespace caldmere
