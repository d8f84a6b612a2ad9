#pragma once
// Renders a display object (a lobby or room background) into one full-screen bitmap once, keeps it
// as PNG bytes through the CachingManifest, and hands it back later on request. The display list
// is reached through IBitmapSource, which the view layer implements over its items.

#include "assets/cache/CachingManifest.h"

#include <QPainter>
#include <QTransform>

namespace caldmere {

class IBitmapSource {
public:
    virtual ~IBitmapSource() = default;
    // Bounds in the source's own coordinates.
    virtual QRectF bounds() const = 0;
    // The full transform to the stage while the source is on it.
    virtual std::optional<QTransform> stageTransform() const = 0;
    // The source's own size when it is itself a bitmap.
    virtual std::optional<QSize> bitmapSize() const { return std::nullopt; }
    // Draws in its own coordinates.
    virtual void draw(QPainter& painter) const = 0;
};

// A bitmap as a source, drawn at the origin.
class ImageSource : public IBitmapSource {
public:
    explicit ImageSource(QImage image) : image_(std::move(image)) {}
    QRectF bounds() const override { return QRectF(QPointF(), image_.size()); }
    std::optional<QTransform> stageTransform() const override { return std::nullopt; }
    std::optional<QSize> bitmapSize() const override { return image_.size(); }
    void draw(QPainter& painter) const override { painter.drawImage(QPointF(), image_); }

private:
    QImage image_;
};

class BitmapCacher {
public:
    static inline const QString ZOOM_TO_HEIGHT = QStringLiteral("zoomToHeight");
    static inline const QString BEST = QStringLiteral("best");

    struct Settings {
        std::shared_ptr<CachingManifest> store;
        std::shared_ptr<Clock> clock;
        bool isPhone = false;
        bool isBrowser = false;  // a browser build; otherwise a device build
    };

    // The single instance; the asset configuration installs it.
    static BitmapCacher* instance();
    static void install(std::shared_ptr<BitmapCacher> cacher);

    explicit BitmapCacher(Settings settings);

    // The application's stage in pixels; none before it is known.
    void setStageSize(std::optional<QSize> size) { stage_ = size; }
    int standardHeight() const { return settings_.isPhone ? 480 : 700; }
    CachingManifest& store() { return *settings_.store; }

    // Renders the source after `delayMs` and saves it as a full-screen image; the callback follows
    // 1 ms after the save. The source must outlive the delay.
    CachingRequestPtr saveFullScreenAsset(const QString& name, std::shared_ptr<const IBitmapSource> source,
                                          bool standardEncoding = true, CachingRequest::Callback callback = {},
                                          qint64 delayMs = 1, CachingRequestPtr request = {},
                                          std::optional<QTransform> transform = std::nullopt);
    bool hasCachedFullScreenAsset(const QString& name);
    CachingRequestPtr requestFullScreenAsset(const QString& name, CachingRequest::Callback callback);
    // Null without a stage.
    QImage createFullscreenImageFromDisplayObject(const IBitmapSource& source, const QString& quality = BEST,
                                                  const QString& mode = ZOOM_TO_HEIGHT);

private:
    Settings settings_;
    std::optional<QSize> stage_;
    std::optional<QTransform> remembered_;
};

}  // namespace caldmere
