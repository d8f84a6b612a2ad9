#pragma once
// The GPU screen of one background: the cached full-screen bitmap, scaled to fill the design
// height and centred across, overflowing equally on both sides when it is wider.

#include <QImage>
#include <QQuickPaintedItem>

namespace caldmere {

class BackgroundScreen : public QQuickItem {
    Q_OBJECT
public:
    BackgroundScreen(const QString& name, double width, double height, QImage bitmap, bool retain = false,
                     QQuickItem* parent = nullptr);

    const QString& name() const { return name_; }
    bool retain() const { return retain_; }
    double maxWidth() const { return width(); }
    double maxHeight() const { return height(); }
    // The drawn image, made once before the screen is first shown; null before that.
    QQuickItem* image() const { return image_; }
    double imageScale() const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void initialize();
    void layout();

    QString name_;
    QImage bitmap_;
    bool retain_ = false;
    QQuickPaintedItem* image_ = nullptr;
};

}  // namespace caldmere
