/*
 * Paints an item into an image and gives that image to the scene graph as a texture node.
 * updatePaintNode decides what to paint: only the shown part when the item has no picture key,
 * otherwise the whole picture, which goes through a cache common to all items when there is a key.
 * A second table records what each item shows, for counting bytes. Each table has its own mutex,
 * since painting may run on the render thread while other threads ask for counts or clear the
 * cache.
 */
#include "ui/PictureItem.h"
#include "platform/ErrorBarrier.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QtMath>
#include <algorithm>
#include <functional>

namespace caldmere {
namespace {
// Shared pictures by what they draw. An entry whose image the cache alone holds is shown by no item
// any more; those are dropped, oldest first, past the budget.
struct Cached {
    QImage image;
    // The cache's clock at the last take; the smallest value is the oldest use.
    quint64 used = 0;
};

struct PictureCache {
    QMutex mutex;
    QHash<QString, Cached> entries;
    quint64 clock = 0;

    // The lock is let go while make paints, so a slow picture does not hold up other threads. Two
    // threads may then make the same picture; the later insert replaces the earlier, and each
    // caller keeps a valid image of its own.
    QImage take(const QString& key, const QSize& pixels, const std::function<QImage()>& make) {
        QMutexLocker lock(&mutex);
        auto found = entries.find(key);
        // The size test makes a picture again when the stored one is null or of another size.
        if (found != entries.end() && found->image.size() == pixels) {
            found->used = ++clock;
            return found->image;
        }
        lock.unlock();
        QImage image = make();
        lock.relock();
        entries.insert(key, Cached{image, ++clock});
        // The local image still shares the new entry's data, so the entry is not detached and this
        // trim cannot drop it.
        trim();
        return image;
    }

    // The caller holds the mutex. Only entries no one else holds count towards the budget. With a
    // budget of 5 and unused images of 3, 2 and 4 bytes, oldest first, the total of 9 falls to 6
    // and then 4, so the first two go and the last stays.
    void trim(qint64 budget = PictureItem::UNUSED_PICTURE_BYTES) {
        QList<QHash<QString, Cached>::iterator> unused;
        qint64 bytes = 0;
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->image.isDetached()) {
                unused << it;
                bytes += it->image.sizeInBytes();
            }
        if (bytes <= budget) return;
        std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->used < b->used; });
        // Keys are gathered first because removing from the hash would invalidate the iterators
        // still to be visited.
        QStringList gone;
        for (auto it : unused) {
            if (bytes <= budget) break;
            bytes -= it->image.sizeInBytes();
            gone << it.key();
        }
        for (const QString& key : gone) entries.remove(key);
    }
};

PictureCache& cache() {
    static PictureCache instance;
    return instance;
}

// The picture each item shows, by the image's key and size (no pixels held), for the bench's count.
struct Shown {
    qint64 key = 0;
    qint64 bytes = 0;
};

struct ShownPictures {
    QMutex mutex;
    QHash<const PictureItem*, Shown> items;

    void set(const PictureItem* item, const QImage& image) {
        QMutexLocker lock(&mutex);
        if (image.isNull())
            items.remove(item);
        else
            items.insert(item, Shown{image.cacheKey(), image.sizeInBytes()});
    }
};

ShownPictures& shown() {
    static ShownPictures instance;
    return instance;
}
}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

// Takes the item out of the table, which is keyed by its address.
PictureItem::~PictureItem() { shown().set(this, QImage()); }

qint64 PictureItem::shownPictureBytes() {
    QMutexLocker lock(&shown().mutex);
    // Keyed by the image's cache key, so a picture shared by three items is counted once.
    QHash<qint64, qint64> pictures;
    for (const Shown& one : std::as_const(shown().items)) pictures.insert(one.key, one.bytes);
    qint64 bytes = 0;
    for (qint64 one : std::as_const(pictures)) bytes += one;
    return bytes;
}

void PictureItem::setShownArea(const QRectF& area) {
    if (area == shownArea_) return;
    shownArea_ = area;
    update();
    Q_EMIT shownAreaChanged();
}

QRectF PictureItem::paintedArea() const {
    const QRectF whole(0, 0, width(), height());
    // A shared picture must serve every item with its key, so it is never cut to one item's shown
    // area. An empty shown area also means the whole item.
    if (shownArea_.isEmpty() || !pictureKey().isEmpty()) return whole;
    const QRectF inside = shownArea_.intersected(whole);
    if (inside.isEmpty()) return {};
    // Rounded outwards to whole units so that no edge is lost: a span from 10.4 to 20.2 becomes 10
    // to 21.
    return QRectF(QPointF(std::floor(inside.left()), std::floor(inside.top())),
                  QPointF(std::ceil(inside.right()), std::ceil(inside.bottom())))
        .intersected(whole);
}

QSize PictureItem::pictureSize() const {
    const QSize set = textureSize();
    // A texture size set on the item wins over its own size, but only when both sides are
    // positive.
    if (set.width() > 0 && set.height() > 0) return set;
    return QSize(qRound(width()), qRound(height()));
}

int PictureItem::cachedPictures() {
    QMutexLocker lock(&cache().mutex);
    return int(cache().entries.size());
}

int PictureItem::picturesInUse() {
    QMutexLocker lock(&cache().mutex);
    return int(std::count_if(cache().entries.cbegin(), cache().entries.cend(),
                             [](const Cached& entry) { return !entry.image.isDetached(); }));
}

