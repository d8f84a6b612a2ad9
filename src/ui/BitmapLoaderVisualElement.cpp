#include "ui/BitmapLoaderVisualElement.h"

#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/ErrorBarrier.h"

#include <QBuffer>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace caldmere {
namespace {
// The picture drawn down to a size as the element's paint() draws it there, smoothed by the
// painter: kept at the size it shows at, it then shows the same pixels it showed when kept whole.
QImage drawnDown(const QImage& picture, const QSize& size) {
    QImage smaller(size, QImage::Format_ARGB32_Premultiplied);
    smaller.fill(Qt::transparent);
    PictureItem::paintOn(smaller, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture);
    });
    return smaller;
}
}  // namespace

BitmapLoaderVisualElement::BitmapLoaderVisualElement(QQuickItem* parent) : PictureItem(parent) {
    if (auto found = findMapped<Http>()) http_ = found;
    if (auto found = findMapped<Clock>()) clock_ = found;
    setAntialiasing(true);
}

BitmapLoaderVisualElement::BitmapLoaderVisualElement(double width, double height, QQuickItem* parent)
    : BitmapLoaderVisualElement(parent) {
    if (width > 0) setWidth(width);
    if (height > 0) setHeight(height);
}

BitmapLoaderVisualElement::~BitmapLoaderVisualElement() { *alive_ = false; }

bool BitmapLoaderVisualElement::isFetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QImage BitmapLoaderVisualElement::decode(const QByteArray& bytes, const QSize& size) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (!own.isValid() || own.width() > MAX_SIDE || own.height() > MAX_SIDE) return {};
    const QImage picture = reader.read();
    if (picture.isNull() || size.isEmpty() || (size.width() >= own.width() && size.height() >= own.height()))
        return picture;
    return drawnDown(picture, size.boundedTo(own));
}

void BitmapLoaderVisualElement::setUrl(const QString& url) {
    clearDrawing();
    // A load under way for the earlier address no longer draws.
    ++request_;
    bitmap_ = QImage();
    encoded_ = QByteArray();
    fullSize_ = QSize();
    if (url == currentUrl_ && url.isEmpty()) return;
    currentUrl_ = url;
    Q_EMIT urlChanged();
    if (!url.isEmpty()) load(url);
}

void BitmapLoaderVisualElement::load(const QString& address) {
    const QUrl url(address);
    if (!isFetchable(url)) {
        qInfo().noquote() << "BitmapLoaderVisualElement refuses an address that is not http(s)";
        Q_EMIT securityError(QStringLiteral("not an http(s) address"));
        return;
    }
    if (!http_) {
        Q_EMIT ioError(QStringLiteral("no transport"));
        return;
    }
    ContentCache& cache = sharedCache();
    const quint64 id = request_;
    std::weak_ptr<bool> alive = alive_;
    // A single load that must bypass the cache neither reads nor fills it.
    const bool caching = cache.enableCaching;
    cache.enableCaching = useCache;
    pending_ = cache.load(address, cacheGroup);
    cache.enableCaching = caching;
    const std::weak_ptr<ContentRequest> weak = pending_;
    auto arrived = [this, alive, id, weak, address] {
        const auto request = weak.lock();
        if (alive.expired() || id != request_ || !request) return;
        if (removeFromCacheAfterUse) sharedCache().removeCacheEntry(address);
        const QImage picture = decode(request->content->bytes);
        if (!picture.isNull()) {
            bitmap_ = picture;
            encoded_ = request->content->bytes;
            fullSize_ = picture.size();
            drawBitmap(bitmap_);
        }
        Q_EMIT complete();
    };
    auto failed = [this, alive, id](bool security, const QString& text) {
        if (alive.expired() || id != request_) return;
        clearDrawing();
        if (security)
            Q_EMIT securityError(text);
        else
            Q_EMIT ioError(text);
    };
    pending_->onIoError = [failed](const QString& text) { failed(false, text); };
    pending_->onSecurityError = [failed](const QString& text) { failed(true, text); };
    if (pending_->complete) {
        // Already in the cache: shown at once.
        arrived();
        return;
    }
    pending_->onComplete = arrived;
}

void BitmapLoaderVisualElement::preloadToCache(const QString& url, const QString& group, qint64 delayMs) {
    if (url.isEmpty()) return;
    qDebug().noquote() << QStringLiteral("preloading ") + url
                       << (delayMs == 0 ? QStringLiteral("asap") : QStringLiteral("deferred %1ms").arg(delayMs));
    if (!isFetchable(QUrl(url))) return;
    Injector* injector = Injector::current();
    if (!injector || !injector->hasMapping<Http>() || !injector->hasMapping<Clock>()) return;
    const auto http = injector->get<Http>();
    const auto clock = injector->get<Clock>();
    auto fetch = [url, group, http, clock] { sharedCache(http, clock).load(url, group); };
    if (delayMs == 0)
        fetch();
    else
        clock->defer(delayMs, fetch);
}

ContentCache& BitmapLoaderVisualElement::sharedCache(const std::shared_ptr<Http>& http,
                                                     const std::shared_ptr<Clock>& clock) {
    ContentCache& cache = ContentCache::instance();
    static const bool configured = [&cache] {
        cache.maxCacheEntries = MAX_CACHE_SIZE;
        cache.enableQueueing = true;
        cache.maxActiveRequests = 2;
        return true;
    }();
    Q_UNUSED(configured);
    // One transport per application; a new one (a new application context) starts the cache afresh.
    if (http && cache.sources().http != http) {
        cache.clear();
        cache.setSources(AssetSources{clock, http, nullptr, nullptr});
    }
    return cache;
}

