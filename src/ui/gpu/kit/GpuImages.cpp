#include "ui/gpu/kit/GpuImages.h"
#include "platform/ErrorBarrier.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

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

// The window's textures, one per picture, shared by every sprite that shows it and dropped with the
// scene graph. A texture stays while a sprite shows it; once none has for IDLE_FRAMES frames it goes,
// and with it the hold on its picture: a screen that has gone takes its pictures along, while the
// frames of a clip, shown in turn, keep theirs.
class WindowTextures : public QObject {
public:
    static constexpr quint64 IDLE_FRAMES = 96;

    static WindowTextures* of(QQuickWindow* window) {
        for (QObject* child : window->children())
            if (auto* cache = dynamic_cast<WindowTextures*>(child)) return cache;
        auto* cache = new WindowTextures(window);
        connectGuarded(window, &QQuickWindow::sceneGraphInvalidated, cache, &WindowTextures::clear,
                       Qt::DirectConnection);
        connectGuarded(window, &QQuickWindow::afterSynchronizing, cache, &WindowTextures::dropIdle,
                       Qt::DirectConnection);
        return cache;
    }

    // The texture of the picture, held for one more sprite.
    QSGTexture* acquire(const QImage& image) {
        Entry& entry = entries_[image.cacheKey()];
        if (!entry.texture) {
            entry.texture = static_cast<QQuickWindow*>(parent())->createTextureFromImage(image);
            entry.image = image;  // keeps the key's picture alive as long as its texture
        }
        if (entry.users++ == 0 && entry.idle) {
            entry.idle = false;
            --idle_;
        }
        return entry.texture;
    }

    // The picture at another size, smoothed once and kept while its texture is: a sprite drawn steadily
    // smaller or larger than its picture shows this copy at the window's pixels rather than having the
    // renderer filter the whole picture again every time it draws it.
    QImage scaled(const QImage& image, const QSize& pixels) {
        const QString key = QStringLiteral("%1:%2x%3").arg(image.cacheKey()).arg(pixels.width()).arg(pixels.height());
        QImage& copy = scaled_[key];
        if (copy.isNull()) copy = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return copy;
    }

    // Whether a copy of the picture at that size has been made and is kept.
    bool hasScaled(const QImage& image, const QSize& pixels) const {
        return scaled_.contains(
            QStringLiteral("%1:%2x%3").arg(image.cacheKey()).arg(pixels.width()).arg(pixels.height()));
    }

    // One sprite less shows the picture of the key.
    void release(qint64 key) {
        const auto found = entries_.find(key);
        if (found == entries_.end() || found->users == 0) return;
        if (--found->users == 0) {
            found->idle = true;
            found->idleSince = frame_;
            ++idle_;
        }
    }

    quint64 generation() const { return generation_; }

private:
    struct Entry {
        QImage image;
        QSGTexture* texture = nullptr;
        int users = 0;
        bool idle = false;
        quint64 idleSince = 0;
    };

    explicit WindowTextures(QQuickWindow* window) : QObject(window) {}
    ~WindowTextures() override { clear(); }

    // After the frame's sync: the nodes of sprites gone have been deleted by then.
    void dropIdle() {
        ++frame_;
        if (idle_ == 0) return;
        bool dropped = false;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->idle && frame_ - it->idleSince >= IDLE_FRAMES) {
                const qint64 key = it.key();
                scaled_.removeIf([key](const auto& copy) { return copy.value().cacheKey() == key; });
                delete it->texture;
                it = entries_.erase(it);
                --idle_;
                dropped = true;
            } else {
                ++it;
            }
        }
        if (dropped) GpuTexture::dropUnused();
    }

    void clear() {
        for (const Entry& entry : std::as_const(entries_)) delete entry.texture;
        entries_.clear();
        scaled_.clear();
        idle_ = 0;
        ++generation_;
    }

    QHash<qint64, Entry> entries_;
    QHash<QString, QImage> scaled_;  // by the picture's key and the size
    quint64 frame_ = 0;
    int idle_ = 0;
    quint64 generation_ = 0;
};