void PictureItem::clearCache() {
    QMutexLocker lock(&cache().mutex);
    cache().entries.clear();
}

void PictureItem::dropUnusedPictures() {
    QMutexLocker lock(&cache().mutex);
    cache().trim(0);
}

QImage PictureItem::rasterize(const QSize& pixels) {
    // The item paints in its own units, over the whole picture.
    const QSize shown(std::max(1, qRound(width())), std::max(1, qRound(height())));
    return paintArea(pixels, QRectF(QPointF(0, 0), QSizeF(shown)));
}

QImage PictureItem::paintArea(const QSize& pixels, const QRectF& area) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(fillColor());
    paintOn(image, [&](QPainter& painter) {
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
        // The translation, set last, applies to points first. For an area starting at 10 and 20
        // wide, painted on 40 pixels, x = 15 becomes (15 - 10) * 2 = 10.
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());
        painter.setClipRect(area);
        paint(&painter);
    });
    return image;
}

QSGSimpleTextureNode* PictureItem::textureNode(const QImage& picture, const QRectF& target,
                                               const QRectF& source) const {
    // A plain texture node: the software renderer draws it as the painted item's own node draws its
    // picture (an image node turns antialiasing off, which changes transformed edges).
    auto* node = new QSGSimpleTextureNode;
    // Deleting the node frees its texture too, which updatePaintNode relies on when it replaces
    // the old node.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
    if (!source.isEmpty()) node->setSourceRect(source);
    node->setRect(target);
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void PictureItem::paintOn(QImage& image, const std::function<void(QPainter&)>& paint) {
    if (image.isNull()) return;
    // The canvas borrows the image's pixels and must not outlive it. bits() detaches a shared
    // image first, so other copies keep their content.
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    canvas.setDevicePixelRatio(image.devicePixelRatio());
    QPainter painter(&canvas);
    paint(painter);
}

void PictureItem::drawAsNode(QPainter& painter, const QRectF& target, const QImage& picture, const QRectF& source) {
    const QTransform transform = painter.worldTransform();
    painter.save();
    painter.resetTransform();
    // The clip is set in device coordinates, under the identity transform, so that it falls on
    // whole pixels; the transform comes back before drawing.
    painter.setClipRect(transform.mapRect(target).toAlignedRect(), Qt::IntersectClip);
    painter.setTransform(transform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture, source.isEmpty() ? QRectF(picture.rect()) : source);
    painter.restore();
}

QImage PictureItem::sharedPicture(const QString& key, const QSize& pixels, const std::function<QImage()>& make) const {
    // The class name is that of the actual subclass, so equal keys in different subclasses do not
    // meet.
    return sharedPictureOf(metaObject()->className(), key, pixels, make);
}

QImage PictureItem::sharedPictureOf(const char* className, const QString& key, const QSize& pixels,
                                    const std::function<QImage()>& make) {
    // Class, key and size make up the entry's name, as in Name|key|40x20, so each size is stored
    // separately.
    return cache().take(QString::fromLatin1(className) + QLatin1Char('|') + key +
                            QStringLiteral("|%1x%2").arg(pixels.width()).arg(pixels.height()),
                        pixels, make);
}

bool PictureItem::onSoftwareRenderer(const QQuickWindow* window) {
    return window && window->rendererInterface() &&
           window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void PictureItem::setShownPicture(const QImage& image) const { shown().set(this, image); }

QImage PictureItem::wholePicture() {
    const QSize pixels = pictureSize();
    if (width() <= 0 || height() <= 0 || pixels.isEmpty()) return {};
    const QString key = pictureKey();
    return key.isEmpty() ? rasterize(pixels) : sharedPicture(key, pixels, [&] { return rasterize(pixels); });
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return guard(QStringLiteral("updatePaintNode"), old, [&]() -> QSGNode* {
        // Whatever changed, the picture is made again and the node with its texture replaced: a node
        // owns one texture for its life on every backend.
        delete old;
        // Cleared before the early returns, so an item that ends up drawing nothing is not counted
        // as showing its last picture.
        setShownPicture(QImage());
        const QSize pixels = pictureSize();
        if (width() <= 0 || height() <= 0 || !isVisible() || pixels.isEmpty() || !window()) return nullptr;
        const QRectF area = paintedArea();
        if (area.isEmpty()) return nullptr;
        if (area != QRectF(0, 0, width(), height())) {
            // Only the part that shows, at the picture's scale.
            const double sx = pixels.width() / width(), sy = pixels.height() / height();
            // An item 100 wide with a picture of 200 pixels has sx = 2, so a part 30 wide is
            // painted on 60 pixels.
            const QImage part =
                paintArea(QSize(std::max(1, qRound(area.width() * sx)), std::max(1, qRound(area.height() * sy))), area);
            setShownPicture(part);
            return textureNode(part, area);
        }
        const QImage image = wholePicture();
        if (image.isNull()) return nullptr;
        setShownPicture(image);
        return textureNode(image, QRectF(0, 0, std::max(1, qRound(width())), std::max(1, qRound(height()))));
    });
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickPaintedItem::itemChange(change, value);
        // Hidden, the item gives its picture up; shown again, it paints anew.
        if (change == ItemVisibleHasChanged) update();
        // Out of the window its node goes with the window's, and the picture with it: the item shows none
        // until it is back in a window and paints anew.
        if (change == ItemSceneChange && !value.window) setShownPicture(QImage());
    });
}

}  // namespace caldmere
