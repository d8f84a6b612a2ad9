#include "ui/gpu/kit/GpuImages.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>

namespace caldmere {

GpuFilteredItem::GpuFilteredItem(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void GpuFilteredItem::setBrightness(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(amount + 1, brightness_ + 1)) return;
    brightness_ = amount;
    update();
    Q_EMIT filterChanged();
}

void GpuFilteredItem::setDarkness(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(amount + 1, darkness_ + 1)) return;
    darkness_ = amount;
    update();
    Q_EMIT filterChanged();
}

void GpuFilteredItem::resetFilter() {
    setBrightness(0);
    setDarkness(0);
}

void GpuFilteredItem::drawFiltered(QPainter* painter, const QRectF& target, const QImage& source,
                                   const QRectF& from) const {
    if (source.isNull() || target.isEmpty()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (brightness_ <= 0 && darkness_ <= 0) {
        painter->drawImage(target, source, from);
        return;
    }
    // The matrix only moves colour toward white or black, so drawing the picture and then its own
    // shape in white or black at the strength gives the same result.
    QImage layer = source.copy(from.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    if (brightness_ > 0) {
        p.setOpacity(brightness_);
        p.fillRect(layer.rect(), Qt::white);
    }
    if (darkness_ > 0) {
        p.setOpacity(darkness_);
        p.fillRect(layer.rect(), Qt::black);
    }
    p.end();
    painter->drawImage(target, layer);
}

namespace {

// The window's textures, one per picture, made on first use and dropped with the scene graph.
class WindowTextures : public QObject {
public:
    static QSGTexture* of(QQuickWindow* window, const QImage& image) {
        WindowTextures* cache = nullptr;
        for (QObject* child : window->children())
            if ((cache = dynamic_cast<WindowTextures*>(child))) break;
        if (!cache) {
            cache = new WindowTextures(window);
            connect(window, &QQuickWindow::sceneGraphInvalidated, cache, &WindowTextures::clear, Qt::DirectConnection);
        }
        QSGTexture*& texture = cache->textures_[image.cacheKey()];
        if (!texture) {
            texture = window->createTextureFromImage(image);
            cache->images_.push_back(image);  // keeps the key's picture alive as long as its texture
        }
        return texture;
    }
    ~WindowTextures() override { clear(); }

private:
    explicit WindowTextures(QQuickWindow* window) : QObject(window) {}
    void clear() {
        qDeleteAll(textures_);
        textures_.clear();
        images_.clear();
    }
    QHash<qint64, QSGTexture*> textures_;
    std::vector<QImage> images_;
};

}  // namespace

GpuImage::GpuImage(const GpuTexture& texture, QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setTexture(texture);
}

void GpuImage::setTexture(const GpuTexture& texture) {
    const bool followed = (width() == 0 && height() == 0) ||
                          (qFuzzyCompare(width(), texture_.width()) && qFuzzyCompare(height(), texture_.height()));
    texture_ = texture;
    setImplicitSize(texture.width(), texture.height());
    if (followed) setSize({texture.width(), texture.height()});
    update();
}

void GpuImage::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
    update();
}

void GpuImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* GpuImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (texture_.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(WindowTextures::of(window(), texture_.image()));
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(0, 0), texture_.image().size()));
    node->setTextureCoordinatesTransform(mirrored_ ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform);
    return node;
}

GpuQuad::GpuQuad(QColor colour, QQuickItem* parent) : PictureItem(parent), colour_(colour) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void GpuQuad::paint(QPainter* painter) { painter->fillRect(boundingRect(), colour_); }

NineSliceImage::NineSliceImage(const GpuTexture& texture, const QRectF& grid, QQuickItem* parent)
    : GpuFilteredItem(parent), texture_(texture), grid_(grid) {
    setImplicitSize(texture.width(), texture.height());
    setSize({texture.width(), texture.height()});
}

void NineSliceImage::paint(QPainter* painter) {
    if (texture_.isNull()) return;
    const double s = texture_.scale();
    const double tw = texture_.width(), th = texture_.height();
    // Columns and rows in the texture's points and on the item.
    const double sx[4] = {0, grid_.left(), grid_.right(), tw};
    const double sy[4] = {0, grid_.top(), grid_.bottom(), th};
    const double w = width(), h = height();
    const double right = tw - grid_.right(), bottom = th - grid_.bottom();
    const double left = std::min(grid_.left(), w / 2), top = std::min(grid_.top(), h / 2);
    const double dx[4] = {0, left, std::max(left, w - std::min(right, w / 2)), w};
    const double dy[4] = {0, top, std::max(top, h - std::min(bottom, h / 2)), h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF from(sx[col] * s, sy[row] * s, (sx[col + 1] - sx[col]) * s, (sy[row + 1] - sy[row]) * s);
            const QRectF to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            if (!from.isEmpty() && !to.isEmpty()) drawFiltered(painter, to, texture_.image(), from);
        }
}

}  // namespace caldmere
