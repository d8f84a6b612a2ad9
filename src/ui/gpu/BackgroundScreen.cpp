/*
 * Shows one bitmap as a child item scaled to the screen's height and centred across its width. The
 * screen draws nothing itself; its child is made when the screen turns visible, and layout places
 * it then and after each geometry change.
 */
#include "ui/gpu/BackgroundScreen.h"

#include "platform/ErrorBarrier.h"
#include "ui/PictureItem.h"

#include <QPainter>

namespace caldmere {
namespace {

class BitmapItem : public PictureItem {
public:
    BitmapItem(QImage bitmap, QQuickItem* parent) : PictureItem(parent), bitmap_(std::move(bitmap)) {
        // Reads the member, as the parameter has been moved from. The item keeps the bitmap's own
        // size and the screen scales it.
        setSize(bitmap_.size());
        // No mipmaps: the image is drawn at one scale.
        setMipmap(false);
        setAntialiasing(true);
    }
    void paint(QPainter* painter) override {
        guard(QStringLiteral("paint"), [&] {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(QRectF(0, 0, width(), height()), bitmap_);
        });
    }

protected:
    // At its own size the bitmap is the picture: the scene graph shows the same pixels, no copy.
    QImage rasterize(const QSize& pixels) override {
        const bool plain =
            bitmap_.format() == QImage::Format_ARGB32_Premultiplied || bitmap_.format() == QImage::Format_RGB32;
        // A visible fill colour or another pixel format needs real painting, so those cases go to
        // the base class.
        if (pixels == bitmap_.size() && plain && fillColor().alpha() == 0) return bitmap_;
        return PictureItem::rasterize(pixels);
    }

private:
    QImage bitmap_;
};

}  // namespace

BackgroundScreen::BackgroundScreen(const QString& name, double width, double height, QImage bitmap, bool retain,
                                   QQuickItem* parent)
    : QQuickItem(parent), name_(name), bitmap_(std::move(bitmap)), retain_(retain) {
    setObjectName(name);
    // This can already reach geometryChange; layout returns there because no image exists yet.
    setSize({width, height});
    setClip(false);
    setFlag(ItemHasContents, false);
}

// A bitmap without height gives 1.0 instead of a division by zero.
double BackgroundScreen::imageScale() const { return bitmap_.height() > 0 ? height() / bitmap_.height() : 1.0; }

void BackgroundScreen::initialize() {
    // Hiding and showing again keeps the first image, and a null bitmap never gets one.
    if (image_ || bitmap_.isNull()) return;
    image_ = new BitmapItem(bitmap_, this);
    // layout treats x and y as the scaled picture's corner, so scaling must start from the top
    // left and be set before layout runs.
    image_->setTransformOrigin(TopLeft);
    image_->setScale(imageScale());
    layout();
}

void BackgroundScreen::layout() {
    if (!image_) return;
    // On a 1024 by 768 screen a 3000 by 1536 bitmap has scale 0.5 and is 1500 wide, so x is -238
    // and 238 overflow on each side.
    image_->setX((width() - image_->width() * image_->scale()) * 0.5);
    image_->setY(0);
}

void BackgroundScreen::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        if (change == ItemVisibleHasChanged && value.boolValue) initialize();
    });
}

void BackgroundScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        layout();
    });
}

}  // namespace caldmere