// How many pixels a sprite of the picture covers at that scale to the window's pixels, and whether
// that is the picture's own size.
QSize shownPixels(const GpuTexture& texture, const QSizeF& scale) {
    constexpr double Slack = 0.01;  // of a pixel, over the whole width or height, as a sprite counts it
    const QSize picture = texture.image().size();
    const QSizeF drawn(texture.width() * scale.width(), texture.height() * scale.height());
    const bool same =
        std::abs(drawn.width() - picture.width()) <= Slack && std::abs(drawn.height() - picture.height()) <= Slack;
    return same ? picture
                : QSize(std::max(1, int(std::lround(drawn.width()))), std::max(1, int(std::lround(drawn.height()))));
}

}  // namespace

PictureHold::~PictureHold() { release(); }

void PictureHold::hold(QQuickWindow* window, const GpuTexture& texture, const QSizeF& scale, bool mirrored) {
    if (!window || texture.isNull() || scale.width() <= 0 || scale.height() <= 0) return;
    WindowTextures* textures = WindowTextures::of(window);
    if (window_ != window || generation_ != textures->generation()) {
        release();
        window_ = window;
        generation_ = textures->generation();
    }
    QImage picture = mirrored ? texture.mirroredImage() : texture.image();
    // Kept too: a flipped picture let go would be flipped anew, as another picture with copies of its own.
    sources_.insert(picture.cacheKey(), picture);
    const QSize pixels = shownPixels(texture, scale);
    if (pixels != picture.size()) picture = textures->scaled(picture, pixels);
    if (keys_.contains(picture.cacheKey())) return;
    textures->acquire(picture);
    keys_.insert(picture.cacheKey());
}

bool PictureHold::holds(QQuickWindow* window) const {
    return window && window_ == window && WindowTextures::of(window)->generation() == generation_ && !keys_.isEmpty();
}

void PictureHold::release() {
    if (window_) {
        WindowTextures* textures = WindowTextures::of(window_);
        if (textures->generation() == generation_)
            for (const qint64 key : std::as_const(keys_)) textures->release(key);
    }
    keys_.clear();
    sources_.clear();
    window_ = nullptr;
}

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

GpuImage::~GpuImage() {
    watchTransform(false);
    releaseTexture();
}

void GpuImage::releaseResources() {
    guard(QStringLiteral("releaseResources"), [&] {
        QQuickItem::releaseResources();
        watchTransform(false);
        releaseTexture();
    });
}

GpuImage::Placement GpuImage::placement() const {
    Placement placed;
    placed.rect = boundingRect();
    bool ok = false;
    placed.toWindow = itemTransform(nullptr, &ok);
    if (!ok || !window() || placed.toWindow.type() > QTransform::TxScale) return placed;
    const double ratio = window()->effectiveDevicePixelRatio();
    const double sx = placed.toWindow.m11() * ratio, sy = placed.toWindow.m22() * ratio;
    if (sx <= 0 || sy <= 0) return placed;
    const QSize picture = texture_.image().size();
    constexpr double Slack = 0.01;  // of a pixel, over the whole width or height
    const QSizeF drawn(width() * sx, height() * sy);
    const QSize pixels(std::max(1, int(std::lround(drawn.width()))), std::max(1, int(std::lround(drawn.height()))));
    const bool oneToOne =
        std::abs(drawn.width() - picture.width()) <= Slack && std::abs(drawn.height() - picture.height()) <= Slack;
    // A picture shown smaller or larger gets a copy of the size it shows at, once its scale holds still,
    // or at once when a copy of that size is ready (a hold made it ahead).
    if (!oneToOne && (drawn.width() < 1 || drawn.height() < 1)) return placed;
    if (!oneToOne && scaledFor_ != QSizeF(sx, sy) &&
        !WindowTextures::of(window())->hasScaled(mirrored_ ? texture_.mirroredImage() : texture_.image(), pixels))
        return placed;
    placed.pixels = oneToOne ? picture : pixels;
    // The corner moved onto the pixel nearest it, and the far corner onto whole pixels too: less than
    // half a pixel, never seen.
    const QPointF corner = placed.toWindow.map(QPointF(0, 0)) * ratio;
    const QPointF whole(std::round(corner.x()), std::round(corner.y()));
    placed.rect = QRectF(QPointF((whole.x() - corner.x()) / sx, (whole.y() - corner.y()) / sy),
                         QSizeF(placed.pixels.width() / sx, placed.pixels.height() / sy));
    placed.exact = true;
    return placed;
}

