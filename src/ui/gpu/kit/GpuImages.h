#pragma once
// The GPU layer's picture items: a sprite image that shows one texture over its size, and the
// nine-slice image whose corners keep their size while its edges and centre stretch and which takes
// an optional colour-matrix filter: a brightness lift (0 none, 1 white) and a tint toward black
// (0 none, 1 black). They take no touches. A sprite is a scene-graph image of a texture that every
// sprite of the same picture in the window shares, so a hundred coin clips changing frame cost no
// painting at all.

#include "ui/PictureItem.h"
#include "ui/gpu/kit/GpuTexture.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSet>

namespace caldmere {

class GpuFilteredItem : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY filterChanged)
    Q_PROPERTY(double darkness READ darkness WRITE setDarkness NOTIFY filterChanged)
public:
    explicit GpuFilteredItem(QQuickItem* parent = nullptr);
    double brightness() const { return brightness_; }
    void setBrightness(double amount);
    double darkness() const { return darkness_; }
    void setDarkness(double amount);
    // No filter at all.
    void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    // Draws the picture through the filter into the target rectangle.
    void drawFiltered(QPainter* painter, const QRectF& target, const QImage& source, const QRectF& from) const;

private:
    double brightness_ = 0;
    double darkness_ = 0;
};

class GpuImage : public QQuickItem {
    Q_OBJECT
public:
    explicit GpuImage(const GpuTexture& texture = {}, QQuickItem* parent = nullptr);
    ~GpuImage() override;
    const GpuTexture& texture() const { return texture_; }
    // Changes the picture; the item takes the texture's size when it had none or followed the last one.
    void setTexture(const GpuTexture& texture);
    // Drawn flipped left to right within its box.
    bool mirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void releaseResources() override;

private:
    // Lets go of the window's texture the node showed.
    void releaseTexture();
    // How the picture goes onto the window: at the window's own pixels (exact: the picture itself
    // when it meets them one to one, else a copy of the size it shows at, once its scale holds still
    // from one drawing to the next), laid on whole pixels; or smoothed, as the renderer scales it.
    struct Placement {
        bool exact = false;
        QSize pixels;
        QRectF rect;
        QTransform toWindow;
    };
    Placement placement() const;
    // While drawn one to one, each frame checks that the item's transform to the window is still the
    // one it was drawn under (an ancestor may move or scale without telling), and draws again if not.
    void watchTransform(bool on);

    QTransform shownTransform_;
    bool shownExact_ = false;
    QSizeF scaledFor_;  // the scale to the window's pixels it was last drawn at
    QMetaObject::Connection transformWatch_;
    GpuTexture texture_;
    bool mirrored_ = false;
    // The picture whose window texture the node shows, held in that window's textures.
    qint64 shownKey_ = 0;
    quint64 shownGeneration_ = 0;
    QPointer<QQuickWindow> shownIn_;
};

// Pictures a window keeps ready for sprites that will show them at a known scale: each one's
// texture, and its copy at the window's pixels when it shows smaller or larger, made at hold() rather
// than at a sprite's first drawing and kept, shown or not, until release() (or the holder's end, or
// the scene graph's). A sprite finding its copy ready is drawn at the window's pixels from its first
// frame. Held from the scene graph's side: in an item's updatePaintNode(), or wherever sprites draw.
class PictureHold {
public:
    PictureHold() = default;
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;
    ~PictureHold();
    // The picture as a sprite shows it at `scale`, the sprite's scale to the window's pixels.
    void hold(QQuickWindow* window, const GpuTexture& texture, const QSizeF& scale, bool mirrored = false);
    // Whether it holds pictures of that window, made since its scene graph began.
    bool holds(QQuickWindow* window) const;
    void release();

private:
    QPointer<QQuickWindow> window_;
    quint64 generation_ = 0;
    QSet<qint64> keys_;
    QHash<qint64, QImage> sources_;
};

// A plain quad of one colour.
class GpuQuad : public PictureItem {
    Q_OBJECT
public:
    explicit GpuQuad(QColor colour, QQuickItem* parent = nullptr);
    QColor colour() const { return colour_; }
    void paint(QPainter* painter) override;

private:
    QColor colour_;
};

class NineSliceImage : public GpuFilteredItem {
    Q_OBJECT
public:
    // `grid` is the stretching centre in the texture's points.
    NineSliceImage(const GpuTexture& texture, const QRectF& grid, QQuickItem* parent = nullptr);
    const GpuTexture& texture() const { return texture_; }
    QRectF grid() const { return grid_; }
    void paint(QPainter* painter) override;

private:
    GpuTexture texture_;
    QRectF grid_;
};

}  // namespace caldmere