void BitmapLoaderVisualElement::setEllipseWidth(double width) {
    ellipseWidth_ = width;
    update();
}

void BitmapLoaderVisualElement::setEllipseHeight(double height) {
    ellipseHeight_ = height;
    update();
}

void BitmapLoaderVisualElement::clearDrawing() {
    drawn_ = QRectF();
    update();
}

QRectF BitmapLoaderVisualElement::fittedRect(const QSize& picture, bool* fromPicture) const {
    // A side is given when it was set, or when anchors hold it away from the size the element takes
    // of itself: anchors do not count as setting it.
    const bool wideGiven = widthValid() || width() != implicitWidth();
    const bool highGiven = heightValid() || height() != implicitHeight();
    double w = wideGiven ? width() : 0, h = highGiven ? height() : 0;
    *fromPicture = false;
    if (w <= 0 || qIsNaN(w)) {
        w = h > 0 ? picture.width() * h / picture.height() : picture.width();
        *fromPicture = true;
    }
    if (h <= 0 || qIsNaN(h)) {
        h = w > 0 ? picture.height() * w / picture.width() : picture.height();
        *fromPicture = true;
    }
    return QRectF(0, 0, w, h);
}

void BitmapLoaderVisualElement::keepShownSize() {
    if (bitmap_.isNull() || encoded_.isEmpty() || drawn_.isEmpty()) return;
    // The picture painted for the item is what shows, scaled by the window as a whole: kept at its
    // pixels, the picture is drawn there one to one, the same pixels it drew when kept whole.
    // The item paints on its whole units (see PictureItem::rasterize), at the picture's pixels to them.
    const QSize painted = PictureItem::pictureSize();
    const double scale = painted.width() > 0 ? painted.width() / double(std::max(1, qRound(width()))) : 1.0;
    const double w = drawn_.width() * scale, h = drawn_.height() * scale;
    // Off whole pixels the picture is drawn resampled however it is kept: kept whole, it looks as
    // it always did.
    const bool onWholePixels = std::abs(w - std::round(w)) < 1e-3 && std::abs(h - std::round(h)) < 1e-3;
    const QSize wanted =
        onWholePixels ? QSize(qRound(w), qRound(h)).boundedTo(fullSize_).expandedTo({1, 1}) : fullSize_;
    if (wanted == bitmap_.size()) return;
    const QImage kept = bitmap_.size() == fullSize_ ? drawnDown(bitmap_, wanted) : decode(encoded_, wanted);
    if (!kept.isNull()) bitmap_ = kept;
}

void BitmapLoaderVisualElement::drawBitmap(const QImage& bitmap) {
    if (bitmap.isNull()) return;
    bool fromPicture = false;
    drawn_ = fittedRect(fullSize_.isEmpty() ? bitmap.size() : fullSize_, &fromPicture);
    keepShownSize();
    update();
    Q_EMIT bitmapLoaded();
    if (fromPicture) setImplicitSize(drawn_.width(), drawn_.height());
}

void BitmapLoaderVisualElement::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        PictureItem::geometryChange(newGeometry, oldGeometry);
        // A cached picture is drawn as soon as its address is bound, often before the layout sizes the
        // item: it follows the size the item takes afterwards instead of keeping the picture's own.
        if (!drawn_.isEmpty() && !bitmap_.isNull() && newGeometry.size() != oldGeometry.size()) {
            bool fromPicture = false;
            drawn_ = fittedRect(fullSize_.isEmpty() ? bitmap_.size() : fullSize_, &fromPicture);
            keepShownSize();
        }
        update();
    });
}

void BitmapLoaderVisualElement::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        if (drawn_.isEmpty() || bitmap_.isNull()) return;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing);
        if (ellipseWidth_ > 0 && ellipseHeight_ > 0) {
            QPainterPath shape;
            shape.addRoundedRect(drawn_, ellipseWidth_ / 2, ellipseHeight_ / 2);
            painter->setClipPath(shape);
        }
        painter->drawImage(drawn_, bitmap_);
    });
}

// The game-control panel ----------------------------------------------------------------------

MobileBackgroundGameControlElement::MobileBackgroundGameControlElement(QQuickItem* parent) : PictureItem(parent) {
    setAntialiasing(true);
    setSize({17, 17});
}

void MobileBackgroundGameControlElement::setRadius(int radius) {
    if (radius == radius_) return;
    if (width() < radius) setWidth(radius);
    if (height() < radius) setHeight(radius);
    radius_ = radius;
    update();
}

void MobileBackgroundGameControlElement::setFill(const QColor& color) {
    fill_ = color;
    update();
}

bool MobileBackgroundGameControlElement::drawsHighlight() const {
    return height() > 14 && width() > 2 * radius_ && radius_ >= 6;
}

void MobileBackgroundGameControlElement::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] {
        const double r = radius_, w = width(), h = height();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill_);
        painter->drawRoundedRect(QRectF(0, 0, w, h), r, r);
        if (!drawsHighlight()) return;
        QLinearGradient highlight(0, 0, 0, 10.8);
        highlight.setColorAt(0, QColor(255, 255, 255, 255));
        highlight.setColorAt(1, QColor(255, 255, 255, qRound(0.45 * 255)));
        painter->setBrush(highlight);
        painter->drawRoundedRect(QRectF(0.666 * r, 3, w - 1.333 * r, 10.8), 6, 6);
    });
}

}  // namespace caldmere