void GpuImage::watchTransform(bool on) {
    if (!on) {
        QObject::disconnect(transformWatch_);
        transformWatch_ = {};
        return;
    }
    if (transformWatch_ || !window()) return;
    transformWatch_ = connectGuarded(window(), &QQuickWindow::afterAnimating, this, [this] {
        // Moved or scaled since drawn, or drawn smoothed while its scale was still changing and
        // now steady: drawn again.
        bool ok = false;
        const QTransform now = itemTransform(nullptr, &ok);
        if (now != shownTransform_ || (!shownExact_ && QSizeF(now.m11(), now.m22()) == scaledFor_)) update();
    });
}

void GpuImage::releaseTexture() {
    if (!shownKey_) return;
    if (shownIn_) {
        WindowTextures* textures = WindowTextures::of(shownIn_);
        if (textures->generation() == shownGeneration_) textures->release(shownKey_);
    }
    shownKey_ = 0;
    shownIn_ = nullptr;
}

void GpuImage::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
    update();
}

void GpuImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (newGeometry.size() != oldGeometry.size()) update();
    });
}

QSGNode* GpuImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        auto* node = static_cast<QSGImageNode*>(old);
        if (texture_.isNull() || width() <= 0 || height() <= 0 || !window()) {
            delete node;
            watchTransform(false);
            releaseTexture();
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(false);
            node->setFiltering(QSGTexture::Linear);
        }
        WindowTextures* textures = WindowTextures::of(window());
        const Placement placed = placement();
        const double ratio = window()->effectiveDevicePixelRatio();
        const QSizeF scale(placed.toWindow.m11() * ratio, placed.toWindow.m22() * ratio);
        QImage picture = mirrored_ ? texture_.mirroredImage() : texture_.image();
        if (placed.exact && placed.pixels != picture.size()) picture = textures->scaled(picture, placed.pixels);
        const qint64 key = picture.cacheKey();
        if (!node->texture() || key != shownKey_ || textures->generation() != shownGeneration_) {
            // The new picture is held before the old one is let go, so that one shared by both stays.
            QSGTexture* texture = textures->acquire(picture);
            releaseTexture();
            shownKey_ = key;
            shownGeneration_ = textures->generation();
            shownIn_ = window();
            node->setTexture(texture);
        }
        // Drawn at the window's pixels, the picture goes down as it is: smoothing would change nothing
        // there, and the software renderer would hand the rows of every smoothed picture to its pool.
        const QSGTexture::Filtering filtering = placed.exact ? QSGTexture::Nearest : QSGTexture::Linear;
        if (node->filtering() != filtering) node->setFiltering(filtering);
        shownTransform_ = placed.toWindow;
        shownExact_ = placed.exact;
        scaledFor_ = scale;
        // Watched while a frame may change what it should be drawn as: drawn exactly, or smoothed at a
        // plain scale that may hold still next frame.
        watchTransform(placed.exact || placed.toWindow.type() <= QTransform::TxScale);
        node->setRect(placed.rect);
        node->setSourceRect(QRectF(QPointF(0, 0), picture.size()));
        return node;
    });
}

GpuQuad::GpuQuad(QColor colour, QQuickItem* parent) : PictureItem(parent), colour_(colour) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void GpuQuad::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] { painter->fillRect(boundingRect(), colour_); });
}

NineSliceImage::NineSliceImage(const GpuTexture& texture, const QRectF& grid, QQuickItem* parent)
    : GpuFilteredItem(parent), texture_(texture), grid_(grid) {
    setImplicitSize(texture.width(), texture.height());
    setSize({texture.width(), texture.height()});
}

void NineSliceImage::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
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
    });
}

}  // namespace caldmere
