/*
 * Renders SVG drawings into images, keeps them in a cache shared by the whole process, and cuts
 * named regions out of them. Sharing rests on QImage's reference count: a texture handed out holds
 * the same pixels as the cache entry, and dropUnused() reads that count to see what can go.
 * Flipped copies live in a second cache of their own. An atlas holds its whole picture and cuts a
 * region each time a texture is asked for.
 */
#include "ui/gpu/kit/GpuTexture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>

namespace caldmere {

namespace {
QHash<QString, GpuTexture>& loaded() {
    static QHash<QString, GpuTexture> cache;
    return cache;
}

// The flipped copies, by the cache key of the picture they flip.
QHash<qint64, QImage>& mirrors() {
    static QHash<qint64, QImage> cache;
    return cache;
}
}  // namespace

void GpuTexture::dropUnused() {
    QHash<QString, GpuTexture>& cache = loaded();
    for (auto it = cache.begin(); it != cache.end();) {
        // Held by the cache alone: nothing shows it or cuts regions from it any more.
        if (it->image_.isDetached())
            it = cache.erase(it);
        else
            ++it;
    }
    // A flipped copy that no window texture holds any more.
    mirrors().removeIf([](const auto& entry) { return entry.value().isDetached(); });
}

// The null check comes first because null images have no key of their own to tell them apart. The
// entry is created empty and filled on first use; the image returned shares its pixels, which
// keeps the entry alive through dropUnused().
QImage GpuTexture::mirroredImage() const {
    if (image_.isNull()) return {};
    QImage& mirror = mirrors()[image_.cacheKey()];
    if (mirror.isNull()) mirror = image_.mirrored(true, false);
    return mirror;
}

GpuTexture GpuTexture::load(const QString& path, double scale) {
    QHash<QString, GpuTexture>& cache = loaded();
    const QString key = path + QLatin1Char('@') + QString::number(scale);
    if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;
    QSvgRenderer renderer(path);
    GpuTexture texture;
    if (renderer.isValid()) {
        const QSizeF size = renderer.defaultSize();
        // Rounding up keeps the last partial pixel: 10.5 points at a scale of 1.5 are 15.75
        // pixels, so the image is 16 wide while the drawing covers 15.75 of it.
        QImage image(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the drawing is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size * scale));
        // The painter must let go of the image before it is moved away.
        painter.end();
        texture = GpuTexture(std::move(image), scale);
    }
    // A drawing that failed to load is entered too, as the null texture, so later calls find it
    // without trying the file again.
    cache.insert(key, texture);
    return texture;
}

GpuTexture GpuTexture::region(const QRectF& points) const {
    if (isNull()) return {};
    // Points become pixels, rounded outward so that no partly covered pixel is lost: 1.5 to 3.5
    // becomes 1 to 4. Clipping to the picture keeps copy() from padding a region that overhangs
    // the edge.
    const QRect pixels =
        QRectF(points.x() * scale_, points.y() * scale_, points.width() * scale_, points.height() * scale_)
            .toAlignedRect()
            .intersected(image_.rect());
    // The copy has its own pixels and cache key, so two cuts of the same region share neither
    // memory nor a flipped copy. Callers that show a region repeatedly do better to keep the
    // texture.
    return GpuTexture(image_.copy(pixels), scale_);
}

// A description that cannot be opened leaves the atlas without regions, which is what isNull()
// reports. A missing number reads as 0, and a repeated name keeps its last row.
TextureAtlas::TextureAtlas(const GpuTexture& picture, const QString& descriptionPath) : picture_(picture) {
    QFile file(descriptionPath);
    if (!file.open(QIODevice::ReadOnly)) return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("SubTexture")) continue;
        const auto a = xml.attributes();
        regions_.insert(
            a.value(QLatin1String("name")).toString(),
            QRectF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                   a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()));
    }
}

GpuTexture TextureAtlas::texture(const QString& name) const {
    const auto found = regions_.constFind(name);
    return found == regions_.constEnd() ? GpuTexture() : picture_.region(*found);
}

QStringList TextureAtlas::names(const QString& prefix) const {
    QStringList names;
    for (auto it = regions_.constBegin(); it != regions_.constEnd(); ++it)
        if (it.key().startsWith(prefix)) names << it.key();
    // The hash has no order of its own, so animation frames depend on this sort. It compares text,
    // not numbers: "walk10" comes before "walk2" unless the numbers are padded with zeros.
    names.sort();
    return names;
}

QList<GpuTexture> TextureAtlas::textures(const QString& prefix) const {
    QList<GpuTexture> list;
    for (const QString& name : names(prefix)) list << texture(name);
    return list;
}

}  // namespace caldmere
