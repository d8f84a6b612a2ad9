/*
 * Draws a source into a full-screen bitmap, passes it to the store and reports back through a
 * request. A delayed save defers a second call to saveFullScreenAsset() with no delay, and that
 * pass draws, stores and schedules the callback. Both passes share one request object, so the
 * caller's copy gains its bitmap later. The stage size must be set before the drawing takes place,
 * and a transform given to one save stays in force for later ones.
 */
#include "assets/cache/BitmapCacher.h"

#include "core/util/LogUtil.h"
#include "platform/Clock.h"

namespace caldmere {
namespace {
std::shared_ptr<BitmapCacher>& installed() {
    static std::shared_ptr<BitmapCacher> cacher;
    return cacher;
}
}  // namespace

// Null until install() has been given a cacher.
BitmapCacher* BitmapCacher::instance() { return installed().get(); }
void BitmapCacher::install(std::shared_ptr<BitmapCacher> cacher) { installed() = std::move(cacher); }

BitmapCacher::BitmapCacher(Settings settings) : settings_(std::move(settings)) {}

QImage BitmapCacher::createFullscreenImageFromDisplayObject(const IBitmapSource& source, const QString& quality,
                                                            const QString& mode) {
    if (!stage_) return {};
    // A bitmap keeps its own size, capped side by side to the stage: 3000x500 on a 1024x768 stage
    // gives 1024x500. Other sources get 2000 by the standard height in a browser and the whole
    // stage elsewhere.
    QSize size;
    if (const auto own = source.bitmapSize())
        size = QSize(std::min(stage_->width(), own->width()), std::min(stage_->height(), own->height()));
    else if (settings_.isBrowser)
        size = QSize(2000, standardHeight());
    else
        size = *stage_;
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so they must be filled before drawing; the white also
    // shows through wherever the source is transparent.
    target.fill(Qt::white);
    // The source's own place on the stage comes first, then the transform last given to a save,
    // then none at all.
    QTransform transform = source.stageTransform().value_or(remembered_.value_or(QTransform()));
    if (settings_.isBrowser && mode == ZOOM_TO_HEIGHT && size.height() != stage_->height()) {
        // A height of 700 on a stage 1400 high gives 0.5.
        const double zoom = double(size.height()) / stage_->height();
        // The whole stage is zoomed, the source's offset on it included.
        transform *= QTransform::fromScale(zoom, zoom);
        // The horizontal offset is replaced, not adjusted: a left edge at -100 shifts the drawing
        // right by 100, and one at -800 is held to 570. The scale and the vertical offset stay.
        const double left = std::max(source.bounds().left(), -570.0);
        transform =
            QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), -left, transform.dy());
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, quality == BEST);
    painter.setTransform(transform);
    source.draw(painter);
    return target;
}

CachingRequestPtr BitmapCacher::saveFullScreenAsset(const QString& name, std::shared_ptr<const IBitmapSource> source,
                                                    bool standardEncoding, CachingRequest::Callback callback,
                                                    qint64 delayMs, CachingRequestPtr request,
                                                    std::optional<QTransform> transform) {
    // Kept before any delay, so the deferred pass, which is given no transform, can still use it.
    if (transform) remembered_ = transform;
    const bool given = request != nullptr;
    if (!request)
        request = std::make_shared<CachingRequest>(
            CachingRequest{name, CachingManifest::FULL_SCREEN_IMAGE, callback, QImage()});
    if (delayMs != 0) {
        // The timer holds the cacher by plain pointer, so the cacher has to exist until it fires.
        settings_.clock->defer(delayMs, [this, name, source, standardEncoding, callback, request] {
            try {
                saveFullScreenAsset(name, source, standardEncoding, callback, 0, request);
            } catch (const CachingManifest::Error& error) {
                // Raised inside a timer there is no caller to take it; the save's callback never runs.
                LogUtil::infoOf("bitmap cache save failed:", QString::fromUtf8(error.what()), name);
            }
        });
        // A caller that brought its own request gets null, as it already holds the object that
        // will be filled.
        return given ? nullptr : request;
    }
    request->bitmapData = source ? createFullscreenImageFromDisplayObject(*source) : QImage();
    // An error raised here skips the callback. With no delay it reaches the caller; after a delay
    // the timer's handler logs it.
    settings_.store->addStaticFullscreenAsset(name, request->bitmapData, standardEncoding);
    if (callback) settings_.clock->defer(1, [callback, request] { callback(request); });
    return request;
}

bool BitmapCacher::hasCachedFullScreenAsset(const QString& name) {
    return settings_.store->hasCachedAssetFor(name, CachingManifest::FULL_SCREEN_IMAGE);
}

// Asks the store alone; an asset that was not saved is not drawn on demand.
CachingRequestPtr BitmapCacher::requestFullScreenAsset(const QString& name, CachingRequest::Callback callback) {
    return settings_.store->retrieveASync(name, CachingManifest::FULL_SCREEN_IMAGE, std::move(callback));
}

}  // namespace caldmere
